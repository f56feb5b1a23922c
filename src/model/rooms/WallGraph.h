#pragma once

#include "foundation/geometry/Point.h"

#include <vector>

class CVxWallVertex;

/// A room walk keeps the room on its right; an outline walk keeps the outside on its left.
enum class EVxWalk { Room = 0, Outline = 1 };

/// The piece of a wall between two vertices. Tracing walks each of its sides once.
class CVxWallEdge {
public:
    /// Whether such a walk has already left `vertex` along this edge; without a vertex, whether both sides are used.
    [[nodiscard]] bool IsSideUsed(const CVxWallVertex* vertex, EVxWalk walk) const;
    /// Uses up the side of such a walk and returns the other end.
    CVxWallVertex* WalkFrom(const CVxWallVertex* vertex, EVxWalk walk);
    [[nodiscard]] CVxWallVertex* OtherEnd(const CVxWallVertex* vertex) const
    {
        return vertex == VertexA ? VertexB : VertexA;
    }

    CVxWallVertex* VertexA = nullptr; ///< Towards the wall's From.
    CVxWallVertex* VertexB = nullptr;
    double Angle = 0; ///< Of the wall.
    int WallIndex = -1;
    bool Side1Free = true; ///< To the right of A to B.
    bool Side2Free = true;
};

/// A point where walls end or meet.
class CVxWallVertex {
public:
    static constexpr int kNoComponent = -1;

    CVxWallVertex() = default;
    explicit CVxWallVertex(const CVxPoint& point) : Point(point) {}

    [[nodiscard]] int EdgeCount() const { return static_cast<int>(Edges.size()); }
    /// `angle` is the direction in which the edge leaves the vertex.
    void AddEdge(CVxWallEdge* edge, double angle);
    /// The edge on which a walk goes on after arriving on `edge`: that same edge at a dead end, null when none is left.
    [[nodiscard]] CVxWallEdge* FindNextEdge(const CVxWallEdge* edge, EVxWalk walk, bool skipUsed) const;

    CVxPoint Point;
    std::vector<CVxWallEdge*> Edges; ///< Ascending by direction; the room model owns them.
    std::vector<double> Angles;      ///< The direction of each edge in whole degrees, 0 to 359.
    int Component = kNoComponent;    ///< Equal within a connected group of walls.

private:
    /// What Angles cuts off. Edges that leave within one degree of each other still turn in their true order, or a
    /// walk would turn onto the wrong one and the rooms between them would be lost.
    std::vector<double> m_angleFractions;
};
