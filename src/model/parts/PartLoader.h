#pragma once

#include "model/parts/Part.h"

#include <vector>

/// Stores the parts of a text one after another, putting members and cells into the group that waits for them.
/// It lives for one reading pass: AddPart for every part in the order of the text, then FinishParts.
class CVxPartLoader {
public:
    /// Deeper groups take no members, since copying, drawing and destroying a group all recurse.
    static constexpr size_t kMaxGroupDepth = 64;

    CVxPartLoader(std::vector<CVxPart>& target, int fileVersion);

    /// How deep the groups and tables within the part lie, itself counted: 1 for a group of plain parts, 0 for a
    /// plain part. A part deeper than kMaxGroupDepth would not be read back as it was written.
    [[nodiscard]] static size_t MeasureNesting(const CVxPart& part);

    /// Answers the stored part and its slot, or null (and no index) when the part went into a group.
    CVxPart* AddPart(CVxPart part, int* index = nullptr);
    /// The innermost group that still takes members, or null.
    CVxPart* GetOpenGroup();
    /// Gives the members of the new complex objects their inherited styles, and the new tables whole grids.
    void FinishParts();

private:
    CVxPart* AddByCount(CVxPart part, int* index);
    CVxPart* AddByGroupId(CVxPart part, int* index);
    CVxPart* AddTopLevel(CVxPart part, int* index, bool opensGroup);
    void CloseCompleteGroups();

    std::vector<CVxPart>& m_target;
    size_t m_firstNewIndex;
    int m_fileVersion;
    std::vector<size_t> m_openGroupPath; ///< A slot, then one sub-part index for each level below it.
};
