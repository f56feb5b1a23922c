#include "library/UserLibrary.h"

#include <algorithm>

namespace {

[[nodiscard]] bool SortsBefore(EVxLibrarySort mode, const CVxPart& a, const CVxPart& b)
{
    switch (mode) {
    case EVxLibrarySort::ByName:
        return a.Caption < b.Caption;
    case EVxLibrarySort::ById:
        return a.CustomID < b.CustomID;
    case EVxLibrarySort::ByType:
        break;
    }
    if (a.Type != b.Type)
        return a.Type < b.Type;
    return a.Type == EVxPartType::LibraryObject && a.LibObjID < b.LibObjID;
}

[[nodiscard]] int FindPage(const std::vector<CVxLibraryPage>& pages, const CVxString& uniqueName)
{
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [&](const CVxLibraryPage& page) { return page.GetUniqueName() == uniqueName; });
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

} // namespace

void CVxUserLibrary::Clear()
{
    LibName.Empty();
    LibVersion = CVxLibraryFile::kDefaultVersion;
    Parts.clear();
    Pages.assign(1, CVxLibraryPage());
    Categories.clear();
    m_categoryIndex.clear();
    for (int type = 0; type < CVxLibraryPage::kBuiltInCount; ++type)
        Categories.emplace_back(static_cast<EVxLibraryPageType>(type));
    LibraryObjectMaterials.clear();
    m_searchWords.clear();
    m_firstUserIndex = 0;
    m_maySave = false;
}

CVxPart& CVxUserLibrary::NewPart(int* index, bool forceAppend)
{
    return Parts.NewPart(index, forceAppend, m_firstUserIndex);
}

int CVxUserLibrary::AddUserObject(CVxPart object, int page)
{
    object.Used = true;
    object.Selected = false;
    object.Layer = 0;
    object.LibraryPageMask = LibraryPageBit::kUserDefined;
    object.UserLibID = page >= 0 && page < GetPageCount() ? page : 0;
    Parts.push_back(std::move(object));
    return Parts.GetSlotCount() - 1;
}

int CVxUserLibrary::FindObjectByCaption(const CVxString& caption, int start) const
{
    for (int i = std::max(start, 0); i < Parts.GetSlotCount(); ++i) {
        if (Parts[i].Used && Parts[i].Caption == caption)
            return i;
    }
    return -1;
}

void CVxUserLibrary::SortParts(EVxLibrarySort mode, int page)
{
    auto first = Parts.begin() + m_firstUserIndex;
    auto last = Parts.end();
    std::stable_sort(first, last, [](const CVxPart& a, const CVxPart& b) { return a.UserLibID < b.UserLibID; });
    if (page >= 0) {
        first = std::find_if(first, last, [&](const CVxPart& part) { return part.UserLibID == page; });
        last = std::find_if(first, last, [&](const CVxPart& part) { return part.UserLibID != page; });
    }
    std::stable_sort(first, last, [&](const CVxPart& a, const CVxPart& b) { return SortsBefore(mode, a, b); });
}

void CVxUserLibrary::MergeLibrary(const CVxUserLibrary& other)
{
    const std::vector<CVxLibraryPage> formerPages = Pages;
    std::vector<int> pageHere;
    for (const CVxLibraryPage& page : other.Pages) {
        const int found = FindPage(formerPages, page.GetUniqueName());
        pageHere.push_back(found >= 0 ? found : GetPageCount());
        if (found < 0)
            Pages.push_back(page);
    }

    std::vector<int> replaceable;
    for (int i = m_firstUserIndex; i < Parts.GetSlotCount(); ++i) {
        if (Parts[i].Used)
            replaceable.push_back(i);
    }

    for (int i = other.m_firstUserIndex; i < other.Parts.GetSlotCount(); ++i) {
        CVxPart part = other.Parts[i];
        if (!part.Used)
            continue;
        part.UserLibID = pageHere[part.UserLibID >= 0 && part.UserLibID < other.GetPageCount() ? part.UserLibID : 0];
        const auto namesake = std::find_if(replaceable.begin(), replaceable.end(), [&](int index) {
            return Parts[index].UserLibID == part.UserLibID && Parts[index].Caption == part.Caption;
        });
        if (namesake == replaceable.end()) {
            NewPart() = std::move(part);
        } else {
            Parts[*namesake] = std::move(part);
            replaceable.erase(namesake);
        }
    }
}

std::optional<CVxLibraryObjectMaterial> CVxUserLibrary::GetObjectMaterial(int libObjId) const
{
    const auto found = LibraryObjectMaterials.constFind(libObjId);
    return found == LibraryObjectMaterials.cend() ? std::nullopt : std::optional(*found);
}

bool CVxUserLibrary::HasSearchWord(int libObjId, const QString& text) const
{
    const QStringList words = m_searchWords.value(libObjId);
    return std::any_of(words.cbegin(), words.cend(),
                       [&](const QString& word) { return word.contains(text, Qt::CaseInsensitive); });
}

CVxLibraryPage& CVxUserLibrary::FindOrAddCategory(const CVxString& uniqueName, int* index)
{
    // The list is open to all: an index that no longer fits it is made again, as the search would find them.
    int found = m_categoryIndex.value(uniqueName, -1);
    const bool fits = found < int(Categories.size()) && (found < 0 ? m_categoryIndex.size() <= int(Categories.size())
                                                                   : Categories[found].GetUniqueName() == uniqueName);
    if (!fits || m_categoryIndex.isEmpty()) {
        m_categoryIndex.clear();
        for (int i = int(Categories.size()) - 1; i >= 0; --i)
            m_categoryIndex.insert(Categories[i].GetUniqueName(), i);
        found = m_categoryIndex.value(uniqueName, -1);
    }
    if (found < 0) {
        found = static_cast<int>(Categories.size());
        Categories.emplace_back(uniqueName, true);
        m_categoryIndex.insert(uniqueName, found);
    }
    if (index)
        *index = found;
    return Categories[found];
}

std::vector<int> CVxUserLibrary::GetObjectsOfUserPage(int page) const
{
    std::vector<int> objects;
    for (int i = m_firstUserIndex; i < Parts.GetSlotCount(); ++i) {
        if (Parts[i].Used && Parts[i].UserLibID == page)
            objects.push_back(i);
    }
    return objects;
}

std::vector<int> CVxUserLibrary::GetObjectsOfCategory(const CVxLibraryPage& category) const
{
    const bool byName = category.GetType() == EVxLibraryPageType::Named;
    const CVxString name = category.GetUniqueName();
    std::vector<int> objects;
    for (int i = 0; i < m_firstUserIndex; ++i) {
        const CVxPart& part = Parts[i];
        if (part.Used && (part.LibraryPageMask & category.GetTypeBit()) &&
            (!byName || CVxStringTokenizer(part.Library, "|").GetAllTokens().Contains(name)))
            objects.push_back(i);
    }
    return objects;
}

void CVxUserLibrary::RemoveUserPage(int page)
{
    if (page < 0 || page >= GetPageCount() || GetPageCount() == 1)
        return;
    const CVxLibraryPage removed = Pages[page];
    Pages.erase(Pages.begin() + page);
    for (CVxLibraryPage& other : Pages) {
        if (other.ParentPage == removed.GetUniqueName())
            other.ParentPage = removed.ParentPage;
    }
    for (auto part = Parts.begin() + m_firstUserIndex; part != Parts.end(); ++part) {
        if (part->UserLibID == page)
            part->Used = false;
        else if (part->UserLibID > page)
            --part->UserLibID;
    }
}
