#include "SampleBuilder.h"

#include "core/SelectedParts.h"
#include "foundation/graphics/DC.h"
#include "library/TextureLibrary.h"
#include "model/rooms/WallCleanup.h"
#include "model/rooms/WallDimensions.h"
#include "model/rooms/WallSideAppearances.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void Fail(const char* what, const CVxString& name)
{
    std::fprintf(stderr, "vintora-samples: %s: %s\n", what, qUtf8Printable(name.ToQString()));
    std::exit(EXIT_FAILURE);
}

const CVxTextureLibItem* FindTexture(const std::vector<CVxTextureLibPage>& pages, const CVxString& path)
{
    for (const CVxTextureLibPage& page : pages) {
        for (const CVxTextureLibItem& item : page.Items) {
            if (item.Appearance.Main.TexturePath == path)
                return &item;
        }
        if (const CVxTextureLibItem* item = FindTexture(page.SubPages, path))
            return item;
    }
    return nullptr;
}

/// By its caption, or, for the objects that are listed under the name of their type, by that.
int FindLibraryObject(const CVxUserLibrary& library, const char* name)
{
    if (const int index = library.FindObjectByCaption(name); index >= 0)
        return index;
    for (int index = 0; index < library.Parts.GetSlotCount(); ++index) {
        const CVxPart* object = library.Parts.GetUsed(index);
        if (object && object->Caption.IsEmpty() && GetPartTypeDisplayName(object->Type, object->LibObjID) == name)
            return index;
    }
    Fail("no such object in the library", name);
}

} // namespace

CVxSampleBuilder::CVxSampleBuilder(CVxAppDoc& doc) : m_doc(doc)
{
    m_doc.NewProject();
    Floor().Walls.Walls.clear();
    Floor().Walls.IsDefaultRectangle = false;
}

void CVxSampleBuilder::AddFloorAbove(double wallHeight)
{
    const int index = Project().GetCurrentFloorIndex() + 1;
    CVxFloor floor;
    floor.WallZHeight = wallHeight;
    Project().InsertFloor(index, std::move(floor));
    Project().CurrentFloor = index;
    Floor().Walls.Walls.clear();
    Floor().Walls.IsDefaultRectangle = false;
}

void CVxSampleBuilder::AddWall(const CVxPoint& from, const CVxPoint& to, double thickness)
{
    Floor().Walls.AddWall().Set(from.x, from.y, to.x, to.y, EVxWallAlignment::Centre, thickness, Floor().WallZHeight,
                                Floor().WallZHeight);
}

void CVxSampleBuilder::AddOutline(const std::vector<CVxPoint>& corners, double thickness)
{
    for (size_t i = 0; i < corners.size(); ++i)
        AddWall(corners[i], corners[(i + 1) % corners.size()], thickness);
}

void CVxSampleBuilder::FinishWalls()
{
    Floor().Walls.UpdateCorners();
    m_doc.RoomModel.Rebuild(Floor(), Project().Unit);
    SplitWallsAtJunctions(Floor(), m_doc.RoomModel, true);
    SortWalls(Floor(), m_doc.RoomModel, true);
    m_doc.RebuildRooms();
}

void CVxSampleBuilder::DefineRoom(const CVxPoint& inside, const CVxString& name, const CVxAppearance& floor,
                                  const CVxAppearance& walls)
{
    const int index = m_doc.RoomModel.FindRoomAt(inside);
    if (index < 0)
        Fail("no room traced there for", name);
    CVxRoom& room = m_doc.RoomModel.Rooms[index];
    const CVxAppearance previous = room.WallsAppear;
    room.Name = name;
    room.FloorAppear = floor;
    room.WallsAppear = walls;
    ApplyRoomWallAppearance(Floor(), room, previous);
    Floor().FloorPlanDef = CVxFloorPlanDef(m_doc.RoomModel);
}

void CVxSampleBuilder::SetExteriorWalls(const CVxAppearance& appearance)
{
    Floor().WallExtAppear = appearance;
    for (CVxRoom& outline : m_doc.RoomModel.Outlines) {
        const CVxAppearance previous = outline.WallsAppear;
        outline.WallsAppear = appearance;
        ApplyRoomWallAppearance(Floor(), outline, previous);
    }
    Floor().FloorPlanDef = CVxFloorPlanDef(m_doc.RoomModel);
}

CVxAppearance CVxSampleBuilder::Texture(const char* file, uint32_t tint)
{
    const CVxString path = m_doc.AppFolder + "textures/" + file;
    const CVxTextureLibItem* item = FindTexture(CVxTextureLibrary::GetInstance().GetPages(), path);
    if (!item)
        Fail("no such texture in the library", file);
    CVxAppearance appearance = item->Appearance;
    appearance.Main.Color = tint;
    appearance.Main.TexturePath = Project().CopyIntoWorkFolder(path);
    if (const double width = item->GetRepeatWidth(Project().Unit); width > 0) {
        appearance.Tiling = EVxTiling::On;
        appearance.TileWidth = width;
    }
    return appearance;
}

int CVxSampleBuilder::Place(const char* caption, const CVxPoint& centre, double rotation, std::optional<double> posZ)
{
    const int libraryIndex = FindLibraryObject(m_doc.Library, caption);
    CVxPart part;
    m_doc.CopyLibraryObjectToPart(part, libraryIndex);
    part.Used = true;
    part.Selected = false;
    part.PosX = centre.x - part.Width / 2;
    part.PosY = centre.y - part.Height / 2;
    part.InvalidateCorners();
    if (rotation != 0)
        part.SetRotation(rotation);
    if (posZ)
        part.PosZ = *posZ;
    return Floor().AddPart(std::move(part));
}

int CVxSampleBuilder::PlaceAgainst(const char* caption, EVxBackWall wall, double face, double along,
                                   std::optional<double> posZ)
{
    const int libraryIndex = FindLibraryObject(m_doc.Library, caption);
    const double depth = m_doc.Library.Parts[libraryIndex].Height;
    CVxPoint centre;
    switch (wall) {
    case EVxBackWall::Top:
        centre = {along, face + depth / 2};
        break;
    case EVxBackWall::Bottom:
        centre = {along, face - depth / 2};
        break;
    case EVxBackWall::Left:
        centre = {face + depth / 2, along};
        break;
    case EVxBackWall::Right:
        centre = {face - depth / 2, along};
        break;
    }
    return Place(caption, centre, static_cast<double>(wall), posZ);
}

int CVxSampleBuilder::PlaceInWall(const char* caption, const CVxPoint& centre, bool verticalWall,
                                  std::optional<double> width)
{
    const int index = Place(caption, centre, verticalWall ? 90 : 0);
    CVxPart& part = PartAt(index);
    if (width)
        Resize(index, *width, part.Height);
    if (part.Type == EVxPartType::Door) {
        // A door finds its wall by the corner at the far end of its swing: bring that next to the wall's line,
        // on the side it lies on, so that no other wall is nearer.
        const CVxPoint normal = verticalWall ? CVxPoint(1, 0) : CVxPoint(0, 1);
        const double distance = (part.ComputeCorners()[3] - centre).Dot(normal);
        MovePartBy(part, normal * -(distance - std::copysign(1.0, distance)));
    }
    const CVxPoint anchor(part.PosX, part.PosY);
    part.SnapToWall(Floor().Walls, anchor.x, anchor.y);
    if (part.GetWallPosition() < 0)
        Fail("no wall for", caption);
    return index;
}

void CVxSampleBuilder::Resize(int index, double width, double depth, std::optional<double> height)
{
    CVxPart& part = PartAt(index);
    const CVxPoint centre = part.GetBoundingRect().Center();
    const double rotation = part.Rotation;
    part.Rotation = 0;
    part.SetSize(width, depth);
    if (height)
        part.ZHeight = *height;
    part.PosX = centre.x - part.Width / 2;
    part.PosY = centre.y - part.Height / 2;
    part.InvalidateCorners();
    if (rotation != 0)
        part.SetRotation(rotation);
}

void CVxSampleBuilder::AddDimension(const CVxPoint& from, const CVxPoint& to)
{
    CVxPart& line = PartAt(CreateWallDimensionLine(Floor(), kLengthCaption, -1, 0, Project().BaseZoom));
    line.Height = from.DistanceTo(to);
    MovePartTo(line, (from + to) / 2 - CVxPoint(line.Width, line.Height) / 2);
    // Unturned, the line runs down the plan.
    line.SetRotation((to - from).GetAngle() - 180);
}

void CVxSampleBuilder::DimensionOutside(const std::vector<double>& xs, const std::vector<double>& ys)
{
    constexpr double kDistance = 55;
    for (size_t i = 1; i < xs.size(); ++i)
        AddDimension({xs[i - 1], ys.front() - kDistance}, {xs[i], ys.front() - kDistance});
    for (size_t i = 1; i < ys.size(); ++i)
        AddDimension({xs.front() - kDistance, ys[i - 1]}, {xs.front() - kDistance, ys[i]});
    if (xs.size() > 2)
        AddDimension({xs.front(), ys.back() + kDistance}, {xs.back(), ys.back() + kDistance});
    if (ys.size() > 2)
        AddDimension({xs.back() + kDistance, ys.front()}, {xs.back() + kDistance, ys.back()});
    Project().SpaceAround = CVxSpaceAround::Uniform(std::max(Project().SpaceAround.Left, 2 * kDistance));
}

void CVxSampleBuilder::LabelRooms()
{
    m_doc.InsertRoomAreaLabels(EVxUnit::Project);
}

void CVxSampleBuilder::MoveRoomLabel(const CVxString& name, const CVxPoint& centre)
{
    for (CVxPart& label : Floor().Parts) {
        if (label.Used && label.Type == EVxPartType::Label && label.Caption.StartsWith(name + "\r\n")) {
            MovePartTo(label, centre - CVxPoint(label.Width, label.Height) / 2);
            return;
        }
    }
    Fail("no label for", name);
}

void CVxSampleBuilder::AddViewpoint(const CVxString& name, const CVxPoint& position, double heading, int floor,
                                    EVxViewpointMode mode)
{
    // Standing on whatever lies under it would put the eye on a roof that covers an upper floor.
    const bool onSurface = floor == 0;
    Project().Viewpoints.Items.emplace_back(position, heading, 0, onSurface, mode, floor, name);
}

void CVxSampleBuilder::Finish()
{
    // The plan ends where the walls end.
    Project().Width = 0;
    Project().Height = 0;
    Project().Shift(0, 0, 0);
    Project().RecalcWalls();
    Project().UpdateWallSnapping();
    m_doc.SetCurrentFloor(0);
    m_doc.RebuildRooms();
    m_doc.SetDefaultSkyBox();

    // Painting the plan notes the sizes of the pictures that it shows, as the program does before a save.
    m_doc.View.Zoom = Project().BaseZoom;
    m_doc.UpdateZoomScale();
    const int width = ClampToInt(Project().GetTotalWidth() * m_doc.View.Zoom);
    const int height = ClampToInt(Project().GetTotalHeight() * m_doc.View.Zoom);
    const std::unique_ptr<CVxDC> dc = CreatePixmapDC(width, height);
    m_doc.PaintPlan(*dc, 0, 0, CVxIntRect(0, 0, width, height), m_doc.GetViewDrawFlags());
}
