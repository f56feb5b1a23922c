#pragma once

#include "foundation/geometry/Bezier.h"
#include "foundation/geometry/Rect.h"

#include <vector>

class CVxString;

/// The turning direction that a polygon's maker declares. It is stored, never checked against the vertices.
enum class EVxOrientation { Unspecified = 0, Hole = 1, Outline = 2 };

/// A closed polygon or an open polyline in which any edge may be a cubic curve. Edge i runs from vertex i to the next.
///
/// Whether it is open is not stored: operations either take `open` or treat it as closed. The former honour the
/// curved flags when there is at least one for each edge, the latter when there is exactly one for each vertex.
class CVxPolygon {
public:
    std::vector<CVxPoint> vertices;
    std::vector<bool> curvedFlags;
    /// A pair for each curved edge, in edge order. Curved edges beyond the stored pairs get computed ones.
    std::vector<CVxPoint> controlPoints;
    EVxOrientation orientation = EVxOrientation::Unspecified;
    /// The caller's own numbers, carried into the pieces of a difference. They count when there is one for each vertex.
    std::vector<int> vertexTags;
    /// The caller's own number, carried into the pieces of a difference.
    int reference = -1;

    CVxPolygon() = default;
    explicit CVxPolygon(std::vector<CVxPoint> points, EVxOrientation orientation = EVxOrientation::Unspecified)
        : vertices(std::move(points)), orientation(orientation)
    {}

    [[nodiscard]] int GetVertexCount() const { return static_cast<int>(vertices.size()); }
    [[nodiscard]] int GetEdgeCount(bool open) const
    {
        return open && !vertices.empty() ? GetVertexCount() - 1 : GetVertexCount();
    }
    [[nodiscard]] bool IsEmpty() const { return vertices.empty(); }

    /// Keeps the reference.
    void Clear();
    void Offset(double dx, double dy);
    void Scale(double sx, double sy);
    /// Turns about the centre of the bounds, or else about the origin.
    void Rotate(double degrees, bool aboutCentre);
    /// Flips within the bounds (x when `horizontally`) and swaps the orientation. Does nothing without an area.
    void Mirror(bool horizontally);
    /// Walks the same outline the other way: the last vertex comes first, and curves and tags follow their edges and
    /// vertices. The orientation is left to the caller.
    void Reverse(bool open = false);
    /// Drops the edges without length. True when more than two vertices remain.
    bool RemoveDuplicateVertices();
    /// Appends the curved flag and the stored pair of an edge of `other`, if that has a flag for each vertex.
    void AppendEdgeCurveFrom(const CVxPolygon& other, int edge);
    /// Stores the pairs that were so far computed, so that the curves keep their shape when the edges are rearranged.
    void StoreControlPoints(bool open);

    /// Whether the curved flags count for the operations that take no `open`.
    [[nodiscard]] bool HasFlagPerVertex() const { return curvedFlags.size() == vertices.size(); }
    /// False when there are too few flags for them to count.
    [[nodiscard]] bool IsEdgeCurved(int edge, bool open) const;
    /// Where the edge's pair is, or would be, in `controlPoints`; 0 for a straight edge.
    [[nodiscard]] int GetControlPointIndex(int edge, bool open) const;
    /// The curve of a curved edge. Takes the stored pair at `pairIndex` and advances that, or computes a pair when
    /// there is none. Start at 0 to walk the curved edges in order, or at GetControlPointIndex() for a single one.
    CVxBezier GetEdgeBezier(int edge, int& pairIndex, bool open) const;
    /// -1, and `invalid` set, when the vertex has no tag.
    [[nodiscard]] int GetVertexTag(int vertex, bool* invalid = nullptr) const;

    /// The length of the outline after scaling it by `sx` and `sy`.
    [[nodiscard]] double GetLength(bool open, double sx = 1, double sy = 1) const;
    [[nodiscard]] double GetEdgeLength(int edge) const;
    /// The first vertex when there is no such edge.
    [[nodiscard]] CVxPoint GetPointOnEdge(int edge, double t, bool open) const;
    /// `negative` tells whether the vertices run anticlockwise on the screen.
    double GetArea(bool* negative = nullptr) const;
    /// Only approximate with curved edges; (0, 0) without an area.
    [[nodiscard]] CVxPoint GetCentroid() const;
    /// An inverted rectangle when there are no vertices.
    [[nodiscard]] CVxRect GetBounds() const;

    [[nodiscard]] bool HasVertexAt(const CVxPoint& point) const;
    /// A point on the outline is inside on a right-hand side and outside on a left-hand one.
    [[nodiscard]] bool ContainsPoint(const CVxPoint& point) const;
    [[nodiscard]] bool HitTest(const CVxPoint& point) const { return HasVertexAt(point) || ContainsPoint(point); }
    /// Finds the nearest edge that passes `point` within `tolerance`, its ends not counted; `edge` is -1 without one.
    bool FindEdgeAt(const CVxPoint& point, double tolerance, int& edge, bool open) const;

    /// One line such as "3|0|0;0;0;|10;0;0;|10;5.5;0;|". Tags and reference are not stored.
    [[nodiscard]] CVxString ToText() const;
    /// Appends what the text holds. False when that is no vertex.
    bool FromText(const CVxString& text);
    /// Writes the vertices to the trace log as an SVG document, for debugging.
    void DumpSvg() const;
};

using CVxPolygonList = std::vector<CVxPolygon>;
