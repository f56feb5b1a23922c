#pragma once

#include "model/parts/PartSlots.h"

/// A free slot may keep the flag of the part that it last held.
[[nodiscard]] inline bool IsSelected(const CVxPart& part)
{
    return part.Used && part.Selected;
}

/// In slot order. The pointers last until a part is added.
inline std::vector<CVxPart*> GetSelectedParts(CVxPartSlots& parts)
{
    std::vector<CVxPart*> selected;
    for (CVxPart& part : parts) {
        if (IsSelected(part))
            selected.push_back(&part);
    }
    return selected;
}

/// Around the parts that pass the filter, in plan units; all 0 when there are none.
template <typename Filter>
[[nodiscard]] CVxRect GetBoundsOfParts(const std::vector<CVxPart>& parts, Filter filter)
{
    std::optional<CVxRect> bounds;
    for (const CVxPart& part : parts) {
        if (!filter(part))
            continue;
        const CVxRect rect = part.GetBoundingRect();
        if (bounds)
            bounds->Union(*bounds, rect);
        else
            bounds = rect;
    }
    return bounds.value_or(CVxRect());
}

inline void MovePartTo(CVxPart& part, const CVxPoint& position)
{
    part.PosX = position.x;
    part.PosY = position.y;
    part.InvalidateCorners();
}

inline void MovePartBy(CVxPart& part, const CVxPoint& offset)
{
    MovePartTo(part, CVxPoint(part.PosX, part.PosY) + offset);
}
