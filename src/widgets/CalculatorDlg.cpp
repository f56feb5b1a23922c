#include "widgets/CalculatorDlg.h"

#include "foundation/system/Options.h"
#include "ui_CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>

namespace {

using Mark = CVxLengthCalculator::Mark;
using Operator = CVxLengthCalculator::Operator;

constexpr int kEditIconSize = 13;
constexpr int kGapToEdit = 20;

constexpr char kKeyColors[] =
    "QToolButton {color: red;}\n"
    "#Btn0, #Btn1, #Btn2, #Btn3, #Btn4, #Btn5, #Btn6, #Btn7, #Btn8, #Btn9, #BtnUnary, #BtnDot {color: blue;}\n"
    "#BtnYard, #BtnFoot, #BtnInch {color: rgb(255,0,255);}\n"
    "#BtnYard:disabled, #BtnFoot:disabled, #BtnInch:disabled, #BtnDot:disabled {color: gray;}\n";

/// Numbers and marks such as "-12", "5' 3"" or "+/-" read from left to right, also in a right-to-left window.
[[nodiscard]] QString KeepLeftToRight(const QString& text)
{
    return QChar(u'\u202A') + text + QChar(u'\u202C');
}

[[nodiscard]] QString GetCalculatorName()
{
    return LocalizeQ("Messages", 60, "Calculator");
}

/// The object name of the button that a key stands for; empty for none.
[[nodiscard]] QString GetButtonName(int key)
{
    static const QHash<int, QString> kButtons = {
        {Qt::Key_QuoteDbl, "BtnInch"}, {Qt::Key_I, "BtnInch"},        {Qt::Key_Apostrophe, "BtnFoot"},
        {Qt::Key_F, "BtnFoot"},        {Qt::Key_Y, "BtnYard"},        {Qt::Key_Plus, "BtnPlus"},
        {Qt::Key_Minus, "BtnMinus"},   {Qt::Key_Asterisk, "BtnMult"}, {Qt::Key_Slash, "BtnDiv"},
        {Qt::Key_Comma, "BtnDot"},     {Qt::Key_Period, "BtnDot"},    {Qt::Key_Backspace, "BtnDel"},
        {Qt::Key_Delete, "BtnDel"},    {Qt::Key_F9, "BtnUnary"},      {Qt::Key_Return, "BtnEq"},
        {Qt::Key_Enter, "BtnEq"},
    };
    return key >= Qt::Key_0 && key <= Qt::Key_9 ? "Btn" + QString(QChar(key)) : kButtons.value(key);
}

} // namespace

CVxCalculatorDlg::CVxCalculatorDlg(QWidget* parent)
    : QDialog(parent, Qt::Tool), m_ui(std::make_unique<Ui::CVxCalculatorDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    setStyleSheet(kKeyColors);
    LocalizeForm("FeetConvertorDlg", {{m_ui->BtnCopy, 6, "Copy"}});
    m_copyKeyWidth = m_ui->BtnCopy->minimumWidth();
    m_ui->BtnDot->setText(QLocale().decimalPoint());
    // The keys take their places as the layout mirrors them, but each caption, such as "+/-", reads as it stands.
    for (QToolButton* key : findChildren<QToolButton*>())
        key->setText(KeepLeftToRight(key->text()));
    ConnectKeys();
}

CVxCalculatorDlg::~CVxCalculatorDlg()
{
    HideEditButton();
    delete m_editButton;
}

void CVxCalculatorDlg::AttachToEdit(QLineEdit* edit)
{
    if (CVxOptions::GetInstance()->UseIntegratedCalc)
        edit->installEventFilter(this);
}

void CVxCalculatorDlg::AttachToEdits(std::initializer_list<QLineEdit*> edits)
{
    for (QLineEdit* edit : edits)
        AttachToEdit(edit);
}

bool CVxCalculatorDlg::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit->isReadOnly())
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_C && press->modifiers() == Qt::NoModifier) {
            m_edit = edit;
            exec();
            return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        ShowEditButton(edit);
    } else if (event->type() == QEvent::FocusOut && m_editButton && m_editButton->parent() == edit) {
        HideEditButton();
    }
    return false;
}

void CVxCalculatorDlg::keyPressEvent(QKeyEvent* event)
{
    const QString name = GetButtonName(event->key());
    if (event->key() == Qt::Key_Escape)
        reject();
    else if (name == m_ui->BtnEq->objectName() && m_calculator.IsShowingResult())
        BtnCopyClick();
    else if (!name.isEmpty())
        findChild<CVxCalcToolButton*>(name)->Strike();
}

void CVxCalculatorDlg::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Set before the layout fixes the size, so that the window opens at its size rather than growing to it.
        setWindowTitle(GetCalculatorName() + " [" + GetUnitLongName(ResolveUnit(EVxUnit::Project)).ToQString() + "]");
        // The widest key takes what the title needs beyond the keys.
        QToolButton* widest = m_ui->BtnCopy;
        widest->setMinimumWidth(m_copyKeyWidth);
        layout()->activate();
        if (const int missing = GetRoomForTitle(*this) - width(); missing > 0)
            widest->setMinimumWidth(widest->width() + missing);
    }
    QDialog::setVisible(visible);
}

void CVxCalculatorDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;

    m_calculator = {};
    ShowEntry();
    m_ui->LbDisplay->clear();
    if (m_edit) {
        // Beside the edit, on the side towards which its text runs.
        const int x = isRightToLeft() ? -kGapToEdit - frameSize().width() : m_edit->width() + kGapToEdit;
        move(FitRectToScreen({m_edit->mapToGlobal({x, 0}), frameSize()}).topLeft());
    }
    activateWindow();
}

void CVxCalculatorDlg::ConnectKeys()
{
    const auto bind = [this](QToolButton* key, auto operation, auto... arguments) {
        connect(key, &QToolButton::clicked, this, [this, operation, arguments...] {
            (m_calculator.*operation)(arguments...);
            ShowEntry();
        });
    };
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        bind(findChild<QToolButton*>(GetButtonName(key)), &CVxLengthCalculator::EnterDigit, QChar(key));
    bind(m_ui->BtnYard, &CVxLengthCalculator::EnterMark, Mark::Yard);
    bind(m_ui->BtnFoot, &CVxLengthCalculator::EnterMark, Mark::Foot);
    bind(m_ui->BtnInch, &CVxLengthCalculator::EnterMark, Mark::Inch);
    bind(m_ui->BtnPlus, &CVxLengthCalculator::EnterOperator, Operator::Add);
    bind(m_ui->BtnMinus, &CVxLengthCalculator::EnterOperator, Operator::Subtract);
    bind(m_ui->BtnMult, &CVxLengthCalculator::EnterOperator, Operator::Multiply);
    bind(m_ui->BtnDiv, &CVxLengthCalculator::EnterOperator, Operator::Divide);
    bind(m_ui->BtnDot, &CVxLengthCalculator::EnterPoint);
    bind(m_ui->BtnUnary, &CVxLengthCalculator::ToggleSign);
    bind(m_ui->BtnDel, &CVxLengthCalculator::DeleteLast);
    bind(m_ui->BtnEq, &CVxLengthCalculator::Finish);
    connect(m_ui->BtnCopy, &QToolButton::clicked, this, &CVxCalculatorDlg::BtnCopyClick);
}

void CVxCalculatorDlg::ShowEntry()
{
    m_ui->LbDisplay->setText(KeepLeftToRight(m_calculator.GetText()));
    m_ui->BtnYard->setEnabled(m_calculator.CanEnterMark(Mark::Yard));
    m_ui->BtnFoot->setEnabled(m_calculator.CanEnterMark(Mark::Foot));
    m_ui->BtnInch->setEnabled(m_calculator.CanEnterMark(Mark::Inch));
    m_ui->BtnDot->setEnabled(m_calculator.CanEnterPoint());
}

void CVxCalculatorDlg::ShowEditButton(QLineEdit* edit)
{
    // One button moves from edit to edit, so that none is deleted within its own click.
    if (!m_editButton) {
        m_editButton = new QToolButton(edit);
        m_editButton->setStyleSheet("QToolButton { border: none; padding: 0px; }");
        m_editButton->setToolTip(GetCalculatorName() + " (C)");
        m_editButton->setIcon(LoadIconPixmap(":/icons/svg/calc.svg", kEditIconSize));
        m_editButton->setIconSize({ScaleToDpi(kEditIconSize), ScaleToDpi(kEditIconSize)});
        m_editButton->setCursor(Qt::ArrowCursor);
        m_editButton->setFocusPolicy(Qt::NoFocus);
        connect(m_editButton, &QToolButton::clicked, this, &QDialog::exec, Qt::QueuedConnection);
    }
    m_edit = edit;
    if (m_editButton->parent() != edit || m_editButton->isHidden()) {
        HideEditButton();
        m_editButton->setParent(edit);
        m_marginsOfEdit = edit->textMargins();
    }
    const QSize size = m_editButton->sizeHint();
    const bool mirrored = edit->isRightToLeft();
    const int x = mirrored ? 1 : edit->width() - 1 - size.width();
    m_editButton->setGeometry({QPoint(x, (edit->height() - size.height()) / 2), size});
    // The text keeps clear of the button, wherever its alignment and its own direction put it.
    const int room = size.width() + 1;
    edit->setTextMargins(m_marginsOfEdit + (mirrored ? QMargins(room, 0, 0, 0) : QMargins(0, 0, room, 0)));
    m_editButton->show();
}

void CVxCalculatorDlg::HideEditButton()
{
    if (!m_editButton || m_editButton->isHidden())
        return;
    m_editButton->hide();
    if (auto* edit = qobject_cast<QLineEdit*>(m_editButton->parent()))
        edit->setTextMargins(m_marginsOfEdit);
}

void CVxCalculatorDlg::BtnCopyClick()
{
    m_calculator.Finish();
    ShowEntry();
    if (!m_calculator.IsResultFinite())
        return;

    if (m_edit) {
        m_edit->selectAll();
        m_edit->insert(m_calculator.GetText());
        m_edit->selectAll();
    } else {
        QApplication::clipboard()->setText(m_calculator.GetText());
    }
    accept();
}
