#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/String.h"

/// For use between quotation marks.
[[nodiscard]] CVxStringA EscapeVrmlString(const CVxString& text);

/// The scene coordinates "x y z" of a plan point with a height, all in scene units.
[[nodiscard]] CVxStringA FormatVrmlVector(const CVxPoint3D& point);
/// An entry of a point list.
[[nodiscard]] CVxStringA FormatVrmlPoint(const CVxPoint3D& point);
/// An entry of a cross-section.
[[nodiscard]] CVxStringA FormatVrmlPoint2D(const CVxPoint& point);
/// One face of an index list: `count` consecutive indexes.
[[nodiscard]] CVxStringA FormatVrmlFace(int first, int count);
[[nodiscard]] CVxStringA FormatVrmlQuad(int a, int b, int c, int d);

/// The start of a Transform node that puts its children at `position`, turned by the plan angle `degrees`.
[[nodiscard]] CVxStringA OpenVrmlTransform(const CVxPoint3D& position, double degrees);
