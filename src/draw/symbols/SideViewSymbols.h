#pragma once

#include "foundation/geometry/Point.h"
#include "model/parts/PartCodes.h"

class CVxDC;
class CVxPart;

/// The number of the picture that shows a built-in library object from one of its own sides; 0 when there is none.
/// Any id and side may be asked for. The table and its index are constants, so they need no setting up.
[[nodiscard]] int GetSideViewCode(int libObjId, EVxViewSide side);

/// Draws that picture with the selected pen and brush; false when there is none.
///
/// `corners` come in the order bottom right, bottom left, top left, top right. When there is a picture they are left
/// upright, starting at the top left. With `sideCoordinates` the part is as tall as its `Height`, not its `ZHeight`.
bool DrawSideViewSymbol(const CVxPart& part, CVxDC& dc, int libObjId, EVxViewSide side, CVxIntCorners& corners,
                        bool useFrontColor, bool sideCoordinates);
