#pragma once

#include <QFlags>

/// Handed unchanged through plan painting, page rendering and the drawing of parts.
enum class EVxDrawFlag {
    Captions = 1,
    OutlineOnly = 2,
    Markers = 4, ///< Link and sound clip markers.
    Handles = 8,
    Textures = 0x10,
    Grid = 0x20,
    GridLabels = 0x40,
    BlackAndWhite = 0x80,
    NoText = 0x100,
    NoBackground = 0x200,
};
Q_DECLARE_FLAGS(EVxDrawFlags, EVxDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxDrawFlags)
