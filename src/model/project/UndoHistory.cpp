#include "model/project/UndoHistory.h"

#include "model/project/Project.h"

CVxUndoHistory::CVxUndoHistory(const CVxProject& project)
{
    Reset(&project);
}

CVxUndoHistory::~CVxUndoHistory() = default;

void CVxUndoHistory::SetLimit(int limit)
{
    constexpr int kSmallestLimit = 3;
    m_limit = limit > 0 ? std::max(limit, kSmallestLimit) : limit;
    TrimToLimit();
}

void CVxUndoHistory::Reset(const CVxProject* project)
{
    auto first = project ? std::make_unique<CVxProject>(*project) : std::make_unique<CVxProject>();
    m_snapshots.clear();
    m_snapshots.push_back(std::move(first));
    m_current = 0;
}

void CVxUndoHistory::Push(const CVxProject& live)
{
    DropRedo();
    live.CopyTo(*m_snapshots.back());
    m_snapshots.push_back(std::make_unique<CVxProject>());
    ++m_current;
    TrimToLimit();
}

CVxProject& CVxUndoHistory::Undo(const CVxProject* live)
{
    if (live && !CanRedo())
        live->CopyTo(*m_snapshots.back());
    if (CanUndo())
        --m_current;
    return *m_snapshots[m_current];
}

CVxProject& CVxUndoHistory::Redo()
{
    if (CanRedo())
        ++m_current;
    return *m_snapshots[m_current];
}

void CVxUndoHistory::DropRedo()
{
    m_snapshots.resize(m_current + 1);
}

void CVxUndoHistory::SetAllModified()
{
    for (const auto& snapshot : m_snapshots)
        snapshot->Modified = true;
}

void CVxUndoHistory::TrimToLimit()
{
    while (m_limit > 0 && m_snapshots.size() > static_cast<size_t>(m_limit) && CanUndo()) {
        m_snapshots.pop_front();
        --m_current;
    }
}
