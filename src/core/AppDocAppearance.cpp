#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/graphics/AverageColor.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/RecentMaterials.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"

namespace {

/// The surface whose appearance the colour panel shows for the part.
[[nodiscard]] EVxAppearanceTarget GetPanelSurface(const CVxPart& part)
{
    if (part.IsOfKind(EVxPartKind::HasFrontAppearance) && part.FrontColorEnable)
        return EVxAppearanceTarget::Front;
    return part.IsOfKind(EVxPartKind::HasFill) ? EVxAppearanceTarget::Fill : EVxAppearanceTarget::None;
}

/// The caption for the colour panel; empty for an object without a colour that the panel can edit.
CVxString AimAtPart(CVxAppearanceTarget& target, const CVxPart& part)
{
    target.Kind = GetPanelSurface(part);
    if (target.Kind == EVxAppearanceTarget::Front) {
        target.Appearance = part.AppearFront;
        return Localize("ObjectPropertiesDlg", 40, "Front:");
    }
    if (target.Kind == EVxAppearanceTarget::None)
        return {};
    target.Appearance = part.AppearFill;
    target.FillStyle = part.FillStyle;
    target.LineColor = part.LineColor;
    return Localize("ObjectPropertiesDlg", 12, "Fill:");
}

/// The panel's object and, when it is selected, every other selected object whose surface the panel would show as well.
[[nodiscard]] std::vector<CVxPart*> GetPartsOfTarget(CVxPartSlots& parts, const CVxAppearanceTarget& target)
{
    CVxPart& aimed = parts[target.Index];
    if (!IsSelected(aimed))
        return {&aimed};
    std::vector<CVxPart*> selected = GetSelectedParts(parts);
    selected.erase(
        std::remove_if(selected.begin(), selected.end(),
                       [&](const CVxPart* part) { return part != &aimed && GetPanelSurface(*part) != target.Kind; }),
        selected.end());
    return selected;
}

/// Height over width.
[[nodiscard]] double GetProportion(const CVxBitmap& picture)
{
    return picture.GetWidth() > 0 ? double(picture.GetHeight()) / picture.GetWidth() : 1;
}

[[nodiscard]] CVxBitmapRef LoadPictureOf(const CVxPart& part)
{
    return LoadCachedBitmap(part.AppearFill.Main.TexturePath,
                            part.IsOfKind(EVxPartKind::Picture) ? EVxBitmapKind::Max1024 : EVxBitmapKind::Max512);
}

void SetFill(CVxPart& part, const CVxAppearance& appearance, EVxFillStyle style)
{
    const bool newTexture = appearance.Main.TexturePath != part.AppearFill.Main.TexturePath;
    part.AppearFill = appearance;
    part.FillStyle = style;
    if (part.IsComplexObject())
        part.PropagateGroupColors();

    const CVxBitmapRef picture = newTexture && part.IsOfKind(EVxPartKind::Picture) ? LoadPictureOf(part) : nullptr;
    if (!picture)
        return;
    part.Picture = picture;
    if (part.KeepsAspectRatio()) {
        part.Height = GetProportion(*picture) * part.Width;
        part.InvalidateCorners();
    }
}

/// Those whose picture gives their height above the floor rather than their depth on the plan.
[[nodiscard]] bool IsStandingPicture(const CVxPart& part)
{
    return part.Wrl3dAsBillboard || part.LibObjID == LibObj::kFramedPicture || part.LibObjID == LibObj::kBillboard;
}

[[nodiscard]] bool IsLyingPicture(const CVxPart& part)
{
    return part.LibObjID == LibObj::kFlatPicture || part.LibObjID == LibObj::kUprightPicture ||
           part.LibObjID == LibObj::kPictureBoard;
}

void FitToPicture(CVxPart& part, const CVxBitmapRef& picture, double width)
{
    const bool logo = part.Type == EVxPartType::Logo;
    const bool standing = !logo && IsStandingPicture(part);
    const double oldWidth = part.Width;
    if (!logo && width > 0)
        part.Width = width;

    if (standing) {
        part.ZHeight = RoundToHundredths(GetProportion(*picture) * part.Width);
        if (part.KeepsAspectRatio() && !IsNearZero(oldWidth))
            part.Height *= part.Width / oldWidth;
    } else {
        part.Height = GetProportion(*picture) * part.Width;
    }
    if (standing || part.IsOfKind(EVxPartKind::Picture))
        part.Picture = picture;
    part.InvalidateCorners();
}

void CountColor(uint32_t color)
{
    if (color != kColorUnset)
        AddRecentMaterialColor(color, 0, {}, false, true);
}

void CountAppearance(const CVxAppearance& appearance)
{
    AddRecentMaterialAppearance(appearance, false, true);
}

void CountMaterialsOfParts(const CVxFloor& floor)
{
    for (const CVxPart& part : floor.Parts) {
        if (!part.Used)
            continue;
        if (part.Type != EVxPartType::Label) // A label keeps its alignment there.
            CountColor(part.LineColor);
        CountAppearance(part.AppearFill);
        CountColor(part.TextColor);
        CountAppearance(part.AppearFront);
    }
}

/// Whether the target's surface has the target's appearance already.
[[nodiscard]] bool HasAppearance(CVxAppDoc& doc, const CVxAppearanceTarget& target)
{
    if (target.Kind == EVxAppearanceTarget::RoomFloor)
        return doc.RoomModel.Rooms[target.Index].FloorAppear == target.Appearance;
    const CVxPart& part = doc.GetFloor().Parts[target.Index];
    if (target.Kind == EVxAppearanceTarget::Fill)
        return part.AppearFill == target.Appearance && part.FillStyle == target.FillStyle;
    return part.AppearFront == target.Appearance;
}

} // namespace

void CVxAppDoc::SetAppearanceTarget(EVxAppearanceTarget kind, int index)
{
    AppearanceTarget = {};
    CVxString caption;
    CVxString title;
    if (kind == EVxAppearanceTarget::RoomFloor && HasRoom(index)) {
        AppearanceTarget.Kind = kind;
        AppearanceTarget.Appearance = RoomModel.Rooms[index].FloorAppear;
        caption = Localize("RoomPropertiesDlg", 4, "Floor color:");
        title = Localize("RoomPropertiesDlg", 9, "Wall color:").ToQString().remove(':');
    } else if (kind == EVxAppearanceTarget::Fill && GetFloor().Parts.IsUsed(index)) {
        caption = AimAtPart(AppearanceTarget, GetFloor().Parts[index]);
        title = Localize("ObjectPropertiesDlg", 1, "Object Properties");
    }
    if (AppearanceTarget.Kind != EVxAppearanceTarget::None)
        AppearanceTarget.Index = index;
    GetAppHelper().UpdateAppearancePanel(caption, title);
}

void CVxAppDoc::FollowRoomInColorPanel(int room)
{
    if (!AppearanceTarget.IsObject())
        SetAppearanceTarget(EVxAppearanceTarget::RoomFloor, room);
}

void CVxAppDoc::SetRoomFloorAppearance(int room, const CVxAppearance& appearance)
{
    RoomModel.Rooms[room].FloorAppear = appearance;
    GetFloor().FloorPlanDef = CVxFloorPlanDef(RoomModel);
    if (RoomModel.Rooms.size() == 1)
        GetFloor().FloorAppear = appearance;
}

void CVxAppDoc::ApplyAppearanceToTarget(const CVxString& title)
{
    CVxAppearanceTarget target = AppearanceTarget;
    const bool isRoom = target.Kind == EVxAppearanceTarget::RoomFloor;
    const bool isFill = target.Kind == EVxAppearanceTarget::Fill;
    const auto exists = [&] {
        return isRoom ? HasRoom(target.Index) : target.IsObject() && GetFloor().Parts.IsUsed(target.Index);
    };
    if (!exists())
        return SetAppearanceTarget(EVxAppearanceTarget::None);

    EVxColorPickFlags flags;
    flags.setFlag(EVxColorPickFlag::PlainTextureLabel, isRoom);
    flags.setFlag(EVxColorPickFlag::NoTiling,
                  !isRoom && !GetFloor().Parts[target.Index].IsOfKind(EVxPartKind::TiledTexture));
    if (!ChooseColorValues(title, flags, target.Appearance, true, isFill ? &target.FillStyle : nullptr,
                           isFill ? target.LineColor : kColorUnset))
        return;
    if (!exists()) // The picker ran an event loop.
        return SetAppearanceTarget(EVxAppearanceTarget::None);
    if (HasAppearance(*this, target))
        return; // OK on what the surface already has is no change.

    SetModified();
    if (isRoom) {
        SetRoomFloorAppearance(target.Index, target.Appearance);
    } else {
        for (CVxPart* part : GetPartsOfTarget(GetFloor().Parts, target)) {
            if (isFill)
                SetFill(*part, target.Appearance, target.FillStyle);
            else
                part->AppearFront = target.Appearance;
        }
    }
    AppearanceTarget = target;
    UpdateSelectionHandles();
    GetAppHelper().RepaintPlan();
    GetAppHelper().UpdateAppearancePanel({}, {});
}

void CVxAppDoc::ShowTargetProperties()
{
    if (AppearanceTarget.IsObject())
        ShowPartProperties();
    else if (AppearanceTarget.Kind == EVxAppearanceTarget::RoomFloor)
        ShowRooms(AppearanceTarget.Index);
}

bool CVxAppDoc::ChooseAppearance(CVxColorPickData& data)
{
    CountMaterialsOfParts(GetFloor());
    if (data.UseAppearance) {
        data.Color = data.Appearance.Main.Color;
        data.Transparency = data.Appearance.Main.Transparency;
        data.TexturePath = data.Appearance.Main.TexturePath;
        data.UseTexture = true;
        for (const CVxRoom& room : RoomModel.Rooms)
            CountAppearance(room.FloorAppear);
        for (const CVxAppearance& side : GetFloor().Walls.Appearances)
            CountAppearance(side);
    }

    if (GetAppHelper().ChooseColor(data) != EVxAnswer::Ok)
        return false;
    AddRecentAppearance(data);
    return true;
}

bool CVxAppDoc::ChooseColorValues(const CVxString& title, EVxColorPickFlags flags, CVxAppearance& appearance,
                                  bool withTransparency, EVxFillStyle* fillStyle, uint32_t hatchColor)
{
    CVxColorPickData data;
    data.Title = title;
    data.Flags = flags;
    data.Appearance = appearance;
    data.UseAppearance = true;
    data.UseTransparency = withTransparency;
    data.UseStyle = fillStyle != nullptr;
    data.Style = fillStyle ? static_cast<int>(*fillStyle) : 0;
    data.HatchColor = hatchColor;
    if (!ChooseAppearance(data))
        return false;

    appearance = data.Appearance;
    if (fillStyle)
        *fillStyle = static_cast<EVxFillStyle>(data.Style);
    return true;
}

void CVxAppDoc::AddRecentAppearance(CVxColorPickData& data)
{
    for (CVxString* path :
         {&data.Appearance.Main.TexturePath, &data.Appearance.Second.TexturePath, &data.TexturePath}) {
        if (!path->IsEmpty())
            *path = Project.CopyIntoWorkFolder(*path);
    }
    if (data.UseAppearance)
        AddRecentMaterialAppearance(data.Appearance, true, false);
    else
        AddRecentMaterialColor(data.Color, data.UseTransparency ? data.Transparency : 0,
                               data.UseTexture ? data.TexturePath : CVxString(), true, false);
}

void CVxAppDoc::ChooseRoomFloorAppearance(int room)
{
    if (!HasRoom(room))
        return;
    CVxAppearance appearance = RoomModel.Rooms[room].FloorAppear;
    const CVxString title = Localize("RoomPropertiesDlg", 4, "Floor Color");
    // OK on the floor's own appearance is no change.
    if (!ChooseColorValues(title, EVxColorPickFlag::PlainTextureLabel, appearance, false) || !HasRoom(room) ||
        appearance == RoomModel.Rooms[room].FloorAppear)
        return;
    SetModified();
    SetRoomFloorAppearance(room, appearance);
    GetAppHelper().RepaintPlan();
    FollowRoomInColorPanel(room);
}

bool CVxAppDoc::UpdatePictureObject(CVxPart& part, double width, bool refresh)
{
    const bool logo = part.Type == EVxPartType::Logo;
    if (!logo && !IsStandingPicture(part) && !IsLyingPicture(part))
        return false;

    uint32_t average = 0;
    if (!logo && !part.Wrl3dAsBillboard && GetImageAverageColor(part.AppearFill.Main.TexturePath, average))
        part.AppearFill.Main.Color = average;
    const CVxBitmapRef picture = LoadPictureOf(part);
    if (picture)
        FitToPicture(part, picture, width);

    if (refresh) {
        UpdateSelectionHandles();
        if (picture && &part == GetCurrentPart())
            SetAppearanceTarget(EVxAppearanceTarget::Fill, SelectedIndex);
        GetAppHelper().RepaintPlan();
    }
    return picture != nullptr;
}

void CVxAppDoc::SetDefaultSkyBox()
{
    const CVxString base = AppFolder + "textures/skybox-";
    Project.SkyBoxLeft = base + "left.png";
    Project.SkyBoxRight = base + "right.png";
    Project.SkyBoxFront = base + "front.png";
    Project.SkyBoxBack = base + "back.png";
    Project.SkyBoxTop = base + "top.png";
    Project.SkyBoxBottom = {};
}
