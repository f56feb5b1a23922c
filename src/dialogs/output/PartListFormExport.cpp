#include "dialogs/output/PartListExportDlg.h"
#include "dialogs/output/PartListForm.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "widgets/Clipboard.h"
#include "widgets/Shell.h"

#include <QMainWindow>

void CVxPartListForm::ExportToClipboard()
{
    CVxPartListExportDlg dialog(GetShell().GetMainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    FlushRefresh();
    CVxListExportSettings settings;
    settings.FromText(CVxString(CVxOptions::GetInstance()->ListExportOptions));
    const CVxListExportColumns columns{GetColumnMask(), GetSource().Groups != nullptr};
    SetClipboardText(BuildListingText(CVxAppDoc::GetInstance(), GetSource(), GetRowEntries(), columns, settings));
}
