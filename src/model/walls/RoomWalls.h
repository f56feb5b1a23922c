#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/ini/ReadIniClient.h"
#include "model/walls/Wall.h"
#include "model/walls/WallHole.h"

#include <vector>

class CVxIniWriter;
class CVxRoom;
class CVxWallSearch;

/// The walls and floor openings of one storey, and the appearances that the sides of its walls refer to.
/// No edit updates the joins: call UpdateCorners before the walls are drawn or rooms are traced.
class CVxRoomWalls : public IVxReadIniClient {
public:
    /// What GetCommonThickness and GetCommonHeight answer when the walls differ.
    static constexpr double kDiffering = -1;

    [[nodiscard]] int WallCount() const { return static_cast<int>(Walls.size()); }
    [[nodiscard]] bool HasWall(int index) const { return index >= 0 && index < WallCount(); }

    void Write(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    /// The index of an equal entry, which is appended when there is none.
    int AddAppearance(const CVxAppearance& appearance);
    /// Null for an index outside the table, which stands for the floor's exterior wall appearance.
    [[nodiscard]] const CVxAppearance* GetAppearance(int index) const;
    /// Drops the entries that no side uses and renumbers the sides.
    void PruneAppearances();

    /// Replaces the walls by four that enclose the clear area from (0, 0) to (width, depth).
    void SetRectangle(double width, double depth, double thickness, double height);
    CVxWall& AddWall(int* index = nullptr);
    /// The first part keeps the index, the second becomes the last wall. They meet at `cut` when it is given.
    void SplitWall(int index, double t, const CVxPoint* cut = nullptr);
    void RemoveWall(int index);
    /// Recomputes the joins and outlines of all walls.
    void UpdateCorners();

    void SetAllThickness(double thickness);
    void SetAllHeights(double height);
    void ReplaceFillStyle(EVxWallFillStyle oldStyle, EVxWallFillStyle newStyle);
    /// 0 without walls.
    [[nodiscard]] double GetCommonThickness() const;
    /// 0 without walls.
    [[nodiscard]] double GetCommonHeight() const;
    [[nodiscard]] EVxWallFillStyle GetMostCommonFillStyle() const;
    /// -1 without walls.
    [[nodiscard]] double GetMaxHeight() const;
    /// Of the walls' lines. Without walls the answer is false and `bounds` stays.
    bool GetBounds(CVxRect& bounds) const;

    // Searches; -1 when nothing is found.
    [[nodiscard]] int FindWallAt(double x, double y, double scale) const;
    [[nodiscard]] int FindHoleAt(double x, double y, double scale) const;
    /// Of equally near walls, one that runs at `angle` is preferred.
    int FindNearestWall(double x, double y, double& t, double angle) const;
    /// Like FindNearestWall; between walls in one line the part's second point decides. A search made for these
    /// walls gives the same answer sooner.
    int FindWallForPart(double x1, double y1, double& t, double angle, double x2, double y2,
                        const CVxWallSearch* search = nullptr) const;

    [[nodiscard]] CVxPolygonList GetHoleOutlines() const;
    /// Gives the walls along one straight side of a room the same RoomNumber, so that a door can cut all of them.
    void AssignRoomNumbers(const std::vector<CVxRoom>& rooms);

    /// Defined with the scene writer.
    void WriteVrml(CVxVrmlContext& context, const CVxFloor& floor, bool extendDown, bool raiseTallest, double depth,
                   double raise) const;

    std::vector<CVxWall> Walls;
    std::vector<CVxWallHole> Holes;
    std::vector<CVxAppearance> Appearances;
    bool IsDefaultRectangle = false; ///< The walls are still those of SetRectangle.
    int DefaultHeight = 0;           ///< For walls read without a height; the floor sets it before reading.
    double DefaultThickness = 0;     ///< For walls read without a thickness; SetRectangle sets it.
};
