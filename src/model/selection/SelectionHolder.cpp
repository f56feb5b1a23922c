#include "model/selection/SelectionHolder.h"

#include "foundation/graphics/DC.h"
#include "foundation/system/AppHelperCallback.h"

#include <QScopedValueRollback>

#include <utility>

namespace {

constexpr uint32_t kDisabledColor = 0xC0C0C0;

} // namespace

void CVxSelectionHolder::Clear()
{
    *this = {};
}

EVxCursor CVxSelectionHolder::HitTestHandles(double x, double y)
{
    if (!m_dragging)
        m_activeHandle = FindNearestHandle(x, y);
    const CVxHandle* handle = GetActiveHandle();
    return handle && !handle->Disabled ? handle->GetCursor() : kNoHit;
}

bool CVxSelectionHolder::IsOnActiveHandle(double x, double y)
{
    if (GetAppHelper().IsTouchMode())
        HitTestHandles(x, y);
    const CVxHandle* handle = GetActiveHandle();
    return handle && handle->Contains(x, y);
}

void CVxSelectionHolder::BeginDrag(double x, double y)
{
    m_dragging = true;
    m_snapshotPending = true;
    m_dragStart = {x, y};
}

const CVxHandle* CVxSelectionHolder::GetHandle(int index) const
{
    return index >= 0 && index < static_cast<int>(Handles.size()) ? &Handles[index] : nullptr;
}

CVxPoint CVxSelectionHolder::GetActiveHandlePos() const
{
    const CVxHandle* handle = GetActiveHandle();
    return handle ? CVxPoint(handle->Position) : CVxPoint();
}

int CVxSelectionHolder::GetActiveHandleId() const
{
    const CVxHandle* handle = GetActiveHandle();
    return handle ? handle->Id : -1;
}

void CVxSelectionHolder::Draw(CVxDC& dc, int originX, int originY) const
{
    const QScopedValueRollback plainColors(dc.ColorMode, EVxColorMode::Unchanged);
    const CVxHandle* highlighted = GetHandle(HighlightedHandle);
    for (const CVxHandle& handle : Handles) {
        if (m_dragging && handle.Kind == EVxHandleKind::RotateOnStalk)
            continue;
        const CVxIntPoint at = handle.Position + CVxIntPoint(originX, originY);
        if (&handle == highlighted && !handle.Disabled)
            DrawControlPoint(dc, at.x, at.y);
        DrawHandle(dc, at.x, at.y, handle.Disabled ? kDisabledColor : handle.Color, handle.Style);
    }
}

bool CVxSelectionHolder::TakeSnapshotRequest()
{
    return std::exchange(m_snapshotPending, false);
}

/// Of equally near handles the later one wins, since it is drawn on top.
int CVxSelectionHolder::FindNearestHandle(double x, double y) const
{
    int nearest = -1;
    double nearestDistance = std::numeric_limits<double>::max();
    for (int index = 0; const CVxHandle* handle = GetHandle(index); ++index) {
        const double distance = CVxPoint(handle->Position).SquaredDistanceTo({x, y});
        if (distance <= nearestDistance && handle->Contains(x, y)) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}
