#include "dialogs/project/SideSelectDlg.h"

#include "core/AppDoc.h"
#include "ui_SideSelectDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QBoxLayout>
#include <QStyle>

namespace {

constexpr int kIconSize = 30;
constexpr int kTouchIconSize = 34;

struct SideButton {
    QToolButton* Button;
    const char* Icon;
    EVxViewSide Side;
};

[[nodiscard]] std::array<SideButton, 4> GetSideButtons(const Ui::CVxSideSelectDlg& ui)
{
    return {{{ui.BtnTop, ":/icons/svg/arrowOrangeB.svg", EVxViewSide::Top},
             {ui.BtnLeft, ":/icons/svg/arrowOrangeR.svg", EVxViewSide::Left},
             {ui.BtnBottom, ":/icons/svg/arrowOrangeT.svg", EVxViewSide::Bottom},
             {ui.BtnRight, ":/icons/svg/arrowOrangeL.svg", EVxViewSide::Right}}};
}

/// The window's icon and its three buttons, each about as wide as the title bar is high.
constexpr int kTitleBarItems = 4;

/// The arrows and the buttons are narrower than the title, which the title bar would cut: a gap between them makes
/// room for it in a bold font.
void MakeRoomForTitle(QDialog& dialog, QBoxLayout& layout, int gapIndex)
{
    QFont bold = dialog.font();
    bold.setBold(true);
    const int bar = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    const int needed = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + kTitleBarItems * bar;
    if (const int missing = needed - dialog.sizeHint().width(); missing > 0)
        layout.insertSpacing(gapIndex, missing);
}

} // namespace

CVxSideSelectDlg::CVxSideSelectDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxSideSelectDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    // Left and right are the plan's, whatever the language.
    setLayoutDirection(Qt::LeftToRight);
    SetWindowIconFromCommand(this, EVxCommand::ContextEditFromSide);
    LocalizeForm("Messages", {{this, 103, "Edit Selection from Side"}});
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::SideEditor);

    const int iconSize = int(GetDpiScaleFactor() * (GetAppHelper().IsTouchMode() ? kTouchIconSize : kIconSize));
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const bool sideEditing = doc.IsModeActive(EVxEditingMode::Side);
    for (const auto& [button, icon, side] : GetSideButtons(*m_ui)) {
        button->setIconSize({iconSize, iconSize});
        button->setIcon(LoadIconPixmap(icon, kIconSize));
        connect(button, &QToolButton::clicked, this, &CVxSideSelectDlg::BtnSideClick);
        button->setEnabled(!sideEditing || doc.GetViewSide() != side);
    }
    MakeRoomForTitle(*this, *m_ui->mainLayout, 1);
}

CVxSideSelectDlg::~CVxSideSelectDlg() = default;

void CVxSideSelectDlg::BtnSideClick()
{
    const auto buttons = GetSideButtons(*m_ui);
    const auto clicked = std::find_if(buttons.begin(), buttons.end(),
                                      [this](const SideButton& entry) { return entry.Button == sender(); });
    if (clicked == buttons.end())
        return;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (doc.IsModeActive(EVxEditingMode::Side)) {
        doc.SwitchEditSide(clicked->Side);
    } else {
        GetShell().SaveViewState();
        doc.SetSideEditing(true, false, clicked->Side);
    }
    accept();
}
