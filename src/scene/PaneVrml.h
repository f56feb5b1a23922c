#pragma once

#include "foundation/text/String.h"

#include <vector>

class CVxPaneLayoutTable;
class CVxPart;
class CVxVrmlContext;

/// The lowest corner of a box and its size, along the scene's axes.
struct CVxVrmlBox {
    double X, Y, Z;
    double SizeX, SizeY, SizeZ;
};

using CVxVrmlBoxList = std::vector<CVxVrmlBox>;

void AddVrmlBox(CVxVrmlBoxList& boxes, double x, double y, double z, double sizeX, double sizeY, double sizeZ);
/// One Shape for all the boxes; empty when there are none.
[[nodiscard]] CVxStringA MakeVrmlBoxesShape(const CVxVrmlBoxList& boxes, const CVxStringA& appearanceField);

/// The glass, frame and bars of a window, in the unit cube.
[[nodiscard]] CVxStringA MakeWindowPanesVrml(const CVxPaneLayoutTable& table, const CVxVrmlContext& context,
                                             const CVxPart& part, const CVxStringA& appearanceField);
/// The glass, leaf and bars of a door, in the unit cube.
[[nodiscard]] CVxStringA MakeDoorPanesVrml(const CVxPaneLayoutTable& table, const CVxVrmlContext& context,
                                           const CVxPart& part, const CVxStringA& appearanceField);
