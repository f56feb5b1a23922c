#include "app/touch/TouchCommands.h"

#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/touch/TouchMoverDlg.h"
#include "widgets/TouchMenuOtherDlg.h"

namespace {

/// From the plan's top corner at the far side from where lines begin, clear of its scroll bar.
constexpr QPoint kMoverInset(40, 20);

[[nodiscard]] const QToolBar* GetBarOf(const CVxMainWindow& window, EVxCommand command)
{
    if (command == EVxCommand::Floor)
        return window.GetFloorBar();
    return command == EVxCommand::PlaceToLayer ? window.GetSelectionBar() : window.GetToolbar();
}

} // namespace

void ShowTouchMenu(CVxMainWindow& window, EVxCommand command)
{
    QWidget* anchor = GetBarOf(window, command)->widgetForAction(window.FindAction(command));
    CVxTouchMenuOtherDlg menu(command, anchor, &window);
    window.ExecPopupDialog(&menu, anchor);
}

void ShowTouchMover(CVxMainWindow& window)
{
    CVxTouchMoverDlg pad(&window);
    const QWidget& plan = *window.GetScrollArea();
    // The pad itself stays left to right, so that each arrow points its way; its place mirrors with the window.
    const int side = window.isRightToLeft() ? kMoverInset.x() : plan.width() - pad.width() - kMoverInset.x();
    pad.move(plan.mapToGlobal(QPoint(side, kMoverInset.y())));
    pad.exec();
}
