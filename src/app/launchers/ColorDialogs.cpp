#include "app/AppHelperQt.h"
#include "app/MainWindow.h"
#include "dialogs/colors/ColorPickerDlg.h"
#include "dialogs/colors/GroupColorDlg.h"

#include <QApplication>

EVxAnswer CVxAppHelperQt::ChooseColor(CVxColorPickData& data)
{
    CVxColorPickerDlg picker(data, QApplication::activeWindow());
    const bool accepted = picker.exec() == QDialog::Accepted;
    if (data.Delegate)
        return EVxAnswer::Handled;
    if (!accepted)
        return EVxAnswer::Cancel;
    picker.GetResult(data);
    return EVxAnswer::Ok;
}

void CVxAppHelperQt::ShowGroupColorsDialog(CVxGroupColors& colors)
{
    CVxGroupColorDlg(colors, &m_window).exec();
    m_window.RefreshCommandStates();
}
