#include "dialogs/walls/NewRoomDlg.h"

#include "core/AppDoc.h"
#include "dialogs/walls/AppearanceRequest.h"
#include "editors/walls/RoomTemplates.h"
#include "editors/walls/WallEditor.h"
#include "foundation/graphics/DC.h"
#include "foundation/system/Options.h"
#include "model/rooms/WallDimensions.h"
#include "ui_NewRoomDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"

namespace {

constexpr QSize kShapeIconSize(62, 32);

[[nodiscard]] CVxWallEditor& GetWallEditor()
{
    return CVxAppDoc::GetInstance().GetEditor<CVxWallEditor>();
}

void DrawShape(CVxDC& dc, const CVxRoomWalls& walls)
{
    constexpr int kMargin = 2;
    CVxRect bounds;
    if (!walls.GetBounds(bounds))
        return;
    const double scale = std::min((kShapeIconSize.width() - kMargin) / bounds.right,
                                  (kShapeIconSize.height() - kMargin) / bounds.bottom);
    const auto toPixel = [scale](const CVxPoint& point) {
        return CVxIntPoint{ClampToInt(point.x * scale), ClampToInt(point.y * scale)};
    };
    dc.PushPen(EVxPenStyle::Solid, 0, kColorBlack);
    for (const CVxWall& wall : walls.Walls)
        dc.DrawLinePt(toPixel(wall.From), toPixel(wall.To));
    dc.PopPen();
}

} // namespace

CVxNewRoomDlg::CVxNewRoomDlg(EVxUnit unit, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxNewRoomDlg>()), m_unit(unit), m_templates(BuildRoomTemplates())
{
    m_floorAppearance.FromString(CVxOptions::GetInstance()->FloorAppear);
    SetUpForm();

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.DeselectAll(true);
    GetWallEditor().Start(true, true);
    GetWallEditor().SetTarget(m_project, m_rooms);
    m_scanWasShown = std::exchange(doc.FloorPlanImage.Used, false);
    m_zoomBefore = std::exchange(doc.View.Zoom, GetDefaultBaseZoom(unit));
    CbShapeChange();
}

CVxNewRoomDlg::~CVxNewRoomDlg()
{
    if (m_previewing)
        CVxNewRoomDlg::reject();
}

void CVxNewRoomDlg::SetUpForm()
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::NewProject);
    ScaleFixedSizeLabels(this);
    LocalizeForm("NewRoomWizard", {{this, 1, "New Room"}, {m_ui->LbShape, 2}});
    LocalizeForm("RoomMngDlg", {{m_ui->LbName, 4}});
    LocalizeForm("RoomPropertiesDlg", {{m_ui->LbFloorColor, 4}, {m_ui->LbWallColor, 19}});
    SetUpButtonBox(this, m_ui->buttonBox);
    FillShapeCombo();
    SetAppearanceSwatch(m_ui->ImgFloorColor, m_floorAppearance);
    SetAppearanceSwatch(m_ui->ImgWallColor, m_wallAppearance);

    m_parameters = {
        {"A", m_ui->LbA, m_ui->EditA, m_ui->LbUnitA}, {"B", m_ui->LbB, m_ui->EditB, m_ui->LbUnitB},
        {"C", m_ui->LbC, m_ui->EditC, m_ui->LbUnitC}, {"D", m_ui->LbD, m_ui->EditD, m_ui->LbUnitD},
        {"E", m_ui->LbE, m_ui->EditE, m_ui->LbUnitE}, {"F", m_ui->LbF, m_ui->EditF, m_ui->LbUnitF},
    };
    for (const Parameter& parameter : m_parameters) {
        // Feet and inches need the room that a larger font takes.
        parameter.Edit->setMaximumWidth(ScaleToDpi(parameter.Edit->maximumWidth()));
        SetUnitLabels({parameter.UnitLabel}, m_unit);
        connect(parameter.Edit, &QLineEdit::textEdited, this, [this, &parameter] { EditAChange(parameter); });
    }
    connect(m_ui->CbShape, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVxNewRoomDlg::CbShapeChange);
    connect(m_ui->ImgFloorColor, &CVxColorPickerLabel::clicked, this, [this] {
        RequestAppearance(*this, m_ui->ImgFloorColor, m_ui->LbFloorColor, m_floorAppearance, kFloorChoices);
    });
    connect(m_ui->ImgWallColor, &CVxColorPickerLabel::clicked, this, [this] {
        RequestAppearance(*this, m_ui->ImgWallColor, m_ui->LbWallColor, m_wallAppearance, {kWallChoices.Flags});
    });
}

void CVxNewRoomDlg::FillShapeCombo()
{
    m_ui->CbShape->setIconSize(kShapeIconSize);
    for (const CVxFloor& floor : m_templates)
        m_ui->CbShape->addItem(DrawPixmapFor(this, kShapeIconSize, [&](CVxDC& dc) { DrawShape(dc, floor.Walls); }), {});
}

void CVxNewRoomDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QWidget* window = parentWidget())
        move(window->x() + (window->width() - width()) / 2, window->y());
}

void CVxNewRoomDlg::CbShapeChange()
{
    CVxFloor& floor = m_project.GetCurrentFloor();
    floor = m_templates.at(m_ui->CbShape->currentIndex());
    m_project.Unit = m_unit;
    m_project.SetUnitDefaults(m_unit);
    const double factor = 1 / m_project.BaseZoom;
    m_project.Scale(factor, factor, factor, true, true);

    m_rooms.Rebuild(floor, m_unit);
    for (CVxRoom& room : m_rooms.Rooms) {
        room.BaseMold.SetUnitDefaults(m_unit);
        room.CrownMold.SetUnitDefaults(m_unit);
    }
    ShowRoom();
    UpdateParameterFields();
}

const CVxPart* CVxNewRoomDlg::FindDimensionLine(const Parameter& parameter) const
{
    const CVxFloor& floor = m_project.GetCurrentFloor();
    return floor.GetUsedPart(FindPartByCaption(floor, parameter.Letter));
}

void CVxNewRoomDlg::UpdateParameterFields(const Parameter* skipped)
{
    for (const Parameter& parameter : m_parameters) {
        if (&parameter == skipped)
            continue;
        const CVxPart* line = FindDimensionLine(parameter);
        parameter.Label->setEnabled(line);
        parameter.Edit->setEnabled(line);
        parameter.UnitLabel->setEnabled(line);
        if (line)
            ShowLength(parameter.Edit, line->Height, EVxLengthStyle::FeetAndInches, m_unit);
        else
            parameter.Edit->clear();
    }
}

void CVxNewRoomDlg::EditAChange(const Parameter& parameter)
{
    const double length = ReadLength(parameter.Edit, 0, m_unit);
    const CVxPart* line = FindDimensionLine(parameter);
    if (length <= 0 || !line)
        return;
    const bool cornerOnly = MovesCornerOnly(m_ui->CbShape->currentIndex(), line->AppTag);
    GetWallEditor().MoveRoomWall(line->AppTag, length - line->Height, line->WallIndex, cornerOnly);
    ShowRoom();
    UpdateParameterFields(&parameter);
}

void CVxNewRoomDlg::OnColorChosen(const CVxColorPickData& result)
{
    (result.Opener == m_ui->ImgFloorColor ? m_floorAppearance : m_wallAppearance) = result.Appearance;
    ShowChosenAppearance(result);
    ShowRoom();
}

void CVxNewRoomDlg::StoreRoomSettings()
{
    CVxFloor& floor = m_project.GetCurrentFloor();
    floor.FloorAppear = m_floorAppearance;
    floor.Walls3DAppear = m_wallAppearance;
    for (CVxRoom& room : m_rooms.Rooms) {
        room.Name = m_ui->EdName->text();
        room.FloorAppear = m_floorAppearance;
        room.WallsAppear = m_wallAppearance;
    }
    floor.FloorPlanDef = CVxFloorPlanDef(m_rooms);
}

void CVxNewRoomDlg::ShowRoom()
{
    StoreRoomSettings();
    UpdateWallDimensionLines(m_project.GetCurrentFloor(), m_rooms, true, false);
    GetWallEditor().ApplyToLiveProject();
}

void CVxNewRoomDlg::EndPreview()
{
    m_previewing = false;
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.FloorPlanImage.Used = m_scanWasShown;
    doc.View.Zoom = m_zoomBefore;
    GetWallEditor().End(true);
    doc.RebuildRooms();
}

void CVxNewRoomDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    // The picker has put the chosen textures into the old project's work folder, which is about to go.
    for (CVxColorTexture* layer :
         {&m_floorAppearance.Main, &m_floorAppearance.Second, &m_wallAppearance.Main, &m_wallAppearance.Second}) {
        if (!layer->TexturePath.IsEmpty())
            layer->TexturePath = m_project.CopyIntoWorkFolder(layer->TexturePath);
    }
    StoreRoomSettings();
    m_project.GetCurrentFloor().Parts.clear();

    // The old project comes back only to be closed like any other, with its work folder and its history.
    EndPreview();
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.StartNewProject(m_project.Width, m_project.Height, m_unit, false);
    doc.GetFloor() = m_project.GetCurrentFloor();
    doc.Project.SpaceAround = m_project.SpaceAround;
    doc.Project.WorkFolder = m_project.WorkFolder;
    doc.RebuildRooms();
    doc.GetFloor().UpdateWallSnapping(&doc.RoomModel);
    GetAppHelper().RefreshObjectListing();
    GetAppHelper().OnPlanSizeChanged(true, true);
    QDialog::accept();
}

void CVxNewRoomDlg::reject()
{
    EndPreview();
    GetAppHelper().UpdateFloorControls();
    GetAppHelper().UpdateUndoButtons();
    GetAppHelper().OnPlanSizeChanged(false, true);
    QDialog::reject();
}
