#pragma once

#include "engine/vrml/VrmlLoader.h"

class SoNode;

/// A geometry node rebuilt for Coin from those of its fields that are sound. It always counts as counter-clockwise.
struct CVxCoinGeometry {
    SoNode* Node = nullptr; ///< Not referenced yet; null when there is nothing to draw.
    bool HasColors = false;
    bool HasNormals = false;
    size_t MostTriangles = 0; ///< Of the faces as they are given; 0 for a shape whose own bounds keep it small.
};

CVxCoinGeometry MakeCoinGeometry(const CVxVrmlNode& geometry, CVxVrmlLoader& loader, CVxWarnings& warnings);
