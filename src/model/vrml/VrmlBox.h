#pragma once

#include "foundation/text/String.h"

#include <QFlags>

enum class EVxBoxFace {
    Bottom = 1,   ///< y = y0
    Top = 2,      ///< y = y1
    Front = 4,    ///< z = z1
    Back = 8,     ///< z = z0
    Left = 0x10,  ///< x = x0
    Right = 0x20, ///< x = x1
    All = 0x3F,
};
Q_DECLARE_FLAGS(EVxBoxFaces, EVxBoxFace)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxBoxFaces)

/// An upright box as a Shape node with the chosen faces. Its texture coordinates are its extents, y times `fy` and z
/// times `fz`.
[[nodiscard]] CVxStringA MakeVrmlBoxShape(double x0, double x1, double y0, double y1, double z0, double z1,
                                          EVxBoxFaces faces, double fy, double fz, const CVxStringA& appearanceField);

/// The field "texCoord" of such a box: `width` and `depth` span its top, `height` and `sideDepth` its sides.
[[nodiscard]] CVxStringA MakeVrmlBoxTexCoords(double width, double depth, double height, double sideDepth);
