#include "model/project/UndoHistory.h"

#include <algorithm>
#include <utility>

namespace {

/// Takes the parts out of every floor of a project, and puts them back when it goes out of scope.
class CPartsSetAside {
public:
    explicit CPartsSetAside(CVxProject& project) : m_project(project), m_parts(project.Floors.size())
    {
        for (size_t i = 0; i < m_parts.size(); ++i)
            m_parts[i].swap(project.Floors[i].Parts);
    }
    ~CPartsSetAside()
    {
        for (size_t i = 0; i < m_parts.size(); ++i)
            m_parts[i].swap(m_project.Floors[i].Parts);
    }
    CPartsSetAside(const CPartsSetAside&) = delete;
    CPartsSetAside& operator=(const CPartsSetAside&) = delete;

    [[nodiscard]] const CVxPartSlots& Of(size_t floor) const { return m_parts[floor]; }

private:
    CVxProject& m_project;
    std::vector<CVxPartSlots> m_parts;
};

} // namespace

CVxUndoSnapshot::CVxUndoSnapshot()
{
    for (CVxFloor& floor : m_frame.Floors) {
        CVxSharedParts& shared = m_parts.emplace_back();
        for (CVxPart& part : floor.Parts)
            shared.push_back(std::make_shared<const CVxPart>(std::move(part)));
        floor.Parts.clear();
    }
}

void CVxUndoSnapshot::Store(CVxProject& project, const CVxUndoSnapshot* neighbour)
{
    // Without a neighbour, as the first state is at each new step taken from it, the state stored again keeps what
    // it held of each floor where that is unchanged: the project was restored from it or started as it.
    std::vector<std::pair<uint64_t, CVxSharedParts>> held;
    if (!neighbour) {
        for (size_t i = 0; i < m_parts.size() && i < m_frame.Floors.size(); ++i)
            held.emplace_back(m_frame.Floors[i].GetIdentity(), std::move(m_parts[i]));
    }
    const CPartsSetAside parts(project);
    m_frame = project;
    m_parts.clear();
    m_parts.resize(m_frame.Floors.size());
    for (size_t i = 0; i < m_parts.size(); ++i) {
        const CVxPartSlots& own = parts.Of(i);
        CVxSharedParts& shared = m_parts[i];
        if (!neighbour) {
            const auto same = std::find_if(held.begin(), held.end(), [&](const auto& entry) {
                return entry.first == m_frame.Floors[i].GetIdentity();
            });
            if (same != held.end())
                shared.swap(same->second);
            shared.resize(std::min(shared.size(), own.size()));
            for (size_t slot = 0; slot < own.size(); ++slot) {
                if (slot == shared.size())
                    shared.push_back(std::make_shared<const CVxPart>(own[slot]));
                else if (!shared[slot]->IsIdentical(own[slot]))
                    shared[slot] = std::make_shared<const CVxPart>(own[slot]);
            }
            continue;
        }
        const CVxSharedParts* near = neighbour->FindParts(m_frame.Floors[i]);
        shared.reserve(own.size());
        for (size_t slot = 0; slot < own.size(); ++slot) {
            if (near && slot < near->size() && (*near)[slot]->IsIdentical(own[slot]))
                shared.push_back((*near)[slot]);
            else
                shared.push_back(std::make_shared<const CVxPart>(own[slot]));
        }
    }
}

void CVxUndoSnapshot::CopyTo(CVxProject& target, const CVxRestoredPartWatcher& watcher,
                             const CVxUndoSnapshot* targetState) const
{
    std::vector<std::pair<uint64_t, CVxPartSlots>> previous;
    previous.reserve(target.Floors.size());
    for (CVxFloor& floor : target.Floors)
        previous.emplace_back(floor.GetIdentity(), CVxPartSlots()).second.swap(floor.Parts);
    // Assigned, not moved: the floors stay where they are while their number does not change, as callers that hold
    // one across an undo expect.
    target = m_frame;

    for (size_t i = 0; i < target.Floors.size(); ++i) {
        CVxFloor& floor = target.Floors[i];
        const auto same = std::find_if(previous.begin(), previous.end(),
                                       [&](const auto& entry) { return entry.first == floor.GetIdentity(); });
        CVxPartSlots& parts = floor.Parts;
        if (same != previous.end()) {
            parts.swap(same->second);
            previous.erase(same);
        }
        static const CVxSharedParts kNone;
        const CVxSharedParts& shared = i < m_parts.size() ? m_parts[i] : kNone;
        // The state of the target holds the floor's parts as they were taken, slot by slot, and shares a copy with
        // this state only where it found the part identical.
        const CVxSharedParts* held = targetState ? targetState->FindParts(floor) : nullptr;
        const size_t heldCount = held ? held->size() : 0;
        if (parts.size() > shared.size()) {
            for (size_t slot = shared.size(); watcher && slot < parts.size(); ++slot)
                watcher(floor, slot, &parts[slot]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(shared.size()), parts.end());
        }
        for (size_t slot = 0; slot < parts.size(); ++slot) {
            if ((slot < heldCount && (*held)[slot] == shared[slot]) || parts[slot].IsIdentical(*shared[slot]))
                continue;
            if (watcher)
                watcher(floor, slot, &parts[slot]);
            parts[slot] = *shared[slot];
        }
        parts.reserve(shared.size());
        for (size_t slot = parts.size(); slot < shared.size(); ++slot) {
            if (watcher)
                watcher(floor, slot, nullptr);
            parts.push_back(*shared[slot]);
        }
    }
}

const CVxSharedParts* CVxUndoSnapshot::FindParts(const CVxFloor& floor) const
{
    const CVxFloor* same = m_frame.FindSameFloor(floor);
    const size_t index = same ? static_cast<size_t>(same - m_frame.Floors.data()) : m_parts.size();
    return index < m_parts.size() ? &m_parts[index] : nullptr;
}

CVxUndoHistory::CVxUndoHistory(CVxProject& project)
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

void CVxUndoHistory::Reset(CVxProject* project)
{
    m_meter.Forget();
    auto first = std::make_unique<CVxUndoSnapshot>();
    if (project)
        first->Store(*project, nullptr);
    m_snapshots.clear();
    m_snapshots.push_back(std::move(first));
    m_current = 0;
}

void CVxUndoHistory::Push(CVxProject& live, EVxStepChanges changes)
{
    DropRedo();
    StoreAt(m_current, live);
    m_snapshots.push_back(std::make_unique<CVxUndoSnapshot>());
    m_snapshots.back()->SetStepChanges(changes);
    ++m_current;
    TrimToLimit();
}

void CVxUndoHistory::NoteChanges(EVxStepChanges changes)
{
    CVxUndoSnapshot& open = *m_snapshots[m_current];
    if (m_current > 0 && changes != EVxStepChanges::ObjectsOnly && open.GetStepChanges() != EVxStepChanges::WholePlan)
        open.SetStepChanges(changes);
}

CVxUndoSnapshot& CVxUndoHistory::Undo(CVxProject* live, const CVxUndoSnapshot** stored)
{
    if (stored)
        *stored = nullptr;
    if (live && !CanRedo()) {
        StoreAt(m_snapshots.size() - 1, *live);
        if (stored)
            *stored = m_snapshots.back().get();
    }
    m_lastMove = EVxStepChanges::Anything;
    if (CanUndo())
        m_lastMove = m_snapshots[m_current--]->GetStepChanges();
    return *m_snapshots[m_current];
}

CVxUndoSnapshot& CVxUndoHistory::Redo()
{
    m_lastMove = EVxStepChanges::Anything;
    if (CanRedo())
        m_lastMove = m_snapshots[++m_current]->GetStepChanges();
    return *m_snapshots[m_current];
}

void CVxUndoHistory::DropRedo()
{
    m_snapshots.resize(m_current + 1);
}

void CVxUndoHistory::SetAllModified()
{
    for (const auto& snapshot : m_snapshots)
        snapshot->GetFrame().Modified = true;
}

CVxProjectExtent CVxUndoHistory::MeasureSavedExtent(CVxProject& live)
{
    // The state last stored: the one restored, or else the one before the step that is open, for the last snapshot
    // only holds its place.
    const auto lender = [this](const CVxFloor& floor) {
        const CVxSharedParts* parts = m_snapshots[m_current]->FindParts(floor);
        return parts || m_current == 0 ? parts : m_snapshots[m_current - 1]->FindParts(floor);
    };
    return m_meter.Measure(live, lender);
}

void CVxUndoHistory::TrimToLimit()
{
    while (m_limit > 0 && m_snapshots.size() > static_cast<size_t>(m_limit) && CanUndo()) {
        m_snapshots.pop_front();
        --m_current;
    }
}

void CVxUndoHistory::StoreAt(size_t index, CVxProject& project)
{
    m_snapshots[index]->Store(project, index > 0 ? m_snapshots[index - 1].get() : nullptr);
}
