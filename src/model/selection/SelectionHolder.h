#pragma once

#include "model/selection/Handle.h"

#include <vector>

/// The grab handles of whatever is selected: which one the mouse is on, and whether it is being dragged.
/// All positions are device pixels from the plan's origin.
class CVxSelectionHolder {
public:
    /// What HitTestHandles answers when there is nothing to grab.
    static constexpr EVxCursor kNoHit = EVxCursor::Hidden;

    void Clear();

    /// Makes the nearest handle at the point the active one, unless one is being dragged, and answers its cursor.
    EVxCursor HitTestHandles(double x, double y);
    /// A finger does not hover, so in touch mode this looks for the handle first.
    bool IsOnActiveHandle(double x, double y);

    void BeginDrag(double x, double y);
    void EndDrag() { m_dragging = false; }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    [[nodiscard]] CVxPoint GetDragStart() const { return m_dragStart; }

    /// Null for an index out of range.
    [[nodiscard]] const CVxHandle* GetHandle(int index) const;
    [[nodiscard]] const CVxHandle* GetActiveHandle() const { return GetHandle(m_activeHandle); }
    /// (0, 0) without an active handle.
    [[nodiscard]] CVxPoint GetActiveHandlePos() const;
    /// -1 without an active handle.
    [[nodiscard]] int GetActiveHandleId() const;
    [[nodiscard]] int GetActiveHandleIndex() const { return m_activeHandle; }
    void SetActiveHandleIndex(int index) { m_activeHandle = index; }

    void Draw(CVxDC& dc, int originX, int originY) const;

    std::vector<CVxHandle> Handles;
    int HighlightedHandle = -1; ///< Drawn with a marker: the handle that a finger has chosen.
    int SelectedCount = 0;      ///< The objects that got handles in the last rebuild.

protected:
    /// True once after each BeginDrag.
    bool TakeSnapshotRequest();

private:
    [[nodiscard]] int FindNearestHandle(double x, double y) const;

    int m_activeHandle = -1;
    bool m_dragging = false;
    bool m_snapshotPending = false;
    CVxPoint m_dragStart;
};
