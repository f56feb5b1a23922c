#include "editors/walls/WallEditor.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "core/MouseInput.h"
#include "core/SelectedParts.h"
#include "foundation/graphics/Bitmap.h"

namespace {

constexpr int kCalibrationLineSlot = 0;

/// Its length is the power of ten that covers between a tenth of the plan's width and all of it.
[[nodiscard]] CVxPart MakeCalibrationLine(const CVxProject& project)
{
    constexpr double kWidthInPixels = 40;
    CVxPart line;
    line.Type = EVxPartType::MeasLine;
    line.Layer = project.GetCurrentFloor().Layers.GetActiveVisibleLayer();
    line.PosX = line.PosY = 0;
    line.Width = line.ZHeight = kWidthInPixels / project.BaseZoom;
    line.Height = 1;
    while (project.Width > 10 * line.Height)
        line.Height *= 10;
    line.Rotation = 270;
    line.LineColor = MakeColor(255, 0, 0);
    line.AppTag = PartTag::kCalibrationLine;
    return line;
}

} // namespace

void CVxAppDoc::ExecuteFloorPlanImageCommand(EVxCommand command)
{
    auto& editor = GetEditor<CVxWallEditor>();
    if (command == EVxCommand::SelectFloorPlanImage)
        editor.LoadFloorPlanImage();
    else if (command == EVxCommand::CalibrateFloorPlanImage)
        editor.StartImageCalibration();
    else if (command == EVxCommand::RemoveFloorPlanImage)
        editor.RemoveFloorPlanImage();
    else
        editor.ToggleFloorPlanImage();
}

void CVxWallEditor::LoadFloorPlanImage(CVxString path)
{
    // The image button that asked for a picture shows again whether there is one.
    if (!m_active || m_dialogMode || (path.IsEmpty() && GetAppHelper().ChooseImageFile(path) != EVxAnswer::Ok) ||
        !AcceptChosenFile(path))
        return GetAppHelper().UpdateFloorPlanImageCommands();
    const CVxBitmapRef picture = LoadCachedBitmap(path, EVxBitmapKind::Max4096);
    if (!picture) {
        ReportNoPicture(path);
        return GetAppHelper().UpdateFloorPlanImageCommands();
    }
    GetFloor().BkgScan = path;
    GetFloor().BkgScanRect = {};
    m_imageChanged = true;
    CVxAppDoc::GetInstance().LoadFloorPlanImage(picture, true);
    StartImageCalibration();
    GetAppHelper().RepaintPlan();
}

void CVxWallEditor::ToggleFloorPlanImage()
{
    CVxPart& image = CVxAppDoc::GetInstance().FloorPlanImage;
    if (!image.Picture) {
        LoadFloorPlanImage();
        return;
    }
    image.Used = !image.Used;
    GetAppHelper().UpdateFloorPlanImageCommands();
    GetAppHelper().RepaintPlan();
}

void CVxWallEditor::RemoveFloorPlanImage()
{
    if (!m_active || m_dialogMode)
        return;
    GetFloor().BkgScan.Empty();
    GetFloor().BkgScanRect = {};
    CVxAppDoc::GetInstance().ClearFloorPlanImage();
    m_imageChanged = true;
    GetAppHelper().RepaintPlan();
}

void CVxWallEditor::StartImageCalibration()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (!m_active || m_dialogMode || !doc.FloorPlanImage.Picture)
        return;
    if (!doc.FloorPlanImage.Used)
        ToggleFloorPlanImage();

    doc.FinishGesture();
    EndGesture();
    doc.DeselectAll(false);
    CVxFloor& floor = GetFloor();
    if (!IsCalibrating())
        m_partsBeforeCalibration = floor.Parts;
    floor.Parts.clear();
    floor.AddPart(MakeCalibrationLine(*m_project));
    m_tool = EVxWallTool::CalibrateImage;
    m_menuSelection = m_touchSelection = {};
    m_handles.Clear();
    doc.SelectAll();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.LockCommands(true);
    helper.SetCurrentTool(EVxCommand::SelectionTool);
    helper.ShowImageCalibrationWindow();
}

void CVxWallEditor::SetCalibrationLength(double length)
{
    CVxPart& image = CVxAppDoc::GetInstance().FloorPlanImage;
    CVxPart* line = IsCalibrating() ? GetFloor().GetUsedPart(kCalibrationLineSlot) : nullptr;
    if (!line || !image.Picture || line->Height < kGeometryTolerance || length < kGeometryTolerance)
        return;
    const QSize pixels = image.Picture->GetSize();
    image.Width *= length / line->Height;
    image.Height = image.Width * pixels.height() / pixels.width();
    image.InvalidateCorners();
    line->Height = length;
    RefreshView();
}

bool CVxWallEditor::FinishImageCalibration()
{
    if (!IsCalibrating())
        return false;
    LeaveCalibration();
    UpdateHandles();
    ReturnToSelectionTool();
    return true;
}

void CVxWallEditor::LeaveCalibration()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.FinishGesture();
    GetFloor().Parts = std::exchange(m_partsBeforeCalibration, {});
    if (const CVxPart& image = doc.FloorPlanImage; image.Picture)
        GetFloor().BkgScanRect = {image.PosX, image.PosY, image.PosX + image.Width, image.PosY + image.Height};
    m_tool = EVxWallTool::Select;
    m_imageChanged = true;
    m_imageGrabbed = false;
    doc.DeselectAll(true);
    GetAppHelper().LockCommands(false);
}

/// The calibration line and its handles cover the image.
bool CVxWallEditor::IsOverImage(const CVxPoint& point) const
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPoint device = point * GetZoom();
    return doc.Selection.HitTestHandles(device.x, device.y) == CVxSelectionHolder::kNoHit &&
           FindPartUnder(doc, device) != kCalibrationLineSlot && doc.FloorPlanImage.Used &&
           doc.FloorPlanImage.HitTest(device.x, device.y, GetZoom());
}

void CVxWallEditor::DragImage(const CVxPoint& pointer)
{
    MovePartBy(CVxAppDoc::GetInstance().FloorPlanImage, pointer - std::exchange(m_pressPoint, pointer));
    GetAppHelper().RepaintPlan();
}
