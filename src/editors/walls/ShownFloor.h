#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/Appearance.h"
#include "model/parts/Part.h"
#include "model/project/Project.h"

#include <vector>

class CVxRoomModel;
class CVxSelectionHolder;
struct CVxViewState;

/// What the wall mode shows of the current floor: its walls, rooms, objects and handles, and the view they are shown
/// in. Taken before a drag step and again after it, the two give the area that the step has changed, so that the
/// step repaints that area and nothing else.
class CVxShownFloor {
public:
    CVxShownFloor(const CVxProject& project, const CVxRoomModel& rooms, const CVxSelectionHolder& handles,
                  const CVxViewState& view);

    /// Where the plan on the screen differs between `before` and this, as it was and as it is.
    struct Change {
        bool Whole = false; ///< The whole plan may differ: the view or the size of the plan changed.
        bool Empty = true;  ///< Nothing differs.
        CVxIntRect Area;    ///< In canvas pixels.
    };
    [[nodiscard]] Change FindChange(const CVxShownFloor& before) const;

private:
    /// What is drawn of one thing, as numbers compared bit for bit, and where, in canvas pixels.
    struct Shape {
        std::vector<double> Numbers;
        CVxIntRect Bounds;
    };
    struct View {
        [[nodiscard]] bool operator==(const View& other) const;

        double Zoom = 0;
        double DisplayedScale = 0;
        CVxIntRect Margins;
        double Width = 0;
        double Height = 0;
        CVxSpaceAround SpaceAround;
        bool TexturedFloor = false;
        int Floor = 0;
    };

    View m_view;
    std::vector<Shape> m_walls;
    std::vector<Shape> m_rooms;
    std::vector<CVxAppearance> m_roomFloors;
    std::vector<Shape> m_handles;
    std::vector<CVxPart> m_parts; ///< Of every slot, in use or not.
};
