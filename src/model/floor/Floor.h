#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/ini/ReadIniClient.h"
#include "model/floor/Annotation.h"
#include "model/floor/FloorPlanDef.h"
#include "model/floor/LocalCoordsSet.h"
#include "model/floor/ViewLayers.h"
#include "model/parts/PartSlots.h"
#include "model/walls/RoomWalls.h"

#include <cstdint>

class CVxProject;
class CVxRoomModel;

/// One storey: its objects, walls, layers and room settings. A copy shares nothing with its source.
class CVxFloor : public IVxReadIniClient {
public:
    /// In centimetres.
    static constexpr double kDefaultWallThickness = 10;
    static constexpr double kDefaultWallHeight = 265;
    static constexpr double kDefaultFloorThickness = 30;

    CVxFloor();

    /// Leaves four walls around the project's plan (or around a new project's), and nothing else.
    void Reset(const CVxProject* project = nullptr);
    /// Sets the default sizes for a unit with that base zoom.
    void SetUnitDefaults(double baseZoom);

    /// Tells a storey from the others however they are reordered, for as long as the program runs. Copies keep it,
    /// so a floor of an undo snapshot has the identity of the floor that it was taken from.
    [[nodiscard]] uint64_t GetIdentity() const { return m_identity; }
    /// Makes a copy a storey of its own.
    void RenewIdentity();

    // Objects

    /// The part in that slot; null for a free slot or an index out of range.
    CVxPart* GetUsedPart(int index) { return Parts.GetUsed(index); }
    [[nodiscard]] const CVxPart* GetUsedPart(int index) const { return Parts.GetUsed(index); }
    /// See CVxPartSlots::NewPart.
    CVxPart& NewPart(int* index = nullptr, bool forceAppend = false) { return Parts.NewPart(index, forceAppend); }
    /// Puts the part into the first free slot from searchFrom on, marks it used and returns its index. Whoever adds
    /// many parts passes the previous index.
    int AddPart(CVxPart part, int searchFrom = 0);
    /// The first part in slot order that lies at the plan point, or null. Without a tolerance in plan units, a part
    /// is hit from as far as a handle reaches at zoom 1.
    CVxPart* FindPartAt(double x, double y, bool asRectangles, bool onlyShownIn3D, double tolerance = -1);
    [[nodiscard]] const CVxPart* FindPartAt(double x, double y, bool asRectangles, bool onlyShownIn3D,
                                            double tolerance = -1) const;
    void InvalidateCorners();
    /// Numbers the walls by their rooms and puts doors and windows back onto them. Traces the rooms when given none.
    void UpdateWallSnapping(const CVxRoomModel* rooms = nullptr);
    /// The top of the highest wall or object; -1 when there is neither.
    [[nodiscard]] double GetMaxHeight() const;

    // Layers, with the parts renumbered to match

    /// Changes the slot indexes. Parts of one layer keep their order, and free slots go to the end.
    void SortPartsByLayer();
    void MergeAllLayers();
    void MergeVisibleLayers();
    /// Deletes the layer with its parts; false for the only layer or an index out of range.
    bool RemoveLayer(int index);
    /// Makes b the active layer.
    void SwapLayers(int a, int b);
    void MoveLayer(int from, int to);

    // Transformations about the plan origin. Room definitions follow their walls; the print area stays.

    void Shift(double dx, double dy, double dz);
    /// With contentOnly the default sizes for new walls stay.
    void Scale(double sx, double sy, double sz, bool contentOnly, bool scaleTextures);
    void Rotate(int degrees);
    /// A vertical mirror negates y, a horizontal one x.
    void Mirror(bool vertical);

    // Storage

    /// Reads from the current section up to [EndFloor]. Project-wide sections met on the way go to the project.
    /// Answers whether the text held the floor whole: up to its [EndFloor], or to the text's end in the oldest files.
    bool ReadFromIni(CVxIniFileReader& reader, CVxProject& project);
    /// Not const: the GroupID of every part is set for the file.
    void WriteToIni(CVxIniWriter& writer);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    uint32_t WallsColor = 0;
    uint32_t WallsContour = 0;
    /// For rooms and wall faces without an appearance of their own.
    CVxAppearance FloorAppear;
    CVxAppearance CeilingAppear;
    CVxAppearance Walls3DAppear;
    CVxAppearance WallExtAppear;
    /// For new walls.
    double WallThickness = kDefaultWallThickness;
    double WallZHeight = kDefaultWallHeight;
    double FloorThickness = kDefaultFloorThickness;
    CVxRect PrintArea;
    bool PrintAreaOn = false;
    CVxString BkgScan;   ///< The picture of a floor plan that lies under ours; may be empty.
    CVxRect BkgScanRect; ///< All 0 until the picture is placed.

    CVxPartSlots Parts;
    CVxRoomWalls Walls;
    CVxViewLayers Layers;
    CVxFloorPlanDef FloorPlanDef;
    CVxLocalCoordsSet LocalCoords;
    CVxAnnotation Annotations;

private:
    void ReadFloorSection(CVxIniFileReader& reader, const CVxProject& project);
    void ReadWallsSection(CVxIniFileReader& reader);

    uint64_t m_identity = 0;
};
