#include "dialogs/objprops/ObjPropDialog.h"

#include "core/SelectedParts.h"
#include "dialogs/objprops/AdvancedValues.h"
#include "dialogs/objprops/PartFields.h"
#include "dialogs/objprops/PlanValuesScope.h"
#include "foundation/geometry/Numeric.h"
#include "ui_ObjPropDialog.h"
#include "widgets/MergeFields.h"

namespace {

/// Snapping gives a window the depth of its wall.
constexpr double kWindowDepth = 10;
constexpr double kLineWidth = 1;

[[nodiscard]] std::pair<int, int> GetTableCounts(const CVxPart& table)
{
    std::pair<int, int> counts;
    table.GetTableSize(counts.first, counts.second);
    return counts;
}

[[nodiscard]] int ReadCellCount(const QLineEdit* edit, int current)
{
    const double count = RoundToInt(ReadTypedLength(edit, current));
    if (count == current || count != ClampToInt(count))
        return current;
    return std::clamp(ClampToInt(count), 1, CVxPart::kMaxTableSize);
}

/// Another extent of the part, grown as its width does.
[[nodiscard]] double ScaleWithWidth(double extent, const CVxPart& part, double newWidth)
{
    return newWidth != part.Width && part.Width > 0 ? RoundToHundredths(extent * newWidth / part.Width) : extent;
}

/// What OK makes of every object of its kind, whether or not a field was edited: the form shows these values fixed.
void FollowRulesOfKind(CVxPart& part)
{
    double width = part.Width;
    double height = part.Height;
    const EVxPartType shape = part.GetShapeType();
    if (shape == EVxPartType::Circle || shape == EVxPartType::Compass)
        height = width;
    else if (part.Type == EVxPartType::Window)
        height = kWindowDepth;
    else if (part.Type == EVxPartType::Line)
        width = kLineWidth;
    if (width != part.Width || height != part.Height)
        part.SetSize(width, height);

    const bool door = part.IsOfKind(EVxPartKind::Door);
    if (part.IsOfKind(EVxPartKind::Window))
        part.SnapsToWall = true;
    else if (!door)
        part.SnapsToWall = false;
    part.Opened = part.Opened && door;
    if (part.IsOfKind(EVxPartKind::AlwaysHasFront))
        part.FrontColorEnable = true;
    else if (!part.IsOfKind(EVxPartKind::HasFrontAppearance))
        part.FrontColorEnable = false;
}

} // namespace

void CVxObjPropDialog::UpdatePreview()
{
    const bool sameCells = m_loaded.Type == EVxPartType::Table && ReadTableSize(m_loaded) == GetTableCounts(m_working);
    CVxPart fresh = m_loaded;
    fresh.Payload = std::move(m_working.Payload);
    if (sameCells) {
        fresh.SubType = m_working.SubType;
        fresh.SubParts = std::move(m_working.SubParts);
    } else {
        fresh.SubParts = m_loadedMembers;
    }
    if (LibraryMode)
        fresh.Rotation = 0;
    m_working = std::move(fresh);
    ApplyToPart(m_working, false);

    m_ui->ImgPreview->update();
    for (CVxObjPropSync* page : m_pages)
        page->RefreshPreview();
}

bool CVxObjPropDialog::ConfirmPageValues() const
{
    return std::all_of(m_pages.begin(), m_pages.end(), [](CVxObjPropSync* page) { return page->ConfirmValues(); });
}

CVxPart CVxObjPropDialog::MakeEditedPart()
{
    CVxPart part = m_loaded;
    part.SubParts = m_loadedMembers;
    ApplyToPart(part, m_multiple);
    return part;
}

void CVxObjPropDialog::BtnOKClick()
{
    if (!ApplyToDocument)
        return ApplyToPart(*m_part, false);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (!ChangesNothing(doc)) {
        doc.SetModified(true);
        const CVxPlanValuesScope planValues(doc);
        if (m_multiple)
            ApplyToSelection(doc.GetFloor());
        else
            ApplyAndSnap(*m_part, doc.GetFloor());
    }
    doc.OnPartPropertiesChanged();
}

bool CVxObjPropDialog::ChangesNothing(CVxAppDoc& doc)
{
    const CVxPlanValuesScope planValues(doc);
    CVxFloor& floor = doc.GetFloor();
    return ChangesNoPart(m_multiple ? GetSelectedParts(floor.Parts) : std::vector<CVxPart*>{m_part},
                         [&](CVxPart& part) { ApplyAndSnap(part, floor); });
}

void CVxObjPropDialog::ApplyToSelection(CVxFloor& floor)
{
    for (CVxPart* part : GetSelectedParts(floor.Parts))
        ApplyAndSnap(*part, floor);
}

void CVxObjPropDialog::ApplyAndSnap(CVxPart& part, const CVxFloor& floor)
{
    ApplyToPart(part, m_multiple);
    part.SnapToWall(floor.Walls, part.PosX, part.PosY);
    part.InvalidateCorners();
}

void CVxObjPropDialog::ApplyToPart(CVxPart& target, bool multiple)
{
    const QString caption = m_ui->EdCaption->text();
    if (caption != m_loadedCaption && !IsDifferingText(caption, multiple))
        target.Caption = caption;
    ApplyPlacement(target);
    ApplySize(target);

    ApplyAdvancedValues(m_advanced, target, m_multiple);
    if (!m_billboardDiffers)
        target.Wrl3dAsBillboard = m_advanced.Wrl3dAsBillboard;
    if (!m_protoStdDiffers)
        target.WrlProtoStd = m_advanced.WrlProtoStd;

    ApplyLine(target, multiple);
    ApplySwitchedColor(m_ui->ChkTextColor, m_ui->ImgTextColor, target.TextColor);
    ApplyFill(target);
    ApplyFront(target);
    ApplyCheck(m_ui->ChkSnap, target.SnapsToWall);
    ApplyCheck(m_ui->ChkOpened, target.Opened);
    ApplyCheck(m_ui->ChkDoorframe, target.Doorframe);
    ApplyLock(target);
    ApplyVariants(target, multiple);
    for (CVxObjPropSync* page : m_pages)
        page->StoreToPart(target, multiple);

    FollowRulesOfKind(target);
    if (target.Type == EVxPartType::QRCode)
        target.Picture = nullptr;
    if (target.IsComplexObject())
        target.PropagateGroupColors();
    target.InvalidateCorners();
}

void CVxObjPropDialog::ApplyPlacement(CVxPart& target) const
{
    ApplyPosition(m_ui->EdPosX, m_ui->EdPosY, target);
    target.PosZ = ReadTypedLength(m_ui->EdPosZ, target.PosZ);
    if (target.IsOfKind(EVxPartKind::CanRotate))
        target.Rotation = ReadTypedAngle(m_ui->EdRotation, target.Rotation);
}

void CVxObjPropDialog::ApplySize(CVxPart& target) const
{
    double width = ReadTypedLength(m_ui->EdWidth, target.Width);
    double height = ReadTypedLength(m_ui->EdHeight, target.Height);
    target.Thickness = ReadTypedLength(m_ui->EdThickness, target.Thickness);
    const bool resized = width != target.Width || height != target.Height;
    if (resized && width <= 0)
        width = 1 / CVxAppDoc::GetInstance().GetZoom(); // As SetSize has it, so that what follows the width is right.
    target.ZHeight = target.IsBillboard(false) ? ScaleWithWidth(target.ZHeight, target, width)
                                               : ReadTypedLength(m_ui->EdZHeight, target.ZHeight);
    if (!resized)
        return;
    if (target.KeepsAspectRatio())
        height = ScaleWithWidth(target.Height, target, width);
    target.SetSize(width, height);
}

void CVxObjPropDialog::ApplyLine(CVxPart& target, bool multiple) const
{
    if (m_lineThickness != kDifferingDouble && target.IsOfKind(EVxPartKind::HasOutline))
        target.LineThick = static_cast<float>(m_lineThickness);
    // The others took no part in the merge, and a label keeps its alignment in the line colour.
    if (multiple && !target.IsOfKind(EVxPartKind::HasLineColor))
        return;
    ApplySwitchedColor(m_ui->ChkLine, m_ui->ImgColor, target.LineColor);
    if (m_lineStyle != kMixedNumber)
        target.LineStyle = static_cast<EVxLineStyle>(m_lineStyle);
    if (const int ends = m_ui->SegmLineEnds->selectedSegment(); ends != kMixedNumber)
        target.LineEnds = static_cast<EVxLineEnds>(ends);
}

void CVxObjPropDialog::ApplyFill(CVxPart& target) const
{
    if (!m_fillChosen && !IsChanged(m_ui->ChkFill))
        return;
    CVxColorTexture& layer = target.AppearFill.Main;
    bool on = !IsColorOff(layer.Color);
    ApplyCheck(m_ui->ChkFill, on);

    if (m_fillChosen) {
        const CVxString oldTexture = layer.TexturePath;
        m_fill.ApplyMixedTo(target.AppearFill);
        if (m_fillStyle != kMixedNumber)
            target.FillStyle = static_cast<EVxFillStyle>(m_fillStyle);
        if (layer.TexturePath != oldTexture && !CVxAppDoc::GetInstance().UpdatePictureObject(target, -1, false))
            target.Picture = nullptr;
    }
    if (on == IsColorOff(layer.Color))
        layer.Color = on ? RgbOf(layer.Color) : SwitchColorOff(layer.Color);
}

void CVxObjPropDialog::ApplyFront(CVxPart& target) const
{
    if ((!m_frontChosen && !IsChanged(m_ui->ChkFrontColor)) || !target.IsOfKind(EVxPartKind::HasFrontAppearance))
        return;
    const Qt::CheckState state = m_ui->ChkFrontColor->checkState();
    if (state == Qt::Checked || target.IsOfKind(EVxPartKind::AlwaysHasFront))
        target.FrontColorEnable = true;
    else if (state == Qt::Unchecked)
        target.FrontColorEnable = false;
    if (target.FrontColorEnable && state != Qt::Unchecked)
        m_front.ApplyMixedTo(target.AppearFront);
}

void CVxObjPropDialog::ApplyLock(CVxPart& target) const
{
    const Qt::CheckState state = m_ui->ChkLockGroup->checkState();
    if (!m_lockChosen || state == Qt::PartiallyChecked || !target.IsComplexObject())
        return;
    const bool guarded = target.Locked.testFlag(EVxPartLock::Ungroup) && !target.UnlockPassword.IsEmpty();
    if (guarded && !IsPasswordFor(target.UnlockPassword))
        return;
    target.Locked.setFlag(EVxPartLock::Ungroup, state == Qt::Checked);
    if (state == Qt::Unchecked)
        target.UnlockPassword.Empty();
    else if (m_digestToStore != kDifferingText)
        target.UnlockPassword = m_digestToStore;
}

void CVxObjPropDialog::ApplyVariants(CVxPart& target, bool multiple) const
{
    const auto fits = [multiple](int variant, int count) {
        return variant != kMixedNumber && (!multiple || variant < count);
    };
    if (fits(m_handleType, GetHandleTypeCount(target.Type, target.LibObjID)))
        target.HandleType = m_handleType;

    if (target.Type == EVxPartType::Table) {
        if (const auto counts = ReadTableSize(target); counts != GetTableCounts(target))
            target.SetTableSize(counts.first, counts.second);
    } else if (fits(m_subType, GetSubTypeCount(target.Type, target.LibObjID))) {
        target.SubType = static_cast<uint16_t>(m_subType);
    }
}

std::pair<int, int> CVxObjPropDialog::ReadTableSize(const CVxPart& table) const
{
    const auto [down, across] = GetTableCounts(table);
    return {ReadCellCount(m_ui->EdTableRows, down), ReadCellCount(m_ui->EdTableCols, across)};
}

bool CVxObjPropDialog::IsChanged(const QCheckBox* box) const
{
    return box->checkState() != m_loadedChecks.value(box);
}

void CVxObjPropDialog::ApplyCheck(const QCheckBox* box, bool& value) const
{
    // A box that is not partially checked shows what every object has, or what its kind must have.
    if (box->checkState() != Qt::PartiallyChecked)
        value = box->checkState() == Qt::Checked;
}
