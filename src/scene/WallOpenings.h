#pragma once

#include "foundation/geometry/Rect.h"

#include <vector>

class CVxFloor;
class CVxPart;
class CVxVrmlContext;
class CVxWall;

struct CVxWallOpening {
    const CVxPart* Part = nullptr;
    CVxRect Place; ///< As CVxPart::GetWallOpening gives it.
};

/// Notes in the context which parts sit in the floor's walls, so that no wall has to ask all the others.
void IndexWallParts(CVxVrmlContext& context, const CVxFloor& floor);

/// The openings of a wall of the floor that was indexed last, in the order of its parts.
[[nodiscard]] std::vector<CVxWallOpening> FindWallOpenings(const CVxVrmlContext& context, const CVxFloor& floor,
                                                           int wallIndex);

/// How far along a curved wall one of its pieces starts; openings are measured the same way.
[[nodiscard]] double GetPieceStart(const CVxWall& wall, int piece);
