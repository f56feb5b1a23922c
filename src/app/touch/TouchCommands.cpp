#include "app/touch/TouchCommands.h"

#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/MainWindow.h"
#include "app/touch/TouchMoverDlg.h"
#include "widgets/TouchMenuOtherDlg.h"

namespace {

constexpr QPoint kMoverInset(-40, 20);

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
    pad.move(plan.mapToGlobal(QPoint(plan.width() - pad.width(), 0) + kMoverInset));
    pad.exec();
}
