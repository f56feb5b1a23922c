#include "dialogs/library/UserObjects.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "foundation/text/Localize.h"
#include "widgets/StandardDialogs.h"

#include <QMenu>

namespace {

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

void ConvertObject(CVxPart& object, EVxUnit from, EVxUnit to)
{
    const double factor = ConvertUnits(1, from, to);
    if (from != to)
        object.Scale(factor, factor, factor, true);
}

[[nodiscard]] CVxString GetObjectName(int libraryIndex)
{
    return Doc().GetPartDisplayName(Doc().Library.Parts[libraryIndex], false);
}

} // namespace

void ReportLibraryError(const CVxString& text, QWidget* parent)
{
    GetAppHelper().MessageBox(text, Localize("Messages", 34, "Error"), EVxMsgBox::Critical, parent);
}

bool SaveUserLibrary()
{
    const bool saved = Doc().Library.SaveUserLib();
    GetAppHelper().RefreshLibraryPanel(false);
    if (!saved)
        ReportUserLibrarySaveFailure(!Doc().Library.MaySave(), CVxUserLibrary::GetUserLibPath());
    return saved;
}

void EditUserObject(int libraryIndex)
{
    CVxUserLibrary& library = Doc().Library;
    if (!library.IsUserObject(libraryIndex))
        return;
    CVxPart copy = library.Parts[libraryIndex];
    ConvertObject(copy, EVxUnit::Centimetre, Doc().Project.Unit);
    if (GetAppHelper().EditPartProperties(copy, true) != EVxAnswer::Ok || !library.IsUserObject(libraryIndex))
        return;
    ConvertObject(copy, Doc().Project.Unit, EVxUnit::Centimetre);
    library.Parts[libraryIndex] = std::move(copy);
    SaveUserLibrary();
}

void RenameUserObject(QWidget* parent, int libraryIndex)
{
    CVxString name;
    if (AskForText(parent, Localize("UserLibEditDlg", 31, "Rename Object"), Localize("RenameDlg", 2, "Enter new name"),
                   GetObjectName(libraryIndex), name) &&
        !name.ToQString().trimmed().isEmpty())
        Doc().RenameLibraryObject(libraryIndex, name);
}

void ExportUserObject(QWidget* parent, int libraryIndex)
{
    const CVxString path = SelectFileToSave(parent, LocalizeQ("UserLibEditDlg", 32, "Export Object"),
                                            GetObjectName(libraryIndex).ToQString().replace('/', '-') + ".vno",
                                            LocalizeQ("UserLibEditDlg", 33, "Vintora objects") + " (*.vno)");
    if (!path.IsEmpty())
        Doc().ExportLibraryObject(libraryIndex, path);
}

void AddUserObjectActions(QMenu& menu, QWidget* parent, int libraryIndex)
{
    if (!Doc().Library.IsUserObject(libraryIndex))
        return;
    menu.addAction(LocalizeQ("UserLibEditDlg", 7, "Edit..."), [=] { EditUserObject(libraryIndex); });
    menu.addAction(LocalizeQ("UserLibEditDlg", 5, "Rename..."), [=] { RenameUserObject(parent, libraryIndex); });
    menu.addAction(LocalizeQ("UserLibEditDlg", 8, "Export..."), [=] { ExportUserObject(parent, libraryIndex); });
    menu.addAction(LocalizeQ("UserLibEditDlg", 6, "Remove"), [=] { Doc().RemoveLibraryObject(libraryIndex); });
    menu.addSeparator();
}

void AddSortActions(QMenu& menu, int userPage)
{
    const std::pair<EVxLibrarySort, QString> orders[] = {
        {EVxLibrarySort::ByName, LocalizeQ("UserLibEditDlg", 34, "Sort by Name")},
        {EVxLibrarySort::ById, LocalizeQ("UserLibEditDlg", 35, "Sort by ID")},
        {EVxLibrarySort::ByType, LocalizeQ("UserLibEditDlg", 36, "Sort by Type")},
    };
    for (const auto& [order, text] : orders) {
        menu.addAction(text, [order = order, userPage] {
            Doc().Library.SortParts(order, userPage);
            SaveUserLibrary();
        });
    }
}

QString GetEmptyUserPageText()
{
    return LocalizeQ("UserLibEditDlg", 37,
                     "To keep an object here, open its properties on the plan and choose \"Save to Library\".");
}
