#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/String.h"

/// For use between quotation marks.
CVxStringA EscapeVrmlString(const CVxString& text);

/// The scene coordinates "x y z" of a plan point with a height, all in scene units.
CVxStringA FormatVrmlVector(const CVxPoint3D& point);
/// An entry of a point list.
CVxStringA FormatVrmlPoint(const CVxPoint3D& point);
/// An entry of a cross-section.
CVxStringA FormatVrmlPoint2D(const CVxPoint& point);
/// One face of an index list: `count` consecutive indexes.
CVxStringA FormatVrmlFace(int first, int count);
CVxStringA FormatVrmlQuad(int a, int b, int c, int d);

/// The start of a Transform node that puts its children at `position`, turned by the plan angle `degrees`.
CVxStringA OpenVrmlTransform(const CVxPoint3D& position, double degrees);
