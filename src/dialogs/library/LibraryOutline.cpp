#include "dialogs/library/LibraryOutline.h"

CVxLibraryOutline::CVxLibraryOutline(const CVxUserLibrary& library)
{
    for (const CVxLibraryPage& category : library.Categories) {
        if (category.GetType() != EVxLibraryPageType::UserDefined)
            m_entries.push_back({category, {}, library.GetObjectsOfCategory(category)});
    }
    for (int page = 0; page < static_cast<int>(library.Pages.size()); ++page)
        m_entries.push_back({library.Pages[page], page, library.GetObjectsOfUserPage(page)});

    for (int page = 0; page < GetCount(); ++page) {
        Entry& entry = m_entries[page];
        if (entry.Page.ParentPage.IsEmpty())
            continue;
        if (const int parent = Find(entry.Page.ParentPage, entry.UserPage.has_value()); !IsWithin(parent, page))
            entry.Parent = parent;
    }
}

int CVxLibraryOutline::Find(const CVxString& uniqueName, bool userPage) const
{
    for (int page = 0; page < GetCount(); ++page) {
        if (m_entries[page].UserPage.has_value() == userPage && m_entries[page].Page.GetUniqueName() == uniqueName)
            return page;
    }
    return kHome;
}

std::vector<int> CVxLibraryOutline::GetSubPages(int page) const
{
    std::vector<int> pages;
    for (int other = 0; other < GetCount(); ++other) {
        if (m_entries[other].Parent == page && (m_entries[other].UserPage || GetCoverObject(other) >= 0))
            pages.push_back(other);
    }
    return pages;
}

int CVxLibraryOutline::GetCoverObject(int page) const
{
    for (int other = 0; other < GetCount(); ++other) {
        if (!m_entries[other].Objects.empty() && IsWithin(other, page))
            return m_entries[other].Objects.front();
    }
    return -1;
}

bool CVxLibraryOutline::IsWithin(int page, int ancestor) const
{
    while (page != kHome && page != ancestor)
        page = m_entries[page].Parent;
    return page == ancestor;
}
