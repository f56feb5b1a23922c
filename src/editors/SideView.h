#pragma once

#include "model/parts/Part.h"

// The placement of objects in an elevation. There an object is turned by 180 degrees, so that (PosX, PosY) is the
// bottom right corner of its box; PosZ and ZHeight run along the viewing direction, and SavedPlanRotation keeps the
// rotation that it has on the plan.

/// The space that an elevation shows, and where it is seen from.
struct CVxSideViewFrame {
    /// The space in which the members of a complex object are placed.
    [[nodiscard]] static CVxSideViewFrame OfGroup(EVxViewSide side)
    {
        return {kPartFrameSize, kPartFrameSize, kPartFrameSize, side};
    }

    double PlanWidth = 0;
    double PlanDepth = 0;
    double ViewHeight = 0; ///< The y of the ground line.
    EVxViewSide Side = EVxViewSide::Bottom;
};

/// Only such objects have a side view.
[[nodiscard]] bool IsRightAngled(double rotation);
/// Lines have no box, and keep their rotation in an elevation.
[[nodiscard]] bool IsLine(const CVxPart& part);

/// `heightPerDepth` converts a depth into a height where the two have different units, as in a complex object.
void PartToSideView(CVxPart& part, const CVxSideViewFrame& frame, double heightPerDepth = 1);
void PartFromSideView(CVxPart& part, const CVxSideViewFrame& frame);

/// Places the members of a complex object, which itself is still as on the plan, the way CVxPart::DrawSideView expects
/// them: back to front, and from the bottom right corner in thousandths of the width seen. Members that are not
/// right-angled are left out.
void BuildGroupSideView(CVxPart& group, EVxViewSide side);
