#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/String.h"

class CVxAppDoc;

/// "A" for 0, "Z" for 25, "AA" for 26 and so on.
[[nodiscard]] CVxString GetGridColumnName(int column);

/// The name of the grid cell at a plan point, such as "B3". Cells count from the first grid line on the canvas, as
/// their labels do. Empty without a grid, and for a point more than a cell before that line.
[[nodiscard]] CVxString FormatGridReference(const CVxAppDoc& doc, const CVxPoint3D& point);

/// The plan position of the first grid line at or inside an edge of the canvas that lies `space` before the plan.
[[nodiscard]] double GetFirstGridLine(double space, double gridSize);
