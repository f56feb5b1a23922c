#include "dialogs/project/AlignToolForm.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "ui_AlignToolForm.h"
#include "widgets/ArrangeButtons.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QDockWidget>
#include <QStyleFactory>
#include <QToolBar>

namespace {

using Cmd = EVxCommand;

constexpr int kIconSize = 25;
constexpr int kButtonSize = 29;
constexpr int kTouchButtonSize = 31;

QToolBar* MakeRow(QWidget* parent)
{
    auto* row = new QToolBar(parent);
    row->setIconSize(QSize(1, 1) * ScaleToDpi(kIconSize));
    if (QStyle* style = QStyleFactory::create("windows")) {
        style->setParent(row);
        row->setStyle(style);
    }
    return row;
}

template <size_t Count>
void AddButtons(QToolBar* row, const CVxArrangeButton (&buttons)[Count])
{
    for (const CVxArrangeButton& button : buttons) {
        if (button.Command == Cmd::None)
            row->addSeparator();
        else
            row->addAction(GetShell().AddToolbarAction(button.Command, QString(":/icons/svg/%1.svg").arg(button.Icon),
                                                       button.Checkable));
    }
}

QToolBar* MakeAlignRow(QWidget* parent)
{
    QToolBar* row = MakeRow(parent);
    AddButtons(row, kAlignButtons);
    return row;
}

QToolBar* MakeOrderRow(QWidget* parent)
{
    QToolBar* row = MakeRow(parent);
    AddButtons(row, kAlignReferenceButtons);
    row->addSeparator();
    AddButtons(row, kZOrderButtons);
    return row;
}

} // namespace

CVxAlignToolForm::CVxAlignToolForm(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVxAlignToolForm>()),
      m_alignRow(MakeAlignRow(this)),
      m_orderRow(MakeOrderRow(this))
{
    m_ui->setupUi(this);
    m_ui->verticalLayout->insertWidget(0, m_alignRow);
    m_ui->verticalLayout->insertWidget(1, m_orderRow);
    SetTexts();
    m_ui->verticalLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    ApplyTouchMode();
}

CVxAlignToolForm::~CVxAlignToolForm() = default;

bool CVxAlignToolForm::IsDockVisible() const
{
    return IsDockOfVisible(this);
}

void CVxAlignToolForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

void CVxAlignToolForm::SetTexts()
{
    LocalizeForm("MainMenu", {{this, 48, "Align or Distribute"}});
}

void CVxAlignToolForm::ApplyTouchMode()
{
    SetToolBarButtonSize(m_alignRow, kButtonSize, kTouchButtonSize);
    SetToolBarButtonSize(m_orderRow, kButtonSize, kTouchButtonSize);
    if (QDockWidget* dock = GetDockOf(this))
        dock->setMinimumSize(GetPaletteSize());
}

QSize CVxAlignToolForm::GetPaletteSize() const
{
    const QLayout* layout = m_ui->verticalLayout;
    return {m_alignRow->sizeHint().width() + 2 * layout->spacing(), layout->minimumSize().height()};
}

void CVxAlignToolForm::SaveState()
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.AlignPaletteDock = GetDockPlace(this) != EVxDockPlace::Floating;
    if (!GetAppHelper().IsTouchMode())
        options.ShowAlignPalette = IsDockVisible();
}

QSize CVxAlignToolForm::sizeHint() const
{
    return {CVxOptions::GetInstance()->LeftDockWidth, QWidget::sizeHint().height()};
}

void CVxAlignToolForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    GetShell().SetCommandChecked(Cmd::ShowAlignmentPalette, true);
}

void CVxAlignToolForm::hideEvent(QHideEvent* event)
{
    if (!CVxAppDoc::GetInstance().Closing)
        GetShell().SetCommandChecked(Cmd::ShowAlignmentPalette, false);
    QWidget::hideEvent(event);
}

CVxAlignToolForm* CreateAlignToolDock()
{
    auto* form = new CVxAlignToolForm();
    QDockWidget* dock = CreateDockFor(form, Qt::LeftDockWidgetArea, Qt::LeftDockWidgetArea);
    dock->setMinimumSize(form->GetPaletteSize());
    if (!CVxOptions::GetInstance()->AlignPaletteDock)
        dock->setFloating(true);
    return form;
}
