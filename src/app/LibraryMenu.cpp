#include "app/LibraryMenu.h"

#include "app/MainToolbar.h"
#include "core/AppDoc.h"

#include <QMenu>

namespace {

void AddObjects(QMenu* menu, const std::vector<int>& indexes, bool userPage)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    for (const int index : indexes) {
        const CVxPart& object = doc.Library.Parts[index];
        CVxString text = doc.GetPartDisplayName(object, true, userPage);
        if (object.Rotation != 0)
            text += "; " + CVxString(object.Rotation) + "°";
        menu->addAction(CreateCommandAction(EVxCommand::AddObject, index, EscapeMenuText(text), menu));
    }
}

/// `path` holds the unique names of the pages above, by which a page that is its own ancestor is recognised.
void AddSubPages(QMenu* menu, CVxStringArray& path)
{
    const CVxUserLibrary& library = CVxAppDoc::GetInstance().Library;
    const CVxString parent = path.empty() ? CVxString() : path.back();
    const auto addPage = [&](const CVxLibraryPage& page, std::optional<int> userPage) {
        if (page.ParentPage != parent || page.GetUniqueName().IsEmpty() || path.Contains(page.GetUniqueName()))
            return;
        QMenu* submenu = menu->addMenu(EscapeMenuText(page.GetDisplayName()));
        path.push_back(page.GetUniqueName());
        AddSubPages(submenu, path);
        path.pop_back();
        AddObjects(submenu, userPage ? library.GetObjectsOfUserPage(*userPage) : library.GetObjectsOfCategory(page),
                   userPage.has_value());
        if (submenu->isEmpty())
            delete submenu;
    };

    for (size_t page = 0; page < library.Pages.size(); ++page)
        addPage(library.Pages[page], static_cast<int>(page));
    // The first category only stands for the user's pages.
    for (size_t category = 1; category < library.Categories.size(); ++category)
        addPage(library.Categories[category], {});
}

} // namespace

void FillLibraryMenu(QMenu* menu)
{
    CVxStringArray path;
    AddSubPages(menu, path);
}
