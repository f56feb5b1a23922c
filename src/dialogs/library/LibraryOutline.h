#pragma once

#include "library/UserLibrary.h"

/// The categories and the user's pages as one tree with their objects, as the library panel shows them.
class CVxLibraryOutline {
public:
    /// Stands for the top of the tree wherever a page's number is expected.
    static constexpr int kHome = -1;

    struct Entry {
        CVxLibraryPage Page;
        std::optional<int> UserPage; ///< Its index in `CVxUserLibrary::Pages`; none for a category.
        std::vector<int> Objects;
        int Parent = kHome;
    };

    CVxLibraryOutline() = default;
    /// A page whose parent is missing, or would be its own descendant, lies at the top.
    explicit CVxLibraryOutline(const CVxUserLibrary& library);

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_entries.size()); }
    /// Null for `kHome` and for any other number that is no page's.
    [[nodiscard]] const Entry* Get(int page) const
    {
        return page >= 0 && page < GetCount() ? &m_entries[page] : nullptr;
    }
    /// `kHome` when there is none.
    [[nodiscard]] int Find(const CVxString& uniqueName, bool userPage) const;
    /// Leaves out the categories that have nothing to show.
    [[nodiscard]] std::vector<int> GetSubPages(int page) const;
    /// The object whose picture stands for the page, or -1.
    [[nodiscard]] int GetCoverObject(int page) const;

private:
    [[nodiscard]] bool IsWithin(int page, int ancestor) const;

    std::vector<Entry> m_entries;
};
