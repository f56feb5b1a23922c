#include "model/floor/Floor.h"

#include "foundation/system/Options.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/walls/WallSearch.h"

#include <atomic>
#include <utility>

namespace {

constexpr uint32_t kDefaultWallsContour = 0x404040;

} // namespace

CVxFloor::CVxFloor()
{
    RenewIdentity();
    Reset();
}

void CVxFloor::RenewIdentity()
{
    static std::atomic<uint64_t> lastIdentity = 0;
    m_identity = ++lastIdentity;
}

void CVxFloor::Reset(const CVxProject* project)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    WallsColor = options.DefWallColor;
    WallsContour = kDefaultWallsContour;
    FloorAppear.Reset();
    FloorAppear.FromString(options.FloorAppear);
    CeilingAppear.Reset();
    Walls3DAppear = WallExtAppear = CVxAppearance(kColorWhite);
    SetUnitDefaults(1);
    if (project)
        project->CopyFloorDefaults(*this);

    PrintArea = {};
    PrintAreaOn = false;
    BkgScan.Empty();
    BkgScanRect = {};

    Parts.clear();
    Walls.SetRectangle(project ? project->Width : CVxProject::kDefaultWidth,
                       project ? project->Height : CVxProject::kDefaultHeight, WallThickness, WallZHeight);
    Walls.Holes.clear();
    Walls.Appearances.clear();
    Layers.Reset();
    FloorPlanDef.Rooms.clear();
    LocalCoords.Items.clear();
    Annotations.Clear();
}

void CVxFloor::SetUnitDefaults(double baseZoom)
{
    WallThickness = kDefaultWallThickness / baseZoom;
    WallZHeight = kDefaultWallHeight / baseZoom;
    FloorThickness = kDefaultFloorThickness / baseZoom;
}

int CVxFloor::AddPart(CVxPart part, int searchFrom)
{
    int index = 0;
    part.Used = true;
    Parts.NewPart(&index, false, searchFrom) = std::move(part);
    return index;
}

const CVxPart* CVxFloor::FindPartAt(double x, double y, bool asRectangles, bool onlyShownIn3D, double tolerance) const
{
    for (const CVxPart& part : Parts) {
        if (part.Used && (!onlyShownIn3D || Layers.IsVisibleIn3D(part.Layer)) &&
            part.HitTest(x, y, 1, asRectangles, tolerance))
            return &part;
    }
    return nullptr;
}

CVxPart* CVxFloor::FindPartAt(double x, double y, bool asRectangles, bool onlyShownIn3D, double tolerance)
{
    return const_cast<CVxPart*>(std::as_const(*this).FindPartAt(x, y, asRectangles, onlyShownIn3D, tolerance));
}

void CVxFloor::InvalidateCorners()
{
    for (CVxPart& part : Parts)
        part.InvalidateCorners();
}

void CVxFloor::UpdateWallSnapping(const CVxRoomModel* rooms)
{
    CVxRoomModel traced;
    if (!rooms) {
        traced.Rebuild(*this);
        rooms = &traced;
    }
    Walls.AssignRoomNumbers(rooms->Rooms);
    const CVxWallSearch search(Walls);
    for (CVxPart& part : Parts) {
        if (part.Used)
            part.SnapToWall(Walls, part.PosX, part.PosY, false, false, &search);
    }
}

double CVxFloor::GetMaxHeight() const
{
    double height = Walls.GetMaxHeight();
    for (const CVxPart& part : Parts) {
        if (part.IsOfKind(EVxPartKind::ShownIn3D))
            height = std::max(height, part.PosZ + part.ZHeight);
    }
    return height;
}
