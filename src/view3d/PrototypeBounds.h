#pragma once

#include "foundation/text/String.h"

/// Measures a VRML prototype in its own units, without a window; an empty name stands for the file's first one.
/// Closes the 3D viewer, because the engine serves one scene at a time. False, with the six values untouched, when
/// the engine is missing or the model does not load; then `triangleBound`, when given, is the most triangles that a
/// model may have if the 3D view leaves this one out for having more, else 0.
[[nodiscard]] bool GetVrmlPrototypeBoundingBox(const CVxString& path, const CVxString& prototype, bool withAppearance,
                                               float& minX, float& maxX, float& minY, float& maxY, float& minZ,
                                               float& maxZ, int* triangleBound = nullptr);
