#include "app/AppHelperQt.h"
#include "app/MainWindow.h"
#include "dialogs/walls/RoomMngDlg.h"
#include "dialogs/walls/WallEdgeDlg.h"
#include "dialogs/walls/WallHoleDlg.h"
#include "dialogs/walls/WallVertexDlg.h"

void CVxAppHelperQt::ShowControlPointDialog(const CVxWallVertex& point, double height)
{
    CVxWallVertexDlg(point.Point, height, &m_window).exec();
    m_window.RefreshCommandStates();
}

void CVxAppHelperQt::ShowWallDialog(const CVxWall& wall)
{
    CVxWallEdgeDlg(wall, &m_window).exec();
    m_window.RefreshCommandStates();
}

void CVxAppHelperQt::ShowFloorOpeningDialog(const CVxWallHole& hole)
{
    CVxWallHoleDlg(hole, &m_window).exec();
    m_window.RefreshCommandStates();
}

EVxAnswer CVxAppHelperQt::ShowRoomsDialog(int room)
{
    CVxRoomMngDlg dialog(&m_window);
    if (room >= 0)
        dialog.SelectRecord(room);
    dialog.exec();
    m_window.RefreshCommandStates();
    return EVxAnswer::Handled;
}
