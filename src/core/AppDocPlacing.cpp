#include "core/AppDoc.h"
#include "core/SelectedParts.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/rooms/WallDimensions.h"

namespace {

// Sizes of new objects, in pixels at the project's base zoom.
constexpr double kNewPartSize = 100;
constexpr double kDoorFrameWidth = 7;
constexpr double kDimensionLineWidth = 25;

constexpr double kPlainLineWidth = 1;
constexpr uint32_t kBasicShapesPageBit = 1u << static_cast<int>(EVxLibraryPageType::BasicShapes);

std::array<double*, 5> GetSizes(CVxPart& part)
{
    return {&part.Width, &part.Height, &part.ZHeight, &part.PosZ, &part.Thickness};
}

void HideCaptionUnlessWanted(CVxPart& part)
{
    if (!CVxOptions::GetInstance()->ShowUserLibCaptions)
        part.TextColor = SwitchColorOff(part.TextColor);
}

/// Library objects are stored in centimetres. The built-in ones get whole sizes where the unit is fine enough.
void ConvertToUnit(CVxPart& part, EVxUnit unit, bool userObject)
{
    constexpr double kCoarsestWholeUnit = 10; ///< In centimetres: whole inches, but not whole feet.
    const double centimetres = ConvertUnits(1, unit, EVxUnit::Centimetre);
    if (!userObject && centimetres < kCoarsestWholeUnit) {
        for (double* size : GetSizes(part))
            *size = std::ceil(*size / centimetres - kGeometryTolerance) + 0.0; // The sum turns -0 into 0.
        return;
    }
    part.Scale(1 / centimetres, 1 / centimetres, 1 / centimetres, true);
    for (double* size : {&part.Width, &part.Height}) {
        if (*size <= 0)
            *size = 1;
    }
}

/// An object added at the cursor takes the sizes it would take dropped: rounded up to whole units only in units finer
/// than a decimetre, so that a chair in a metre project does not become a cube of one metre.
[[nodiscard]] CVxPart MakeFromLibraryObject(CVxPart part, EVxUnit unit)
{
    const bool userObject = part.LibraryPageMask & LibraryPageBit::kUserDefined;
    ConvertToUnit(part, unit, userObject);
    if (userObject || part.IsComplexObject())
        HideCaptionUnlessWanted(part);
    else if (part.Type != EVxPartType::MeasLine && part.Type != EVxPartType::Label)
        part.Caption = {};
    // The catalogue leaves the caption out, so that the line is listed under the name of its type.
    if (part.Type == EVxPartType::MeasLine && part.Caption.IsEmpty())
        part.Caption = kLengthCaption;
    return part;
}

[[nodiscard]] CVxPart MakeBasicPart(EVxPartType type, double baseZoom)
{
    CVxPart part;
    part.Type = type;
    part.Width = part.Height = part.ZHeight = kNewPartSize / baseZoom;
    switch (type) {
    case EVxPartType::Door:
        part.Thickness = kDoorFrameWidth / baseZoom;
        [[fallthrough]];
    case EVxPartType::Window:
        part.SnapsToWall = true;
        break;
    case EVxPartType::Arrow:
        part.Width = part.ZHeight = part.Height / 3;
        break;
    case EVxPartType::Line:
        part.Width = kPlainLineWidth;
        break;
    case EVxPartType::MeasLine:
        part.Width = kDimensionLineWidth / baseZoom;
        part.Caption = kLengthCaption;
        break;
    case EVxPartType::Compass:
        part.AppearFill.Main.Color = SwitchColorOff(kColorWhite);
        break;
    case EVxPartType::ComplexObject:
        HideCaptionUnlessWanted(part);
        break;
    default:
        break;
    }
    return part;
}

/// With `onTop` the part is appended, else it takes the first free slot.
int AddToActiveLayer(CVxFloor& floor, CVxPart part, bool onTop)
{
    part.Layer = floor.Layers.Contains(floor.Layers.Active) ? floor.Layers.Active : 0;
    return floor.AddPart(std::move(part), onTop ? floor.Parts.GetSlotCount() : 0);
}

[[nodiscard]] CVxPoint GetHalfScreenSize(const CVxPart& part, double zoom)
{
    const CVxIntRect rect = part.GetScreenRect(0, 0, zoom);
    return CVxPoint(CVxIntPoint(rect.Width() / 2, rect.Height() / 2));
}

void ShowPlacingHint()
{
    GetAppHelper().SetStatusText(Localize("Messages", 121, "Click or press Enter to fix the object."));
}

/// Appends the copies, which take over the selection.
void DuplicateParts(CVxPartSlots& parts, const std::vector<int>& originals, int& current)
{
    for (const int index : originals) {
        CVxPart copy = parts[index];
        copy.Locked.setFlag(EVxPartLock::Position, false);
        copy.AppTag = 0;
        copy.SnapRegion = -1;
        parts[index].Selected = false;
        if (index == current)
            current = parts.GetSlotCount();
        parts.push_back(std::move(copy));
    }
}

void CopyProperties(const CVxPart& source, CVxPart& target)
{
    const auto bothAre = [&](EVxPartKind kind) { return source.IsOfKind(kind) && target.IsOfKind(kind); };
    if (bothAre(EVxPartKind::HasFill))
        target.AppearFill = source.AppearFill;
    if (target.IsOfKind(EVxPartKind::HasFrontAppearance)) {
        const bool hasFront = source.IsOfKind(EVxPartKind::HasFrontAppearance);
        target.FrontColorEnable = hasFront && source.FrontColorEnable;
        target.AppearFront = hasFront ? source.AppearFront : source.AppearFill;
    }
    // A label keeps its alignment in the line colour.
    if ((source.Type == EVxPartType::Label) == (target.Type == EVxPartType::Label))
        target.LineColor = source.LineColor;
    target.TextColor = source.TextColor;
    target.LineStyle = source.LineStyle;
    target.FillStyle = source.FillStyle;
    target.MatSpecular = source.MatSpecular;
    target.MatShininess = source.MatShininess;
    target.EmissiveColor = source.EmissiveColor;
    if (target.IsOfKind(EVxPartKind::HasOutline))
        target.LineThick = source.LineThick;
    if (source.Type == EVxPartType::MeasLine && target.Type == EVxPartType::MeasLine)
        target.LineEnds = source.LineEnds;
    target.PropagateGroupColors();
}

} // namespace

void CVxAppDoc::ShowNewPart(int index)
{
    SelectOnly(index, false);
    RevealLayer(GetFloor().Parts[index].Layer);
    GetAppHelper().RepaintPlan();
}

void CVxAppDoc::StartPlacing(int index, const CVxPoint& anchor)
{
    Gesture.Mode = EVxMouseMode::Placing;
    Gesture.DraggedIndex = index;
    Gesture.DragMoved = true;
    Gesture.DragAnchor = anchor;
    GetAppHelper().SetCursor(EVxCursor::Place);
}

void CVxAppDoc::StartPlacingSelection(const CVxPoint& cursor)
{
    const CVxPart& held = *GetCurrentPart();
    CVxPoint anchor = cursor - CVxPoint(held.PosX, held.PosY) * View.Zoom;
    Project.RoundPoint(anchor, EVxRoundKind::Position);
    StartPlacing(SelectedIndex, anchor);
    ShowPlacingHint();
}

void CVxAppDoc::AddObjectAtCursor(const CVxPart* libraryObject, EVxPartType type)
{
    FinishGesture();
    GetAppHelper().GetCursorPlanPos(Gesture.MouseDown.x, Gesture.MouseDown.y);
    CVxPart part =
        libraryObject ? MakeFromLibraryObject(*libraryObject, Project.Unit) : MakeBasicPart(type, Project.BaseZoom);
    MovePartTo(part, Gesture.MouseDown / View.Zoom - CVxPoint(part.Width, part.Height) / 2);
    part.SnapToWall(GetFloor().Walls, part.PosX, part.PosY);

    SetModified(false);
    const int index = AddToActiveLayer(GetFloor(), std::move(part), true);
    ShowNewPart(index);
    StartPlacing(index, GetHalfScreenSize(GetFloor().Parts[index], View.Zoom));
    GetAppHelper().RefreshCursor();
    ShowPlacingHint();
}

bool CVxAppDoc::DropLibraryObject(int libraryIndex, int x, int y, bool notify)
{
    if (!IsInsidePlanArea(x, y) || !Library.Parts.IsUsed(libraryIndex))
        return false;

    CVxPart part;
    CopyLibraryObjectToPart(part, libraryIndex);
    MovePartTo(part, View.CanvasToPlan(CVxPoint(x, y) - GetHalfScreenSize(part, View.Zoom)));
    part.SnapToWall(GetFloor().Walls, part.PosX, part.PosY);
    Project.RoundCoords(part.PosX, part.PosY, EVxRoundKind::Position);
    part.InvalidateCorners();

    FinishGesture();
    SetModified();
    const int index = AddToActiveLayer(GetFloor(), std::move(part), true);
    ShowNewPart(index);
    if (notify)
        GetAppHelper().OnNewPartPlaced(index);
    return true;
}

void CVxAppDoc::CopyLibraryObjectToPart(CVxPart& part, int libraryIndex) const
{
    const CVxPart* object = Library.Parts.GetUsed(libraryIndex);
    if (!object)
        return;
    const CVxPoint position(std::trunc(part.PosX), std::trunc(part.PosY));
    part = *object;

    const uint32_t pages = part.LibraryPageMask;
    const bool userObject = pages == LibraryPageBit::kUserDefined || pages == LibraryPageBit::kNamedPage;
    if ((userObject || part.IsComplexObject()) && part.LibObjID < LibObj::kFirstWithModelFile)
        HideCaptionUnlessWanted(part);
    else if (part.Type != EVxPartType::Label)
        part.Caption = {};
    if (part.Type == EVxPartType::MeasLine || part.Type == EVxPartType::Angle)
        part.Caption = kLengthCaption;

    if (pages & kBasicShapesPageBit) {
        for (double* size : GetSizes(part))
            *size /= Project.BaseZoom;
    } else {
        ConvertToUnit(part, Project.Unit, userObject);
    }
    MovePartTo(part, position);
}

void CVxAppDoc::AddLabel(bool atContextPoint)
{
    FinishGesture();
    if (!atContextPoint)
        GetAppHelper().GetCursorPlanPos(Gesture.MouseDown.x, Gesture.MouseDown.y);

    CVxPart label;
    label.Type = EVxPartType::Label;
    label.LineColor = static_cast<uint32_t>(EVxLabelAlignment::Left);
    label.TextColor = kColorBlack;
    label.AppearFill.Main.Color = SwitchColorOff(kColorWhite);
    label.ZHeight = 1 / Project.BaseZoom;
    MovePartTo(label, Gesture.MouseDown / View.Zoom);
    if (GetAppHelper().EditPartProperties(label, false) != EVxAnswer::Ok)
        return;
    label.InvalidateCorners();

    SetModified(atContextPoint);
    const int index = AddToActiveLayer(GetFloor(), label, false);
    ShowNewPart(index);
    if (atContextPoint)
        return;
    const CVxIntRect rect = label.GetScreenRect(0, 0, View.Zoom);
    const CVxPoint halfSize = GetHalfScreenSize(label, View.Zoom);
    Gesture.MouseDown = CVxPoint(rect.left, rect.top) + halfSize;
    StartPlacing(index, halfSize);
}

void CVxAppDoc::AddMeasuredLine()
{
    CVxPart line = MakeBasicPart(Gesture.MeasureAsLine ? EVxPartType::Line : EVxPartType::MeasLine, Project.BaseZoom);
    line.Height = std::floor(Gesture.MeasuredLength * 100 + kGeometryTolerance) / 100;
    line.ZHeight = kDimensionLineWidth / Project.BaseZoom;
    const double direction = (Gesture.DragAnchor - Gesture.MouseDown).GetAngle();
    line.Rotation = NormalizeAngle(direction + 180);

    // A plain line is drawn through its position, a dimension line along the middle of its box.
    CVxPoint position = View.CanvasToPlan(Gesture.MouseDown);
    if (!Gesture.MeasureAsLine)
        position += CVxPoint(line.Width / 2, 0).Rotated(direction);
    Project.RoundPoint(position, EVxRoundKind::Position);
    MovePartTo(line, position);

    SetModified();
    ShowNewPart(AddToActiveLayer(GetFloor(), std::move(line), false));
}

void CVxAppDoc::DuplicateSelection()
{
    if (!GetCurrentPart())
        return;
    CVxPartSlots& parts = GetFloor().Parts;
    std::vector<int> originals;
    for (const CVxPart* part : GetSelectedParts(parts)) {
        if (part->IsOfKind(EVxPartKind::CanDuplicate) &&
            !(part->IsComplexObject() && IsModeActive(EVxEditingMode::Side)))
            originals.push_back(parts.IndexOf(part));
    }
    if (originals.empty())
        return;

    IVxAppHelperCallback& helper = GetAppHelper();
    const bool followMouse = !helper.IsTouchMode();
    FinishGesture();
    const int firstCopy = parts.GetSlotCount();
    const bool kept = ChangeWithinOpenBounds([&] {
        SetModified(!followMouse);
        DuplicateParts(parts, originals, SelectedIndex);
    });
    if (!kept)
        return;
    const CVxRect bounds =
        GetBoundsOfParts(parts, [&](const CVxPart& part) { return parts.IndexOf(&part) >= firstCopy; });
    Gesture.MouseDown = bounds.Center() * View.Zoom;

    CVxPoint cursor = Gesture.MouseDown;
    helper.GetCursorPlanPos(cursor.x, cursor.y);
    const double step = bounds.Width() / 10 + bounds.Height() / 20;
    CVxPoint offset = followMouse ? cursor / View.Zoom - bounds.Center() : CVxPoint(step, step);
    Project.RoundPoint(offset, EVxRoundKind::Position);
    OffsetSelectedParts(offset.x, offset.y);

    if (followMouse) {
        StartPlacingSelection(cursor);
    }
    OnSelectionChanged();
    helper.RepaintPlan();
}

void CVxAppDoc::CopyPropertiesToPart(int index)
{
    if (!GetFloor().Parts.IsUsed(index))
        return;
    SetModified();
    CopyProperties(Gesture.CopyPropertiesSource, GetFloor().Parts[index]);
    SelectOnly(index, false);
    GetAppHelper().RepaintPlan();
}
