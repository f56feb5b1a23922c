#pragma once

#include "foundation/geometry/Polygon.h"

/// The pieces of `subject` outside `clip`. The two must turn opposite ways; that is not checked.
///
/// Cut pieces have straight edges, and the tag -1 at vertices that come from `clip`. A clip that lies wholly inside
/// becomes a hole, joined to the outline by a bridge without width.
[[nodiscard]] CVxPolygonList PolygonDifference(const CVxPolygon& subject, const CVxPolygon& clip);

/// Subtracts `clip` from every polygon of the list.
[[nodiscard]] CVxPolygonList ClipPolygonList(const CVxPolygonList& subjects, const CVxPolygon& clip);

/// Subtracts all `clips` in turn, after sorting them in place by their first vertex: by x, then by y.
[[nodiscard]] CVxPolygonList ClipPolygonListByAll(const CVxPolygonList& subjects, CVxPolygonList& clips);
