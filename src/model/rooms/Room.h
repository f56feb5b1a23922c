#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/graphics/Appearance.h"
#include "model/floor/FloorPlanDef.h"
#include "model/parts/DrawFlags.h"
#include "model/rooms/WallGraph.h"

#include <vector>

class CVxDC;
class CVxFloor;
class CVxRoomWalls;
class CVxVrmlContext;

/// OuterWalls are the walls of the outer outlines.
enum class EVxRoomSurface { Floor = 0, Ceiling = 1, Walls = 2, OuterWalls = 3 };

enum class EVxRoomPolygon { OppositeOutline = 0, Outline = 1, Floor = 2 };

/// The vertex tags of a room's polygons name the wall of the edge that starts at the vertex.
namespace WallTag {
/// An edge along an invisible wall, or along none.
constexpr int kNone = -1;
[[nodiscard]] constexpr int Make(int wallIndex, int piece = 0)
{
    return piece << 16 | wallIndex;
}
[[nodiscard]] constexpr int WallIndex(int tag)
{
    return tag & 0xFFFF;
}
[[nodiscard]] constexpr int Piece(int tag)
{
    return tag >> 16;
}
} // namespace WallTag

/// A polygon in device pixels.
struct CVxDevicePolygon {
    std::vector<CVxIntPoint> Points;
    std::vector<bool> CurvedFlags;
    std::vector<CVxIntPoint> ControlPoints;
};

/// A traced room, or the outer outline of a connected group of walls. Its corners point into the room model, so a
/// record is valid until that is rebuilt; the user's settings survive in the floor's room definitions.
class CVxRoom {
public:
    /// For BuildCentreLinePolygon.
    static constexpr double kAnyHeight = -1;

    /// Edge k runs from corner k to the next.
    [[nodiscard]] int EdgeCount() const { return static_cast<int>(WallIndices.size()); }
    [[nodiscard]] bool HasWall(int wallIndex) const;
    /// Whether these are, exactly and in this order, two consecutive corners.
    [[nodiscard]] bool HasEdge(const CVxPoint& start, const CVxPoint& end) const;
    [[nodiscard]] bool AllWallsAtMaxHeight(const CVxRoomWalls& walls) const;
    /// Whether every wall of the room is level at that height.
    [[nodiscard]] bool AllWallsLevelAt(const CVxRoomWalls& walls, double height) const;

    CVxAppearance& GetAppearance(EVxRoomSurface surface);
    [[nodiscard]] const CVxAppearance& GetAppearance(EVxRoomSurface surface) const;

    /// Of Outline.
    [[nodiscard]] CVxRect GetBounds() const;
    [[nodiscard]] bool ContainsPoint(const CVxPoint& point) const;
    /// Of the floor when that is in one piece, else of Outline; `bounds` gets those of the same polygon.
    [[nodiscard]] CVxPoint GetCentroid(CVxRect* bounds = nullptr) const;
    [[nodiscard]] double GetFloorArea() const;

    void ApplyDef(const CVxRoomDef& def);
    /// Applies the definition when it is of the same kind and keyed on one of this record's edges.
    bool MatchDef(const CVxRoomDef& def);
    /// False with fewer than two corners.
    bool ToDef(CVxRoomDef& def) const;

    /// The walls' outlines must be up to date.
    void ComputePolygons(const CVxRoomWalls& walls);
    /// Appends to both. `outline` gets one corner per edge; `detailed` follows steps, free ends and curves.
    void BuildFaceOutlines(CVxPolygon& outline, CVxPolygon& detailed, const CVxRoomWalls& walls) const;
    /// Leaves out the walls that stick into the room and, given a height, those that have another one.
    [[nodiscard]] CVxPolygon BuildCentreLinePolygon(const CVxRoomWalls& walls, double reachHeight = kAnyHeight) const;
    void ApplyFloorOpenings(const CVxPolygonList& openings);

    /// `index` chooses among FloorPolygons; empty when there is no such polygon.
    [[nodiscard]] CVxDevicePolygon GetPolygonPoints(double originX, double originY, double scale, EVxRoomPolygon kind,
                                                    int index = 0) const;
    /// Fills the floor and outlines it with the caller's pen.
    void Draw(CVxDC& dc, double originX, double originY, double scale, EVxDrawFlags flags) const;

    /// Defined with the scene writer. A ceiling lies at `height`, the greatest height of the floor's walls, and is
    /// written when all the room's walls reach it.
    void WriteVrml(CVxVrmlContext& context, EVxRoomSurface pass, bool band, double height, const CVxFloor& floor,
                   const CVxRoomWalls* wallsAbove) const;
    /// Defined with the scene writer.
    void WriteVrmlSurface(CVxPolygon polygon, CVxVrmlContext& context, EVxRoomSurface kind, bool band,
                          double height) const;

    // The walk: three lists of equal length.
    std::vector<CVxWallVertex*> Corners;
    std::vector<int> WallIndices;
    std::vector<int> RunNumbers; ///< Equal for consecutive edges that the user sees as one straight wall.
    bool IsOuter = false;

    CVxString Name;
    CVxAppearance FloorAppear;
    CVxAppearance CeilingAppear;
    CVxAppearance WallsAppear;
    int ExtraValue = 0; ///< Stored with the definition and carried unchanged.
    CVxMoldingDef BaseMold;
    CVxMoldingDef CrownMold;

    CVxPolygon Outline;           ///< Along the faces on the traced side, corner k at the start of edge k.
    CVxPolygon OppositeOutline;   ///< The exterior faces in full detail; for a room a copy of Outline.
    CVxPolygonList FloorPolygons; ///< What the floor openings leave of the floor.
};

/// The pieces that the openings leave of a room's polygon, rounded to hundredths.
[[nodiscard]] CVxPolygonList SubtractFloorOpenings(const CVxPolygon& polygon, const CVxPolygonList& openings);
