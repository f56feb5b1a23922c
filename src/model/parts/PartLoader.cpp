#include "model/parts/PartLoader.h"

#include <algorithm>

namespace {

/// Older texts tie the members to their complex object by its id, and know neither nesting nor tables.
constexpr int kFirstVersionWithCounts = 900;

[[nodiscard]] bool HasSubSections(const CVxPart& part)
{
    return part.IsComplexObject() || part.Type == EVxPartType::Table;
}

/// A part that names a group by its id but was taken by none, and the cells of a table, have no group to fill the
/// gaps in their style.
void FillStrayStyles(CVxPart& part)
{
    part.FillUnsetStyles();
    if (part.Type == EVxPartType::Table) {
        for (CVxPart& cell : part.SubParts)
            FillStrayStyles(cell);
    }
}

void RebuildTableGrids(CVxPart& part)
{
    if (part.Type == EVxPartType::Table) {
        int columns = 0;
        int rows = 0;
        part.GetTableSize(columns, rows);
        part.SetTableSize(columns, rows);
    }
    for (CVxPart& subPart : part.SubParts)
        RebuildTableGrids(subPart);
}

} // namespace

CVxPartLoader::CVxPartLoader(std::vector<CVxPart>& target, int fileVersion)
    : m_target(target), m_firstNewIndex(target.size()), m_fileVersion(fileVersion)
{}

size_t CVxPartLoader::MeasureNesting(const CVxPart& part)
{
    if (!HasSubSections(part))
        return 0;
    size_t deepest = 0;
    for (const CVxPart& subPart : part.SubParts)
        deepest = std::max(deepest, MeasureNesting(subPart));
    return deepest + 1;
}

CVxPart* CVxPartLoader::AddPart(CVxPart part, int* index)
{
    return m_fileVersion >= kFirstVersionWithCounts ? AddByCount(std::move(part), index)
                                                    : AddByGroupId(std::move(part), index);
}

CVxPart* CVxPartLoader::GetOpenGroup()
{
    CVxPart* group = nullptr;
    for (const size_t index : m_openGroupPath)
        group = group ? &group->SubParts[index] : &m_target[index];
    return group;
}

void CVxPartLoader::FinishParts()
{
    for (size_t i = m_firstNewIndex; i < m_target.size(); ++i) {
        if (m_target[i].IsComplexObject())
            m_target[i].PropagateGroupColors();
        else
            FillStrayStyles(m_target[i]);
        RebuildTableGrids(m_target[i]);
    }
}

CVxPart* CVxPartLoader::AddByCount(CVxPart part, int* index)
{
    const bool opensGroup = HasSubSections(part) && m_openGroupPath.size() < kMaxGroupDepth;
    CVxPart* stored = nullptr;
    if (CVxPart* group = GetOpenGroup()) {
        if (opensGroup)
            m_openGroupPath.push_back(group->SubParts.size());
        group->SubParts.push_back(std::move(part));
    } else {
        stored = AddTopLevel(std::move(part), index, opensGroup);
    }
    CloseCompleteGroups();
    return stored;
}

CVxPart* CVxPartLoader::AddByGroupId(CVxPart part, int* index)
{
    CVxPart* group = GetOpenGroup();
    if (group && group->GroupID == part.GroupID) {
        group->SubParts.push_back(std::move(part));
        return nullptr;
    }
    m_openGroupPath.clear();
    const bool opensGroup = part.IsComplexObject();
    return AddTopLevel(std::move(part), index, opensGroup);
}

CVxPart* CVxPartLoader::AddTopLevel(CVxPart part, int* index, bool opensGroup)
{
    if (index)
        *index = static_cast<int>(m_target.size());
    if (opensGroup)
        m_openGroupPath.push_back(m_target.size());
    return &m_target.emplace_back(std::move(part));
}

void CVxPartLoader::CloseCompleteGroups()
{
    while (const CVxPart* group = GetOpenGroup()) {
        if (static_cast<int>(group->SubParts.size()) < group->SubPartCount)
            return;
        m_openGroupPath.pop_back();
    }
}
