#include "app/AppHelperQt.h"
#include "app/MainWindow.h"
#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/TextPropDlg.h"

namespace {

template <typename Dialog>
EVxAnswer RunOffPlan(Dialog& dialog)
{
    dialog.ApplyToDocument = false;
    return dialog.exec() == QDialog::Accepted ? EVxAnswer::Ok : EVxAnswer::Cancel;
}

} // namespace

EVxAnswer CVxAppHelperQt::ShowPartProperties(bool label, CVxPart& part, bool multiple)
{
    if (label)
        CVxTextPropDlg(&part, multiple, &m_window).exec();
    else
        CVxObjPropDialog(&part, multiple, &m_window).exec();
    m_window.RefreshCommandStates();
    return EVxAnswer::Handled;
}

EVxAnswer CVxAppHelperQt::EditPartProperties(CVxPart& part, bool libraryMode)
{
    if (part.Type == EVxPartType::Label) {
        CVxTextPropDlg dialog(&part, false, &m_window);
        return RunOffPlan(dialog);
    }
    CVxObjPropDialog dialog(&part, false, &m_window);
    dialog.LibraryMode = libraryMode;
    return RunOffPlan(dialog);
}
