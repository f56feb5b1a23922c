#include "core/Messages.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"

bool AskToProceed(const CVxString& question)
{
    return GetAppHelper().MessageBox(question, Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Question | EVxMsgBox::YesNo) != EVxAnswer::No;
}

void ReportSaveFailure()
{
    GetAppHelper().MessageBox(
        Localize("Messages", 90, "Saving of project failed. Try selecting another file or folder."),
        Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}

void ReportOpenFailure(const CVxString& path)
{
    const CVxString reason =
        Localize("Messages", 27, "The file doesn't exist or you don't have the permission to read it.");
    GetAppHelper().PrepareForMessage();
    GetAppHelper().MessageBox(reason + "\n" + path, Localize("Messages", 28, "Cannot open file"), EVxMsgBox::Critical);
}
