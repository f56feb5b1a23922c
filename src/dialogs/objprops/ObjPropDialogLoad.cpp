#include "dialogs/objprops/ObjPropDialog.h"

#include "core/SelectedParts.h"
#include "dialogs/objprops/AdvancedValues.h"
#include "dialogs/objprops/PartFields.h"
#include "dialogs/objprops/PlanValuesScope.h"
#include "foundation/geometry/Numeric.h"
#include "ui_ObjPropDialog.h"
#include "widgets/MergeFields.h"

namespace {

/// Whether the fill is on is the check box's business.
[[nodiscard]] CVxAppearance GetShownFill(const CVxPart& part)
{
    CVxAppearance fill = part.AppearFill;
    fill.Main.Color = RgbOf(fill.Main.Color);
    return fill;
}

[[nodiscard]] CVxAppearance GetShownFront(const CVxPart& part)
{
    return part.FrontColorEnable ? part.AppearFront : GetShownFill(part);
}

} // namespace

void CVxObjPropDialog::LoadValues()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPlanValuesScope planValues(doc);
    CVxPart first = *m_part;
    planValues.RestoreGroupParts(first);
    LoadFromPart(std::move(first));
    if (m_multiple)
        LoadFromSelection(doc.GetFloor());

    UpdateSubTypeLabel();
    UpdateHandleTypeLabel();
    m_loadedCaption = m_ui->EdCaption->text();
    for (const QCheckBox* box : m_ui->pageBasic->findChildren<QCheckBox*>())
        m_loadedChecks.insert(box, box->checkState());
    m_lockState = m_ui->ChkLockGroup->checkState();
}

void CVxObjPropDialog::LoadFromPart(CVxPart part)
{
    m_working = part;
    m_loadedMembers = std::exchange(part.SubParts, {});
    m_loaded = m_advanced = part;

    m_ui->EdCaption->setText(part.Caption.ToQString());
    ShowLength(m_ui->EdWidth, part.Width);
    ShowLength(m_ui->EdHeight, part.Height);
    ShowLength(m_ui->EdZHeight, part.ZHeight);
    ShowLength(m_ui->EdThickness, part.Thickness);
    ShowPosition(m_ui->EdPosX, m_ui->EdPosY, part);
    ShowLength(m_ui->EdPosZ, part.PosZ);
    ShowNumber(m_ui->EdRotation, NormalizeAngle(part.Rotation));
    LoadLook(part);

    m_ui->ChkSnap->setChecked(part.SnapsToWall);
    m_ui->ChkOpened->setChecked(part.Opened);
    m_ui->ChkDoorframe->setChecked(part.Doorframe);
    m_ui->ChkLockGroup->setChecked(part.Locked.testFlag(EVxPartLock::Ungroup));
    m_digestToStore = part.UnlockPassword;
    m_subType = part.SubType;
    m_handleType = part.HandleType;
    int down = 0;
    int across = 0;
    part.GetTableSize(down, across);
    ShowNumber(m_ui->EdTableRows, down);
    ShowNumber(m_ui->EdTableCols, across);

    UpdateControls();
    for (CVxObjPropSync* page : m_pages)
        page->LoadFromPart(m_working, false);
}

void CVxObjPropDialog::LoadLook(const CVxPart& part)
{
    ShowSwitchedColor(m_ui->ChkLine, m_ui->ImgColor, part.LineColor);
    m_lineStyle = static_cast<int>(part.LineStyle);
    m_lineThickness = part.LineThick;
    m_ui->SegmLineEnds->clearSelection();
    m_ui->SegmLineEnds->setSelectedSegment(static_cast<int>(part.LineEnds));
    ShowSwitchedColor(m_ui->ChkTextColor, m_ui->ImgTextColor, part.TextColor);

    ShowSwitchedColor(m_ui->ChkFill, m_ui->ImgFill, part.AppearFill.Main.Color);
    m_fill = GetShownFill(part);
    m_fillStyle = static_cast<int>(part.FillStyle);
    m_ui->ChkFrontColor->setChecked(part.FrontColorEnable);
    m_front = GetShownFront(part);
    m_ui->ImgFrontColor->Color = m_front.Main.Color;
}

void CVxObjPropDialog::LoadFromSelection(CVxFloor& floor)
{
    for (const CVxPart* part : GetSelectedParts(floor.Parts)) {
        if (part != m_part)
            MergePart(*part);
    }
    on_ChkDoorframe_clicked();
}

void CVxObjPropDialog::MergePart(const CVxPart& part)
{
    MergeEditTextMark(m_ui->EdCaption, part.Caption);
    MergeEditLength(m_ui->EdWidth, part.Width);
    const bool windows = part.Type == EVxPartType::Window && m_loaded.Type == EVxPartType::Window;
    if (!windows) // They all show the wall thickness.
        MergeEditLength(m_ui->EdHeight, part.Height);
    MergeEditLength(m_ui->EdZHeight, part.ZHeight);
    MergeEditLength(m_ui->EdThickness, part.Thickness);
    MergePosition(m_ui->EdPosX, m_ui->EdPosY, part);
    MergeEditLength(m_ui->EdPosZ, part.PosZ);
    MergeEditNumber(m_ui->EdRotation, NormalizeAngle(part.Rotation));
    MergeLook(part);

    MergeCheck(m_ui->ChkSnap, part.SnapsToWall);
    MergeCheck(m_ui->ChkOpened, part.Opened);
    MergeCheck(m_ui->ChkDoorframe, part.Doorframe);
    MergeCheck(m_ui->ChkLockGroup, part.Locked.testFlag(EVxPartLock::Ungroup));
    if (m_digestToStore != part.UnlockPassword)
        m_digestToStore = kDifferingText;
    MergeInt(m_subType, part.SubType);
    MergeInt(m_handleType, part.HandleType);
    if (part.Type == EVxPartType::Table) {
        int down = 0;
        int across = 0;
        part.GetTableSize(down, across);
        MergeEditNumber(m_ui->EdTableRows, down);
        MergeEditNumber(m_ui->EdTableCols, across);
    }

    MergeAdvancedValues(m_advanced, part);
    m_billboardDiffers |= m_advanced.Wrl3dAsBillboard != part.Wrl3dAsBillboard;
    m_protoStdDiffers |= m_advanced.WrlProtoStd != part.WrlProtoStd;
    for (CVxObjPropSync* page : m_pages)
        page->LoadFromPart(part, true);
}

void CVxObjPropDialog::MergeLook(const CVxPart& part)
{
    MergeColorCheck(m_ui->ChkTextColor, m_ui->ImgTextColor, part.TextColor);
    if (part.IsOfKind(EVxPartKind::HasLineColor)) {
        MergeColorCheck(m_ui->ChkLine, m_ui->ImgColor, part.LineColor);
        MergeInt(m_lineStyle, static_cast<int>(part.LineStyle));
        MergeSegmentIndex(m_ui->SegmLineEnds, static_cast<int>(part.LineEnds));
    }
    if (part.IsOfKind(EVxPartKind::HasOutline))
        MergeDouble(m_lineThickness, part.LineThick);
    if (part.IsOfKind(EVxPartKind::HasFill)) {
        MergeColorCheck(m_ui->ChkFill, m_ui->ImgFill, part.AppearFill.Main.Color);
        m_fill.MergeMixed(GetShownFill(part));
        MergeInt(m_fillStyle, static_cast<int>(part.FillStyle));
        MergeColorCheck(m_ui->ChkFrontColor, m_ui->ImgFrontColor,
                        part.FrontColorEnable ? part.AppearFront.Main.Color : kColorOff);
        m_front.MergeMixed(GetShownFront(part));
    }
}
