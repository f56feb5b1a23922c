#pragma once

#include "foundation/graphics/ShapeDrawing.h"
#include "model/floor/Floor.h"

/// What `DrawOpeningQuad` needs to know about the floor that is being drawn.
[[nodiscard]] inline CVxOpeningColors GetOpeningColors(const CVxFloor& floor)
{
    return {floor.FloorAppear.Main.Color, floor.WallsColor, floor.WallsContour};
}
