#include "draw/DrawScopes.h"
#include "draw/RoomDrawings.h"
#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/Swatches.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallSideAppearances.h"

#include <algorithm>

namespace {

constexpr uint32_t kEdgeColor = 0x505050;
constexpr int kSpareSpace = 20;

/// One edge of the record, unrolled.
struct Piece {
    int edge;
    const CVxWall* wall;
    CVxCorners corners; ///< Bottom left, bottom right, top right, top left.
    bool reachesCeiling;

    [[nodiscard]] CVxIntCorners Pixels() const { return ToIntCorners(corners); }
};

/// The point of a door or window that lies where its opening starts along the wall.
[[nodiscard]] CVxPoint GetOpeningStart(const CVxPart& part)
{
    const int turn = part.GetWallSideCode();
    if (part.Type == EVxPartType::Door)
        return part.ComputeCorners()[turn == 180 ? 2 : turn == 270 ? 0 : 3];
    return turn == 0 ? CVxPoint(part.PosX, part.PosY) : part.ComputeCorners()[2];
}

class Elevation {
public:
    Elevation(CVxDC& dc, const CVxProject& project, const CVxRoom& room, QSize area)
        : m_dc(dc), m_project(project), m_walls(project.GetCurrentFloor().Walls), m_room(room), m_area(area)
    {
        const double perimeter = room.Outline.GetLength(false);
        const double height = m_walls.GetMaxHeight();
        if (!(perimeter > 0 && height > 0) || room.Outline.GetVertexCount() < room.EdgeCount())
            return;
        m_scale = std::min(
            {(area.width() - kSpareSpace) / perimeter, (area.height() - kSpareSpace) / height, project.BaseZoom});
        m_top = ClampToInt((area.height() - height * m_scale) / 2);
        if (m_scale > 0)
            LayOut(std::trunc((area.width() - perimeter * m_scale) / 2), height);
    }

    [[nodiscard]] const std::vector<Piece>& GetPieces() const { return m_pieces; }

    void DrawWalls() const
    {
        for (const Piece& piece : m_pieces) {
            if (piece.wall->Visible)
                DrawSurface(piece);
            DrawEdges(piece, &piece == &m_pieces.front() ? nullptr : &piece - 1);
        }
    }

    void DrawOpenings(bool opaque) const
    {
        for (const CVxPart& part : m_project.GetCurrentFloor().Parts) {
            if (!part.Used || !part.SnapsToWall || !m_walls.HasWall(part.GetWallPosition()))
                continue;
            for (const Piece& piece : m_pieces) {
                if (const std::optional<double> offset = FindOnPiece(part, piece))
                    DrawOpening(part, piece.corners[0] + CVxPoint(*offset, -part.PosZ - part.ZHeight) * m_scale,
                                opaque);
            }
        }
    }

    void Highlight(int side) const
    {
        const CVxPenScope pen(m_dc, EVxPenStyle::Solid, 3, kRoomHighlightColor);
        std::optional<CVxIntCorners> previous;
        for (const Piece& piece : m_pieces) {
            if (SideOf(piece) != side)
                continue;
            const CVxIntCorners corners = piece.Pixels();
            m_dc.DrawLinePt(corners[0], corners[1]);
            m_dc.DrawLinePt(corners[2], corners[3]);
            if (!previous || corners[3] != (*previous)[2])
                m_dc.DrawLinePt(corners[3], previous ? (*previous)[2] : corners[0]);
            previous = corners;
        }
        if (previous)
            m_dc.DrawLinePt((*previous)[1], (*previous)[2]);
    }

private:
    [[nodiscard]] int SideOf(const Piece& piece) const { return m_room.RunNumbers[piece.edge]; }
    [[nodiscard]] CVxPoint FacePoint(int edge) const { return m_room.Outline.vertices[edge % m_room.EdgeCount()]; }
    [[nodiscard]] CVxPoint Corner(int edge) const { return m_room.Corners[edge % m_room.EdgeCount()]->Point; }

    void LayOut(double x, double ceiling)
    {
        const double base = m_area.height() - m_top;
        for (int edge = 0; edge < m_room.EdgeCount() && m_walls.HasWall(m_room.WallIndices[edge]); ++edge) {
            const CVxWall& wall = m_walls.Walls[m_room.WallIndices[edge]];
            const auto heightAt = [&](const CVxPoint& point) {
                return wall.Visible ? wall.HeightAt(point.x, point.y) : 0;
            };
            const double leftHeight = heightAt(Corner(edge));
            const double right = x + m_scale * FacePoint(edge).DistanceTo(FacePoint(edge + 1));
            const CVxCorners corners{{{x, base},
                                      {right, base},
                                      {right, base - m_scale * heightAt(Corner(edge + 1))},
                                      {x, base - m_scale * leftHeight}}};
            const bool level = NearestInt(corners[2].y) == NearestInt(corners[3].y);
            m_pieces.push_back({edge, &wall, corners, level && IsNearZero(leftHeight - ceiling)});
            x = right;
        }
    }

    void Fill(const CVxAppearance& appearance, const CVxIntCorners& corners) const
    {
        const CVxPenScope noPen(m_dc, EVxPenStyle::None, 0, kEdgeColor);
        const CVxBrushScope color(m_dc, appearance.Main.Color);
        const CVxTextureScope texture(m_dc, appearance, m_scale, 0, {0, m_top});
        m_dc.Polygon(corners.data(), corners.size());
    }

    /// From the floor or ceiling edge between `start` and `end` to the level `inner`.
    void DrawMolding(const CVxMoldingDef& molding, CVxIntPoint start, CVxIntPoint end, double inner) const
    {
        const int y = NearestInt(inner);
        Fill(molding.Appear, {start, end, {end.x, y}, {start.x, y}});
        const CVxPenScope pen(m_dc, kEdgeColor);
        m_dc.DrawLine(start.x, y, end.x, y);
    }

    void DrawSurface(const Piece& piece) const
    {
        const CVxIntCorners corners = piece.Pixels();
        const CVxAppearance* own = GetRoomWallSideAppearance(m_walls, m_room, piece.edge);
        Fill(own ? *own : m_room.WallsAppear, corners);
        if (const CVxMoldingDef& base = m_room.BaseMold; base.On)
            DrawMolding(base, corners[0], corners[1], piece.corners[1].y - m_scale * base.Height);
        if (const CVxMoldingDef& crown = m_room.CrownMold; crown.On && piece.reachesCeiling)
            DrawMolding(crown, corners[2], corners[3], piece.corners[2].y + m_scale * crown.Height);
    }

    /// Only a step in height parts two pieces of one side.
    void DrawEdges(const Piece& piece, const Piece* previous) const
    {
        const auto [bottomLeft, bottomRight, topRight, topLeft] = piece.Pixels();
        const CVxIntPoint previousTop = previous ? previous->Pixels()[2] : topLeft;
        const CVxPenScope pen(m_dc, kEdgeColor);
        m_dc.DrawLinePt(bottomLeft, bottomRight);
        m_dc.DrawLinePt(topRight, topLeft);
        if (!previous || SideOf(*previous) != SideOf(piece))
            m_dc.DrawLinePt(bottomLeft, previousTop.y < topLeft.y ? previousTop : topLeft);
        else if (previousTop.y != topLeft.y)
            m_dc.DrawLinePt(previousTop, topLeft);
        if (&piece == &m_pieces.back())
            m_dc.DrawLinePt(bottomRight, topRight);
    }

    /// How far from the piece's left end the part begins; none when it is not on that piece.
    [[nodiscard]] std::optional<double> FindOnPiece(const CVxPart& part, const Piece& piece) const
    {
        if (m_walls.Walls[part.GetWallPosition()].RoomNumber != piece.wall->RoomNumber)
            return std::nullopt;

        const CVxPoint start = FacePoint(piece.edge);
        const CVxPoint end = FacePoint(piece.edge + 1);
        const CVxPoint reference = GetOpeningStart(part);
        double share = 0;
        const CVxPoint foot = ProjectPointOnLine(start, end, reference.x, reference.y, &share);

        const CVxPoint direction = Corner(piece.edge + 1) - Corner(piece.edge);
        const bool againstWall = direction.x < 0 || (direction.x == 0 && direction.y < 0);
        const double length = start.DistanceTo(end);
        const double offset = share * length - (againstWall ? part.Width : 0);
        if (offset - length > kGeometryTolerance || foot.DistanceTo(end) - length > kGeometryTolerance)
            return std::nullopt;
        return offset;
    }

    void DrawOpening(const CVxPart& part, const CVxPoint& topLeft, bool opaque) const
    {
        if (part.LibObjID != LibObj::kWallOpening) {
            part.DrawElevation(m_dc, m_project.Unit, NearestInt(topLeft.x), NearestInt(topLeft.y), m_scale, false);
            return;
        }
        const CVxPoint size(m_scale * part.Width, m_scale * part.ZHeight + 1);
        const CVxIntRect rect = CVxRect(topLeft, topLeft + size).GetIntRect();
        if (!opaque)
            DrawShadedPanel(m_dc, m_area.width(), m_area.height(), &rect, false, true);
        const CVxPenScope pen(m_dc, kEdgeColor);
        const CVxBrushScope brush(m_dc, opaque ? EVxBrushStyle::Solid : EVxBrushStyle::None);
        m_dc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
    }

    CVxDC& m_dc;
    const CVxProject& m_project;
    const CVxRoomWalls& m_walls;
    const CVxRoom& m_room;
    const QSize m_area;
    double m_scale = 0;
    int m_top = 0;
    std::vector<Piece> m_pieces;
};

} // namespace

void DrawRoomElevation(CVxDC& dc, const CVxProject& project, const CVxRoomModel& rooms, int record, int highlightedSide,
                       int width, int height, CVxPolygonList& pieces, bool opaqueOpenings)
{
    pieces.clear();
    const CVxRoom* room = FindRoomRecord(rooms, record);
    if (!room)
        return;

    const Elevation elevation(dc, project, *room, {width, height});
    for (const Piece& piece : elevation.GetPieces())
        pieces.emplace_back(std::vector(piece.corners.begin(), piece.corners.end()));
    elevation.DrawWalls();
    elevation.DrawOpenings(opaqueOpenings);
    if (highlightedSide != -1)
        elevation.Highlight(highlightedSide);
}
