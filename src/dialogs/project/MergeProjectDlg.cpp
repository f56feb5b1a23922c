#include "dialogs/project/MergeProjectDlg.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "foundation/graphics/Color.h"
#include "foundation/graphics/DC.h"
#include "foundation/graphics/Swatches.h"
#include "foundation/system/Options.h"
#include "ui_MergeProjectDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/ScreenScale.h"
#include "widgets/StandardDialogs.h"

#include <QFileInfo>
#include <QPainter>
#include <QScopedValueRollback>

#include <new>

namespace {

constexpr int kTouchButtonSize = 30;
constexpr char kLongestShift[] = "-00000.0";
constexpr int kFileNameChars = 40;

[[nodiscard]] CVxString FormatPlainNumber(double value)
{
    return FormatLength(value, EVxLengthStyle::Decimal);
}

/// "Width: 500", or "Width: ?" without a project.
QString SizeText(int item, const char* english, const CVxProject* project, double CVxProject::*size)
{
    return (Localize("RoomPropertiesDlg", item, english) + " " + (project ? FormatPlainNumber(project->*size) : "?"))
        .ToQString();
}

[[nodiscard]] QString WallThicknessText(const CVxProject* project)
{
    return (Localize("RoomPropertiesDlg", 8, "Wall thickness:") + " " +
            (project ? FormatPlainNumber(project->GetCurrentFloor().WallThickness) : "?"))
        .ToQString();
}

void DrawWalls(CVxDC& dc, const CVxMergePreviewMap& map, const CVxProject& project, const CVxPoint& shift,
               uint32_t color)
{
    dc.PushPen(EVxPenStyle::Solid, 0, color);
    for (const CVxWall& wall : project.GetCurrentFloor().Walls.Walls)
        dc.DrawLinePt(map.ToPixel(wall.From, shift), map.ToPixel(wall.To, shift));
    dc.PopPen();
}

} // namespace

CVxMergeProjectDlg::CVxMergeProjectDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxMergeProjectDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    LocalizeForm("MergeRoomsDlg", {{this, 1, "Merge Projects"},
                                   {m_ui->BoxC, 2},
                                   {m_ui->BoxW, 3},
                                   {m_ui->BtnBrowse, 4},
                                   {m_ui->LbFileW, 5},
                                   {m_ui->ChkNewFloor, 6}});
    const QString shiftX = LocalizeQ("TransformDlg", 5, "Shift") + " x:";
    m_ui->LbTransCx->setText(shiftX);
    m_ui->LbTransWx->setText(shiftX);
    MirrorCaptions({m_ui->LbTransCy, m_ui->LbTransWy, m_ui->label_2, m_ui->label_3});
    m_ui->LbFileW->setTextFormat(Qt::PlainText);
    // Room for a file name from the start, so that the dialog keeps its size when one arrives.
    m_ui->LbFileW->setMinimumWidth(m_ui->LbFileW->fontMetrics().averageCharWidth() * kFileNameChars);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::MergeProjectsDlg);

    connect(m_ui->ChkNewFloor, &QCheckBox::clicked, this, &CVxMergeProjectDlg::ChkNewFloorClick);
    connect(m_ui->BtnBrowse, &QPushButton::clicked, this, &CVxMergeProjectDlg::BtnBrowseClick);
    const bool touch = GetAppHelper().IsTouchMode();
    for (QToolButton* button : GetAlignButtons()) {
        connect(button, &QToolButton::clicked, this, &CVxMergeProjectDlg::BtnAlign1Click);
        if (touch)
            button->setFixedSize(QSize(1, 1) * int(GetDpiScaleFactor() * kTouchButtonSize));
    }
    QLineEdit* const shiftFields[] = {m_ui->EdSxC, m_ui->EdSyC, m_ui->EdSxW, m_ui->EdSyW};
    auto* calculator = new CVxCalculatorDlg(this);
    for (QLineEdit* field : shiftFields) {
        connect(field, &QLineEdit::textChanged, this, &CVxMergeProjectDlg::EdSxCChange);
        MakeRoomFor({field}, kLongestShift);
        calculator->AttachToEdit(field);
    }

    CVxAppDoc::GetInstance().Project.CopyTo(m_working);
    UpdateTexts();
}

CVxMergeProjectDlg::~CVxMergeProjectDlg()
{
    m_other.ClearWorkFolder();
}

void CVxMergeProjectDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    DrawPreview();
}

void CVxMergeProjectDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        DrawPreview();
}

void CVxMergeProjectDlg::UpdateTexts()
{
    m_updating = true;
    ShowNumber(m_ui->EdSxC, m_shifts.Open.x);
    ShowNumber(m_ui->EdSyC, m_shifts.Open.y);
    ShowNumber(m_ui->EdSxW, m_shifts.Other.x);
    ShowNumber(m_ui->EdSyW, m_shifts.Other.y);

    m_ui->LbWidthC->setText(SizeText(2, "Width:", &m_working, &CVxProject::Width));
    m_ui->LbHeightC->setText(SizeText(3, "Height:", &m_working, &CVxProject::Height));
    m_ui->LbWallThickC->setText(WallThicknessText(&m_working));
    const CVxProject* other = m_loaded ? &m_other : nullptr;
    m_ui->LbWidthW->setText(SizeText(2, "Width:", other, &CVxProject::Width));
    m_ui->LbHeightW->setText(SizeText(3, "Height:", other, &CVxProject::Height));
    m_ui->LbWallThickW->setText(WallThicknessText(other));
    m_updating = false;
}

void CVxMergeProjectDlg::ReadShifts()
{
    m_shifts.Open = {ReadNumber(m_ui->EdSxC, m_shifts.Open.x), ReadNumber(m_ui->EdSyC, m_shifts.Open.y)};
    m_shifts.Other = {ReadNumber(m_ui->EdSxW, m_shifts.Other.x), ReadNumber(m_ui->EdSyW, m_shifts.Other.y)};
}

void CVxMergeProjectDlg::DrawPreview()
{
    QLabel* label = m_ui->ImgPreview;
    const qreal pixelRatio = label->devicePixelRatioF();
    QImage image(label->size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter);
    DrawShadedPanel(*dc, label->width(), label->height(), nullptr, false, true);

    const CVxRect openBounds = m_working.GetWallsBounds() + m_shifts.Open;
    const CVxRect otherBounds = m_other.GetWallsBounds() + m_shifts.Other;
    if (const auto map =
            MapMergePreview(openBounds, m_loaded ? &otherBounds : nullptr, label->width(), label->height())) {
        DrawWalls(*dc, *map, m_working, m_shifts.Open, MakeColor(0, 0, 0));
        if (m_loaded)
            DrawWalls(*dc, *map, m_other, m_shifts.Other, MakeColor(255, 0, 0));
    }
    painter.end();
    label->setPixmap(QPixmap::fromImage(image));
}

void CVxMergeProjectDlg::AlignByButton(EVxMergeAlignment alignment)
{
    AlignForMerge(m_shifts, alignment, m_working, m_other);
    UpdateTexts();
    DrawPreview();
}

std::array<QToolButton*, 10> CVxMergeProjectDlg::GetAlignButtons() const
{
    return {m_ui->BtnAlign1, m_ui->BtnAlign2, m_ui->BtnAlign3, m_ui->BtnAlign4, m_ui->BtnAlign5,
            m_ui->BtnAlign6, m_ui->BtnAlign7, m_ui->BtnAlign8, m_ui->BtnAlign9, m_ui->BtnAlign10};
}

void CVxMergeProjectDlg::BtnAlign1Click()
{
    const std::array<QToolButton*, 10> buttons = GetAlignButtons();
    const auto found = std::find(buttons.begin(), buttons.end(), sender());
    if (m_loaded && found != buttons.end())
        AlignByButton(static_cast<EVxMergeAlignment>(found - buttons.begin() + 1));
}

void CVxMergeProjectDlg::EdSxCChange()
{
    if (m_updating)
        return;
    ReadShifts();
    DrawPreview();
}

void CVxMergeProjectDlg::BtnBrowseClick()
{
    const CVxString path = SelectFileToOpen(this, LocalizeQ("Messages", 21, "Open saved room"),
                                            LocalizeQ("Messages", 18, "Vintora projects") + " (*.vnp *.mst)");
    if (!path.IsEmpty())
        LoadOtherProject(path);
}

bool CVxMergeProjectDlg::LoadOtherProject(const CVxString& path)
{
    ForgetOtherProject();
    // The loader would take a folder or a missing file for an empty project.
    const bool isFile = QFileInfo(path.ToQString()).isFile();
    if (!isFile || !m_other.LoadFromFile(path)) {
        const EVxReadFailure failure = isFile ? m_other.GetLoadFailure() : EVxReadFailure::Unreadable;
        ForgetOtherProject();
        UpdateTexts();
        DrawPreview();
        ReportOpenFailure(path, failure);
        return false;
    }
    ScaleProjectToUnit(m_other, m_working.Unit);
    // A long name would widen the dialog, up to beyond the screen.
    QLabel* fileLabel = m_ui->LbFileW;
    const QString name = path.GetFileName().ToQString();
    const QFontMetrics metrics = fileLabel->fontMetrics();
    const int room = std::max(fileLabel->contentsRect().width() - 2 * fileLabel->margin(),
                              metrics.averageCharWidth() * kFileNameChars);
    fileLabel->setText(metrics.elidedText(name, Qt::ElideMiddle, room));
    fileLabel->setToolTip(name);
    m_loaded = true;
    m_autoPlaced = !m_ui->ChkNewFloor->isChecked();
    if (m_autoPlaced) {
        AlignByButton(EVxMergeAlignment::RightOf);
    } else {
        UpdateTexts();
        DrawPreview();
    }
    // Told as the project is chosen, over this dialog, since the merge would bring its objects without them.
    ReportPicturesLeftOut(m_other.GetPicturesLeftOut());
    return true;
}

void CVxMergeProjectDlg::ForgetOtherProject()
{
    m_other.ClearWorkFolder();
    m_other.Reset();
    m_loaded = false;
    m_autoPlaced = false;
    m_ui->LbFileW->setText(LocalizeQ("MergeRoomsDlg", 5, "<no project loaded>"));
    m_ui->LbFileW->setToolTip({});
}

void CVxMergeProjectDlg::ChkNewFloorClick()
{
    if (!m_autoPlaced || !m_ui->ChkNewFloor->isChecked())
        return;
    m_shifts.Other = {};
    {
        const QScopedValueRollback updating(m_updating, true);
        ShowNumber(m_ui->EdSxW, 0);
        ShowNumber(m_ui->EdSyW, 0);
    }
    m_autoPlaced = false;
    DrawPreview();
}

void CVxMergeProjectDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    if (!m_loaded)
        return;
    ReadShifts();
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const bool asNewFloors = m_ui->ChkNewFloor->isChecked();
    const bool floorByFloor = !asNewFloors && m_working.GetFloorCount() == m_other.GetFloorCount();
    try {
        MergeProjects(m_working, m_other, m_shifts, asNewFloors);
        // The open project is not touched before the merged one takes its place.
        if (const EVxReadFailure bound = m_working.FindOpenBoundPassed(); bound != EVxReadFailure::None) {
            ForgetOtherProject();
            ReportChangeRefusal(bound);
            return QDialog::reject();
        }
        doc.FinishGesture();
        // The open plan may have moved, and with it its local origins, attachments and floor-plan images.
        doc.SetModified(true, EVxStepChanges::WholePlan);
    } catch (const std::bad_alloc&) {
        // The open project is not touched before the merged one takes its place.
        ForgetOtherProject();
        ReportOutOfMemory();
        return QDialog::reject();
    }
    ForgetOtherProject();
    doc.Project = std::move(m_working);
    m_working.Reset();
    doc.Project.Modified = true;
    doc.Project.UpdateWallSnapping();
    // The floors that walls were merged into have their rooms numbered anew.
    if (!asNewFloors)
        doc.RebuildRoomsAfterWallChange(floorByFloor);
    doc.LoadFloorPlanImage();
    doc.OnSelectionChanged();

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.OnPlanSizeChanged(CVxOptions::GetInstance()->OpenInBestFit, true);
    // The menu of layers would otherwise miss the merged ones.
    helper.RebuildLayerMenu(true);
    helper.UpdateFloorControls();
    helper.UpdateWindowTitle();
    helper.RefreshObjectListing();
    QDialog::accept();
}
