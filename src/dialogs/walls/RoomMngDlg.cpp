#include "dialogs/walls/RoomMngDlg.h"

#include "core/AppDoc.h"
#include "dialogs/walls/AppearanceRequest.h"
#include "dialogs/walls/DecorMoldingDlg.h"
#include "draw/RoomDrawings.h"
#include "foundation/system/Options.h"
#include "model/rooms/RoomTexts.h"
#include "model/rooms/WallSideAppearances.h"
#include "ui_RoomMngDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"

#include <QScreen>

namespace {

void EnableWidgets(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

/// The unit of lengths in the statistics: that of the areas, but for feet and inches.
[[nodiscard]] EVxUnit GetDisplayUnit(const CVxProject& project)
{
    const bool feetAndInches = project.Unit == EVxUnit::Inch && CVxOptions::GetInstance()->ConvertFeetInEdit;
    return feetAndInches ? EVxUnit::Inch : project.GetAreaUnit();
}

} // namespace

CVxRoomMngDlg::CVxRoomMngDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxRoomMngDlg>()), m_project(CVxAppDoc::GetInstance().Project)
{
    m_ui->setupUi(this);
    MakeResizableDialog(this, true);
    SetWindowIconFromCommand(this, EVxCommand::Rooms);
    SizeControls();
    LocalizeTexts();
    ConnectControls();
    if (m_project.GetFloorCount() < 2) {
        m_ui->LbFloor->hide();
        m_ui->BtnFloorUp->hide();
        m_ui->BtnFloorDown->hide();
    }
    LoadCurrentFloor();
    RestoreSize();
}

CVxRoomMngDlg::~CVxRoomMngDlg() = default;

void CVxRoomMngDlg::SizeControls()
{
    constexpr int kListWidth = 170;
    constexpr int kStatisticsLines = 12;
    constexpr int kStatisticsMargin = 10;
    constexpr double kTouchFontFactor = 1.2;

    ScaleFixedSizeLabels(this);
    for (QToolButton* button : {m_ui->BtnFloorUp, m_ui->BtnFloorDown, m_ui->BtnSideViewSave})
        button->setIconSize(button->iconSize() * GetDpiScaleFactor());
    m_ui->LbStatistics->setMinimumHeight(kStatisticsLines * m_ui->LbStatistics->fontMetrics().height() +
                                         kStatisticsMargin);
    m_ui->LsRooms->setFixedWidth(ScaleToDpi(kListWidth));
    if (GetAppHelper().IsTouchMode()) {
        QFont font = m_ui->LsRooms->font();
        font.setPointSizeF(font.pointSizeF() * kTouchFontFactor);
        m_ui->LsRooms->setFont(font);
    }
}

void CVxRoomMngDlg::LocalizeTexts()
{
    LocalizeForm("RoomMngDlg", {{this, 1, "Rooms in the Project"},
                                {m_ui->LbRoomsList, 2},
                                {m_ui->BoxRoom, 3},
                                {m_ui->LbName, 4},
                                {m_ui->LbClickWallHint, 18},
                                {m_ui->ChkBaseMolding, 19},
                                {m_ui->ChkCrownMolding, 20}});
    LocalizeForm("RoomPropertiesDlg", {{m_ui->LbFloorColor, 4}, {m_ui->LbWallColor, 19}, {m_ui->LbCeilingColor, 30}});
    LocalizeForm("EditWallsDlg", {{m_ui->LbSelWallColor, 8, "Selected Wall", ":"}});
    LocalizeToolTips("MainMenu", {{m_ui->BtnSideViewSave, 7}, {m_ui->BtnFloorUp, 85}, {m_ui->BtnFloorDown, 86}});
}

void CVxRoomMngDlg::ConnectControls()
{
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::RoomsDlg);
    connect(m_ui->BtnFloorUp, &QToolButton::clicked, this, [this] { SwitchFloor(1); });
    connect(m_ui->BtnFloorDown, &QToolButton::clicked, this, [this] { SwitchFloor(-1); });
    connect(m_ui->LsRooms, &QListWidget::currentRowChanged, this, &CVxRoomMngDlg::SelectRecord);
    connect(m_ui->EdName, &QLineEdit::textEdited, this, &CVxRoomMngDlg::EdNameChange);
    connect(m_ui->BtnSideViewSave, &QToolButton::clicked, this, &CVxRoomMngDlg::BtnSideViewSaveClick);
    ConnectMolding(&CVxRoom::BaseMold, m_ui->ChkBaseMolding, m_ui->BtnBaseMolding);
    ConnectMolding(&CVxRoom::CrownMold, m_ui->ChkCrownMolding, m_ui->BtnCrownMolding);
    m_ui->ImgPreview->installEventFilter(this);
    m_ui->ImgPreviewSide->installEventFilter(this);

    const auto connectSwatch = [this](CVxColorPickerLabel* swatch, QLabel* caption, CVxSurfaceChoices choices,
                                      auto appearanceOf) {
        connect(swatch, &CVxColorPickerLabel::clicked, this, [=] {
            if (const CVxRoom* record = GetSelectedRecord())
                RequestAppearance(*this, swatch, caption, std::invoke(appearanceOf, *record), choices);
        });
    };
    connectSwatch(m_ui->ImgFloorColor, m_ui->LbFloorColor, kFloorChoices, &CVxRoom::FloorAppear);
    connectSwatch(m_ui->ImgCeilingColor, m_ui->LbCeilingColor, kFloorChoices, &CVxRoom::CeilingAppear);
    connectSwatch(m_ui->ImgWallColor, m_ui->LbWallColor, kWallChoices, &CVxRoom::WallsAppear);
    connectSwatch(m_ui->ImgSelWallColor, m_ui->LbSelWallColor, kWallChoices,
                  [this](const CVxRoom& record) { return GetSelectedWallAppearance(record); });
}

void CVxRoomMngDlg::ConnectMolding(CVxMoldingDef CVxRoom::*molding, QAbstractButton* checkBox, QAbstractButton* button)
{
    connect(checkBox, &QAbstractButton::clicked, this, [this, molding, button](bool checked) {
        button->setEnabled(checked);
        if (CVxRoom* record = GetSelectedRecord()) {
            (record->*molding).On = checked;
            OnRecordEdited();
        }
    });
    connect(button, &QAbstractButton::clicked, this, [this, molding, checkBox] {
        CVxRoom* record = GetSelectedRecord();
        if (record && CVxDecorMoldingDlg(record->*molding, checkBox->text(), this).exec() == Accepted)
            OnRecordEdited();
    });
}

void CVxRoomMngDlg::RestoreSize()
{
    const QString stored = CVxOptions::GetInstance()->RoomMngFormOptions.ToQString();
    const QSize remembered(stored.section('|', 0, 0).toInt(), stored.section('|', 1, 1).toInt());
    resize(sizeHint().expandedTo(remembered).boundedTo(screen()->availableSize()));
    if (GetAppHelper().IsTouchMode())
        setWindowState(Qt::WindowMaximized);
}

void CVxRoomMngDlg::hideEvent(QHideEvent* event)
{
    if (!isMinimized() && !isMaximized())
        CVxOptions::GetInstance()->RoomMngFormOptions.Format("%d|%d|", width(), height());
    QDialog::hideEvent(event);
}

CVxRoom* CVxRoomMngDlg::GetRecord(int index)
{
    return const_cast<CVxRoom*>(FindRoomRecord(m_rooms, index));
}

QString CVxRoomMngDlg::GetRecordLabel(int index)
{
    const CVxRoom& record = *GetRecord(index);
    if (!record.Name.IsEmpty())
        return record.Name.ToQString();
    return record.IsOuter ? LocalizeQ("Messages", 176, "Exterior")
                          : LocalizeQ("RoomMngDlg", 9, "Room") + ' ' + QString::number(index + 1);
}

const CVxAppearance& CVxRoomMngDlg::GetSelectedWallAppearance(const CVxRoom& record)
{
    for (int edge = 0; edge < record.EdgeCount(); ++edge) {
        if (record.RunNumbers[edge] == m_selected.Run) {
            const CVxAppearance* own = GetRoomWallSideAppearance(GetFloor().Walls, record, edge);
            return own ? *own : record.WallsAppear;
        }
    }
    return record.WallsAppear;
}

void CVxRoomMngDlg::LoadCurrentFloor()
{
    const int number = m_project.GetCurrentFloorIndex() + 1;
    const int count = m_project.GetFloorCount();
    m_ui->LbFloor->setText(LocalizeQ("Messages", 115, "Floor") + QString(": %1/%2").arg(number).arg(count));
    m_ui->BtnFloorDown->setEnabled(number > 1);
    m_ui->BtnFloorUp->setEnabled(number < count);

    GetFloor().Walls.UpdateCorners();
    m_rooms.Rebuild(GetFloor(), m_project.Unit);
    // The sides that have no appearance of their own get one here, in the copy, so that looking at the rooms leaves
    // the project as it was; only OK after an edit hands them over.
    if (FillMissingWallSideAppearances(GetFloor(), m_rooms))
        GetFloor().UpdateWallSnapping(&m_rooms);
    m_hovered = {};
    m_previewScale = 0;

    constexpr int kPadding = 4;
    QListWidget* list = m_ui->LsRooms;
    list->clear();
    for (int index = 0; GetRecord(index); ++index)
        list->addItem(GetRecordLabel(index));
    const int rowHeight = std::max(list->fontMetrics().height() + kPadding, list->sizeHintForRow(0));
    list->setMaximumHeight(rowHeight * list->count() + kPadding);
    SelectRecord(0);
    list->setFocus();
}

void CVxRoomMngDlg::StoreFloorSettings()
{
    CVxFloor& floor = GetFloor();
    m_rooms.GetCommonAppearance(floor.FloorAppear, EVxRoomSurface::Floor);
    m_rooms.GetCommonAppearance(floor.CeilingAppear, EVxRoomSurface::Ceiling);
    m_rooms.GetCommonAppearance(floor.Walls3DAppear, EVxRoomSurface::Walls);
    floor.FloorPlanDef = CVxFloorPlanDef(m_rooms);
}

void CVxRoomMngDlg::SwitchFloor(int step)
{
    StoreFloorSettings();
    m_project.CurrentFloor = std::clamp(m_project.GetCurrentFloorIndex() + step, 0, m_project.GetFloorCount() - 1);
    LoadCurrentFloor();
}

void CVxRoomMngDlg::SelectRecord(int index)
{
    const CVxRoom* record = GetRecord(index);
    m_selected.Record = record ? index : kNone;
    m_sidePieces.clear();
    if (record) {
        EnableWidgets({m_ui->LbFloorColor, m_ui->ImgFloorColor, m_ui->LbCeilingColor, m_ui->ImgCeilingColor,
                       m_ui->ChkBaseMolding, m_ui->ChkCrownMolding},
                      !record->IsOuter);
        m_ui->EdName->setText(record->Name.ToQString());
        m_ui->ChkBaseMolding->setChecked(record->BaseMold.On);
        m_ui->BtnBaseMolding->setEnabled(record->BaseMold.On);
        m_ui->ChkCrownMolding->setChecked(record->CrownMold.On);
        m_ui->BtnCrownMolding->setEnabled(record->CrownMold.On);

        const QSignalBlocker blocker(m_ui->LsRooms);
        m_ui->LsRooms->setCurrentRow(index);
    }
    SelectRun(kNone);
}

void CVxRoomMngDlg::SelectRun(int run)
{
    m_selected.Run = run;
    RefreshRoomInfo();
}

void CVxRoomMngDlg::RefreshRoomInfo()
{
    if (const CVxRoom* record = GetSelectedRecord()) {
        SetAppearanceSwatch(m_ui->ImgFloorColor, record->FloorAppear);
        SetAppearanceSwatch(m_ui->ImgCeilingColor, record->CeilingAppear);
        SetAppearanceSwatch(m_ui->ImgWallColor, record->WallsAppear);
        SetAppearanceSwatch(m_ui->ImgSelWallColor, GetSelectedWallAppearance(*record));
    }
    EnableWidgets({m_ui->LbSelWallColor, m_ui->ImgSelWallColor}, m_selected.Run != kNone);
    m_ui->LbStatistics->setText(GetStatistics());
    m_ui->ImgPreview->update();
    m_ui->ImgPreviewSide->update();
}

QString CVxRoomMngDlg::GetStatistics()
{
    const CVxRoom* record = GetSelectedRecord();
    const EVxUnit areaUnit = m_project.GetAreaUnit();
    QString text = FormatRoomAreaText(record, m_project.Unit, GetDisplayUnit(m_project), areaUnit,
                                      m_rooms.GetTotalRoomArea(), m_rooms.GetTotalOuterArea())
                       .ToQString();
    if (!record || m_selected.Run == kNone)
        return text;

    QString report = FormatRoomReport(GetFloor(), *record, EVxRoomReportForm::LabelledBlock, m_project.Unit, areaUnit,
                                      m_selected.Run)
                         .ToQString();
    if (!report.isEmpty())
        text += LocalizeQ("EditWallsDlg", 8, "Selected Wall") + ":\n  " + report.replace("\r\n", "\n  ");
    return text;
}

void CVxRoomMngDlg::EdNameChange(const QString& name)
{
    if (CVxRoom* record = GetSelectedRecord()) {
        record->Name = name;
        m_ui->LsRooms->item(m_selected.Record)->setText(GetRecordLabel(m_selected.Record));
        OnRecordEdited();
    }
}

void CVxRoomMngDlg::OnColorChosen(const CVxColorPickData& result)
{
    CVxRoom* record = GetSelectedRecord();
    if (!record)
        return;
    if (result.Opener == m_ui->ImgFloorColor)
        record->FloorAppear = result.Appearance;
    else if (result.Opener == m_ui->ImgCeilingColor)
        record->CeilingAppear = result.Appearance;
    else if (result.Opener == m_ui->ImgWallColor)
        ApplyRoomWallAppearance(GetFloor(), *record, std::exchange(record->WallsAppear, result.Appearance));
    else if (result.Opener == m_ui->ImgSelWallColor)
        SetSelectedWallAppearance(*record, result.Appearance);
    OnRecordEdited();
}

void CVxRoomMngDlg::SetSelectedWallAppearance(CVxRoom& record, const CVxAppearance& appearance)
{
    CVxRoomWalls& walls = GetFloor().Walls;
    walls.IsDefaultRectangle = false;
    const int index = walls.AddAppearance(appearance);

    bool roomAppearanceInUse = false;
    for (int edge = 0; edge < record.EdgeCount(); ++edge) {
        if (record.RunNumbers[edge] == m_selected.Run) {
            SetRoomWallSideAppearanceIndex(walls, record, edge, index);
        } else {
            // A side without an appearance of its own shows the room's.
            const CVxAppearance* own = GetRoomWallSideAppearance(walls, record, edge);
            roomAppearanceInUse |= !own || *own == record.WallsAppear;
        }
    }
    if (!roomAppearanceInUse)
        record.WallsAppear = appearance;
}

void CVxRoomMngDlg::OnRecordEdited()
{
    m_modified = true;
    RefreshRoomInfo();
}

void CVxRoomMngDlg::accept()
{
    if (m_modified) {
        CVxAppDoc& doc = CVxAppDoc::GetInstance();
        StoreFloorSettings();
        // The picker puts chosen textures into the open project's work folder, which it may have had to make.
        m_project.WorkFolder = doc.Project.WorkFolder;
        doc.ApplyEditedProject(m_project, kNone);
    }
    QDialog::accept();
}
