#pragma once

#include "foundation/text/Units.h"
#include "model/rooms/Room.h"

#include <memory>
#include <vector>

class CVxPointIndex;

/// The rooms of one floor. They are not stored, but traced as the faces of the graph that its walls form.
class CVxRoomModel {
public:
    /// For Rebuild: the mouldings get no default size.
    static constexpr EVxUnit kNoUnit = static_cast<EVxUnit>(-1);

    /// The walls' outlines must be up to date. Rooms without a definition get mouldings of the unit's default size.
    void Rebuild(const CVxFloor& floor, EVxUnit unit = kNoUnit);
    void Clear();
    /// Follows walls that have moved, without tracing again.
    void UpdateGeometry(const CVxFloor& floor);

    [[nodiscard]] CVxWallVertex* FindVertexAt(double x, double y) const;
    /// In either direction.
    [[nodiscard]] CVxWallEdge* FindEdge(const CVxWallVertex* a, const CVxWallVertex* b) const;

    // These move the graph like the walls, so that the room definitions made from it still fit afterwards.
    // `shift` then brings the smallest x and y to 0.
    void Offset(double dx, double dy);
    /// With `scaleTextures`, as a change of unit asks, the tiles of every surface and moulding keep their size.
    void Scale(double sx, double sy, double sz, bool scaleTextures);
    void Rotate(int degrees, bool shift = false);
    void Mirror(bool vertical, bool shift = false);

    /// The index of the smallest room around the point, or -1.
    [[nodiscard]] int FindRoomAt(const CVxPoint& point) const;
    /// The shortest edge of a room's outline along the wall; `first` is its end nearer to `reference`.
    bool GetWallInnerSegment(int wallIndex, const CVxPoint& reference, CVxPoint& first, CVxPoint& second) const;
    [[nodiscard]] double GetTotalRoomArea() const;
    [[nodiscard]] double GetTotalOuterArea() const;

    [[nodiscard]] bool HasTexturedFloor() const;
    /// False, with `appearance` left alone, when the records differ or there are none.
    bool GetCommonAppearance(CVxAppearance& appearance, EVxRoomSurface surface) const;
    /// The sides of the floor's walls follow. Returns the number of records looked at.
    int ReplaceAppearance(CVxFloor& floor, const CVxAppearance& newAppearance, const CVxAppearance& oldAppearance,
                          EVxRoomSurface surface);

    /// Draws the floors of the rooms.
    void Draw(CVxDC& dc, double originX, double originY, double scale, EVxDrawFlags flags) const;
    /// Defined with the scene writer.
    void WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, const CVxRoomWalls* wallsAbove) const;

    /// Visits the rooms, then the outer outlines.
    template <typename Visit>
    void ForEachRecord(Visit visit)
    {
        for (CVxRoom& room : Rooms)
            visit(room);
        for (CVxRoom& outline : Outlines)
            visit(outline);
    }

    std::vector<CVxRoom> Rooms;
    std::vector<CVxRoom> Outlines; ///< One per connected group of walls.
    std::vector<std::unique_ptr<CVxWallVertex>> Vertices;
    std::vector<std::unique_ptr<CVxWallEdge>> Edges;
    int ComponentCount = 0;

private:
    class CGraphIndex;

    void BuildGraph(const CVxRoomWalls& walls);
    CVxWallVertex* GetOrAddVertex(const CVxPoint& point, CVxPointIndex& known);
    void SplitEdgesAtCrossings(CGraphIndex& index);
    bool SplitEdge(CVxWallEdge& edge, const CVxPoint& point, CGraphIndex& index);
    void NumberComponents();
    void TraceRooms(const CVxFloor& floor, EVxUnit unit);
    void ApplyDefinitions(const CVxFloorPlanDef& definitions);
    void ApplyFloorOpenings(const CVxRoomWalls& walls);
    void ShiftToOrigin();
};
