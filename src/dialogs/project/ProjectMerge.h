#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/text/Units.h"

#include <optional>

class CVxFloor;
class CVxProject;

// The arithmetic of merging another project into the open one, without widgets. The open project is represented by a
// working copy; nothing here touches the document.

/// Where each of the two plans moves before they are merged, in the open project's unit.
struct CVxMergeShifts {
    CVxPoint Open;
    CVxPoint Other;
};

/// The ten ways of placing the other plan against the open one, five across and five down.
enum class EVxMergeAlignment {
    LeftOf = 1,
    LeftEdges,
    Centres,
    RightEdges,
    RightOf,
    Above,
    TopEdges,
    Middles,
    BottomEdges,
    Below,
};

/// Sets the shifts of one direction by the alignment, leaving the other direction's placement alone. Afterwards no
/// shift of either direction is negative: where one was, both plans move the other way by as much.
void AlignForMerge(CVxMergeShifts& shifts, EVxMergeAlignment alignment, const CVxProject& open,
                   const CVxProject& other);

/// Rescales the whole project, its grid, wall defaults and margins included, from its unit to `unit`. Its unit code
/// stays, since only its numbers are merged.
void ScaleProjectToUnit(CVxProject& project, EVxUnit unit);

/// Appends the source's layers, walls, floor openings, objects and room definitions to the target. The objects move
/// to the copies of their layers, and the wall sides keep their finishes through the target's appearance table.
void MergeFloorInto(CVxFloor& target, const CVxFloor& source);

/// Moves both projects by their shifts and merges `other` into `working`: as new floors on top, floor by floor when
/// both have as many floors, or else only the current floors. The walls of a floor merged into are split where they
/// meet, as the wall editor splits them, and its rooms keep their settings. The plan then ends where the walls end, and
/// the space around covers both drawings. Every file that `other` refers to is first copied into `working`'s work
/// folder, so `other` and its folder may go afterwards.
void MergeProjects(CVxProject& working, CVxProject& other, const CVxMergeShifts& shifts, bool asNewFloors);

/// How the preview maps plan points to pixels.
struct CVxMergePreviewMap {
    static constexpr int kMargin = 10;

    CVxRect Bounds;       ///< Of both plans, shifts included.
    double Scale = 1;     ///< Plan units per pixel.
    CVxIntPoint Centring; ///< Added to every pixel so that the drawing sits in the middle.

    [[nodiscard]] CVxIntPoint ToPixel(const CVxPoint& point, const CVxPoint& shift) const;
};

/// Without the other project's bounds, only the open plan is fitted. Nothing when the plans have no extent or the
/// picture has no room inside its margins, so that only the panel is drawn.
[[nodiscard]] std::optional<CVxMergePreviewMap> MapMergePreview(const CVxRect& openBounds, const CVxRect* otherBounds,
                                                                int width, int height);
