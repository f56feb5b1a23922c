#include "model/project/Project.h"

#include "foundation/system/Options.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kDefaultGridColor = 0xE0E0E0;
constexpr uint32_t kDefaultGroundColor = 0x00804C;
constexpr uint32_t kDefaultSkyColor = 0xFF0000;

[[nodiscard]] CVxFontDef FontFromText(const CVxString& text)
{
    CVxFontDef font;
    font.FromString(text);
    return font;
}

[[nodiscard]] const CVxAppearance* FindTexture(const CVxFloor& floor, const CVxString& path)
{
    std::vector<const CVxAppearance*> surfaces;
    for (const CVxRoomDef& room : floor.FloorPlanDef.Rooms)
        surfaces.insert(surfaces.end(), {&room.FloorAppear, &room.CeilingAppear});
    for (const CVxAppearance& wallSide : floor.Walls.Appearances)
        surfaces.push_back(&wallSide);
    for (const CVxPart& part : floor.Parts)
        surfaces.insert(surfaces.end(), {&part.AppearFill, &part.AppearFront});

    const auto found = std::find_if(surfaces.begin(), surfaces.end(),
                                    [&](const CVxAppearance* surface) { return surface->Main.TexturePath == path; });
    return found == surfaces.end() ? nullptr : *found;
}

} // namespace

void CVxProject::Reset()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    Floors.clear();
    const CVxFloor& floor = Floors.emplace_back();
    m_floorDefaults = {floor.FloorAppear.Main.Color, floor.WallsColor, floor.Walls3DAppear.Main.Color,
                       floor.WallThickness, floor.WallZHeight};
    CurrentFloor = 0;
    Viewpoints.Clear();
    Terrain.Clear();
    GlobalShadow.Reset();
    Attachments.Clear();
    PictureResizeCache.Clear();
    m_picturesLeftOut.clear();
    WorkFolder = {};
    Modified = false;
    m_compressed = false;

    Width = kDefaultWidth;
    Height = kDefaultHeight;
    GridColor = kDefaultGridColor;
    GridLineStyle = EVxGridLineStyle::Solid;
    // Whatever the unit is called, a new project has the sizes that suit centimetres until it is told otherwise.
    SetUnitDefaults(EVxUnit::Centimetre);
    Unit = UnitFromKey(options.DefaultUnit);
    DecimalPrecision = 2;
    InchesPrecision = 4;
    UserCoord = false;

    for (CVxString* text : {&PrintSetup, &PrintTitle, &PrintNote1, &PrintNote2, &Comments})
        text->Empty();
    PrintTitleFont = options.DefPrintTitleFont;
    PrintNotesFont = options.DefPrintNoteFont;
    CaptionFont = FontFromText(options.DefCaptionFont);
    CaptionPrintFont = FontFromText(options.DefCaptionPrintFont);

    GroundPosZ = 0;
    GroundAppear = CVxAppearance(kDefaultGroundColor);
    SkyColor = kDefaultSkyColor;
    for (CVxString* picture : GetSkyBoxPictures())
        picture->Empty();
}

const CVxFloor* CVxProject::FindSameFloor(const CVxFloor& floor) const
{
    const auto same = std::find_if(Floors.begin(), Floors.end(),
                                   [&](const CVxFloor& own) { return own.GetIdentity() == floor.GetIdentity(); });
    return same == Floors.end() ? nullptr : &*same;
}

CVxFloor* CVxProject::FindSameFloor(const CVxFloor& floor)
{
    return const_cast<CVxFloor*>(std::as_const(*this).FindSameFloor(floor));
}

CVxFloor& CVxProject::InsertFloor(int index, CVxFloor floor)
{
    floor.RenewIdentity();
    return *Floors.insert(Floors.begin() + std::clamp(index, 0, GetFloorCount()), std::move(floor));
}

double CVxProject::GetFloorElevation(int index) const
{
    double elevation = 0;
    for (int upper = 1; upper <= index && HasFloor(upper); ++upper)
        elevation += Floors[upper - 1].Walls.GetMaxHeight() + Floors[upper].FloorThickness;
    return elevation;
}

void CVxProject::CopyFloorDefaults(CVxFloor& floor) const
{
    floor.FloorAppear.Main.Color = m_floorDefaults.FloorColor;
    floor.WallsColor = m_floorDefaults.WallsColor;
    floor.Walls3DAppear.Main.Color = m_floorDefaults.WallsColor3D;
    floor.WallThickness = m_floorDefaults.WallThickness;
    floor.WallZHeight = m_floorDefaults.WallZHeight;
}

void CVxProject::RecalcWalls()
{
    for (CVxFloor& floor : Floors)
        floor.Walls.UpdateCorners();
}

void CVxProject::UpdateWallSnapping()
{
    for (CVxFloor& floor : Floors)
        floor.UpdateWallSnapping();
}

std::array<CVxString*, 6> CVxProject::GetSkyBoxPictures()
{
    return {&SkyBoxLeft, &SkyBoxRight, &SkyBoxFront, &SkyBoxBack, &SkyBoxTop, &SkyBoxBottom};
}

std::array<const CVxString*, 6> CVxProject::GetSkyBoxPictures() const
{
    return {&SkyBoxLeft, &SkyBoxRight, &SkyBoxFront, &SkyBoxBack, &SkyBoxTop, &SkyBoxBottom};
}

bool CVxProject::HasSkyBox() const
{
    const auto pictures = GetSkyBoxPictures();
    return std::any_of(pictures.begin(), pictures.end(), [](const CVxString* path) { return !path->IsEmpty(); });
}

const CVxAppearance* CVxProject::FindAppearanceByTexture(const CVxString& path) const
{
    for (const CVxFloor& floor : Floors) {
        if (const CVxAppearance* appearance = FindTexture(floor, path))
            return appearance;
    }
    return nullptr;
}
