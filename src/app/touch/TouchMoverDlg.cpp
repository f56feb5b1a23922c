#include "app/touch/TouchMoverDlg.h"

#include "core/AppDoc.h"
#include "ui_TouchMoverDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"

#include <QTimer>

namespace {

constexpr int kTickMs = 100;
/// A held arrow moves once, and rests this long before it repeats.
constexpr int kTicksBeforeRepeat = 5;

/// With Ctrl an arrow key moves by one pixel of the screen.
void Step(EVxKey direction)
{
    CVxAppDoc::GetInstance().OnArrowKey(direction, EVxModifier::Control);
}

} // namespace

CVxTouchMoverDlg::CVxTouchMoverDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxTouchMoverDlg>())
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Relocate);
    setWindowTitle(doc.GetCommandName(EVxCommand::Relocate).ToQString());
    setLayoutDirection(Qt::LeftToRight); // Each arrow stays on the side that it points to.

    SetUpArrow(m_ui->BtnLeft, EVxKey::Left);
    SetUpArrow(m_ui->BtnRight, EVxKey::Right);
    SetUpArrow(m_ui->BtnUp, EVxKey::Up);
    SetUpArrow(m_ui->BtnDown, EVxKey::Down);
    connect(m_ui->BtnRotR, &QPushButton::clicked, this, [&doc] { doc.RotateSelection(90); });
    connect(m_ui->BtnRotL, &QPushButton::clicked, this, [&doc] { doc.RotateSelection(270); });
    if (doc.ActiveEditor) {
        m_ui->BtnRotL->hide();
        m_ui->BtnRotR->hide();
    }

    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CVxTouchMoverDlg::OnMoveTimer);
    timer->start(kTickMs);
    adjustSize();
}

CVxTouchMoverDlg::~CVxTouchMoverDlg() = default;

bool CVxTouchMoverDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool begins = type == QEvent::TouchBegin;
    if (!(begins || type == QEvent::TouchEnd || type == QEvent::TouchCancel) || !m_arrows.contains(watched))
        return QDialog::eventFilter(watched, event);

    Hold(begins ? m_arrows.value(watched) : EVxKey::None);
    event->accept(); // Or Qt would make a mouse click of the touch as well.
    return true;
}

void CVxTouchMoverDlg::SetUpArrow(QPushButton* button, EVxKey direction)
{
    m_arrows.insert(button, direction);
    button->setAttribute(Qt::WA_AcceptTouchEvents);
    button->installEventFilter(this);
    connect(button, &QPushButton::pressed, this, [this, direction] { Hold(direction); });
    connect(button, &QPushButton::released, this, [this] { m_heldDirection = EVxKey::None; });
    connect(button, &QPushButton::clicked, this, [this, direction] {
        if (m_ticks == 0)
            Step(direction);
    });
}

void CVxTouchMoverDlg::Hold(EVxKey direction)
{
    m_heldDirection = direction;
    m_ticks = 0;
}

void CVxTouchMoverDlg::OnMoveTimer()
{
    if (m_heldDirection == EVxKey::None)
        return;
    if (m_ticks == 0 || m_ticks >= kTicksBeforeRepeat)
        Step(m_heldDirection);
    ++m_ticks;
}
