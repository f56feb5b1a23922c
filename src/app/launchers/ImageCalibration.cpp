#include "app/AppHelperQt.h"
#include "app/MainWindow.h"
#include "dialogs/project/BkgScanCalibDlg.h"

void CVxAppHelperQt::ShowImageCalibrationWindow()
{
    // A fresh window each time, so that no length typed for an earlier calibration lingers.
    delete m_window.findChild<CVxBkgScanCalibDlg*>(QString(), Qt::FindDirectChildrenOnly);
    auto* window = new CVxBkgScanCalibDlg(&m_window);
    window->show();
}
