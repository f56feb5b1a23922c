#include "dialogs/project/ProjPropertiesDlg.h"

#include "core/AppDoc.h"
#include "dialogs/project/FontLabels.h"
#include "dialogs/walls/AppearanceRequest.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "ui_ProjPropertiesDlg.h"
#include "view3d/SkyBoxDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/ScrollToFit.h"

#include <QShowEvent>

#include <cmath>

namespace {

constexpr int kSameBorderIconSize = 12;
constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();

[[nodiscard]] CVxString DifferText()
{
    return Localize("Messages", 37, "differ.");
}

/// A thickness or height of the walls, exactly as shown while the field is untouched. The 0 that a floor without
/// walls shows would only make the next walls drawn there flat.
[[nodiscard]] std::optional<CVxWallFieldValue> ReadWallLength(const QLineEdit* edit, bool hasWalls)
{
    const bool typed = IsFieldEdited(edit);
    if (!hasWalls && !typed)
        return std::nullopt;
    const double length = ReadLength(edit, kUnreadable);
    return std::isfinite(length) ? std::optional<CVxWallFieldValue>({length, typed}) : std::nullopt;
}

void ShowWallLength(QLineEdit* edit, double common, EVxLengthStyle style)
{
    if (common == CVxRoomWalls::kDiffering)
        ShowWordForLength(edit, DifferText());
    else
        ShowLength(edit, common, style);
}

} // namespace

CVxProjPropertiesDlg::CVxProjPropertiesDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxProjPropertiesDlg>())
{
    SetUpForm();
    CVxAppDoc::GetInstance().Project.CopyTo(m_project);
    LoadValues();
    adjustSize();
    setFixedSize(size());
}

CVxProjPropertiesDlg::~CVxProjPropertiesDlg() = default;

void CVxProjPropertiesDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ScrollFixedSizeDialogToFitScreen(this, m_ui->Content);
}

void CVxProjPropertiesDlg::SetUpForm()
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::ProjectProperties);
    ScaleFixedSizeLabels(this);
    m_ui->BtnSameBorder->setIcon(LoadIconPixmap(":/icons/svg/CopyToDown.svg", kSameBorderIconSize));
    m_ui->BtnSameBorder->setIconSize(QSize(1, 1) * ScaleToDpi(kSameBorderIconSize));

    LocalizeTexts();
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::ProjectPropertiesDlg);
    FillCombos();
    (new CVxCalculatorDlg(this))
        ->AttachToEdits({m_ui->EdBorderLeft, m_ui->EdBorderTop, m_ui->EdBorderRight, m_ui->EdBorderBottom,
                         m_ui->EdWidth, m_ui->EdHeight, m_ui->EdFloorThickness, m_ui->EdGridSize, m_ui->EdGroundPosZ,
                         m_ui->EdWallZHeight, m_ui->EdThick});

    for (CVxColorPickerLabel* swatch :
         {m_ui->ImgWallColor, m_ui->ImgWallContour, m_ui->ImgColor, m_ui->ImgCeilingColor, m_ui->ImgGridColor,
          m_ui->ImgWallColor3D, m_ui->ImgExtWallColor, m_ui->ImgGroundColor, m_ui->ImgSkyColor}) {
        connect(swatch, &CVxColorPickerLabel::clicked, this, [this, swatch] { BtnColorClick(swatch); });
    }
    connect(m_ui->BtnSameBorder, &QToolButton::clicked, this, &CVxProjPropertiesDlg::BtnSameBorderClick);
    connect(m_ui->ChkSubUnitMoves, &QCheckBox::clicked, this, &CVxProjPropertiesDlg::ChkSubUnitMovesClick);
    connect(m_ui->BtnFont, &QToolButton::clicked, this, &CVxProjPropertiesDlg::BtnFontClick);
    connect(m_ui->BtnPrintFont, &QToolButton::clicked, this, &CVxProjPropertiesDlg::BtnPrintFontClick);
    connect(m_ui->BtnSkyBox, &QPushButton::clicked, this, &CVxProjPropertiesDlg::on_BtnSkyBox_clicked);
    connect(m_ui->BtnSkyBoxClear, &QPushButton::clicked, this, &CVxProjPropertiesDlg::on_BtnSkyBoxClear_clicked);
}

void CVxProjPropertiesDlg::LocalizeTexts()
{
    Ui::CVxProjPropertiesDlg& ui = *m_ui;
    LocalizeForm("RoomPropertiesDlg", {{this, 1, "Project Properties"},
                                       {ui.LbWidth, 2},
                                       {ui.LbHeight, 3},
                                       {ui.LbBackColor, 4},
                                       {ui.LbGridSize, 5},
                                       {ui.LbGridColor, 6},
                                       {ui.BoxSpaceAround, 7},
                                       {ui.LbThick, 8},
                                       {ui.LbWallColor, 9},
                                       {ui.LbUnitText, 10},
                                       {ui.LbLeft, 13},
                                       {ui.LbTop, 14},
                                       {ui.LbRight, 15},
                                       {ui.LbBottom, 16},
                                       {ui.LbWallZHeight, 18},
                                       {ui.LbWallColor3D, 19},
                                       {ui.LbExtWallColor, 23},
                                       {ui.LbGroundColor, 24},
                                       {ui.LbSkyColor, 25},
                                       {ui.LbFloorThickness, 26},
                                       {ui.LbDecPlaces, 27},
                                       {ui.LbInchesPlaces, 28},
                                       {ui.ChkWallContour, 29},
                                       {ui.LbCeilingColor, 30}});
    LocalizeToolTips("RoomPropertiesDlg", {{ui.BtnSameBorder, 17}});
    LocalizeForm("EditWallsDlg", {{ui.BoxWalls, 1}});
    LocalizeForm("RoomMngDlg", {{ui.BoxRooms, 1}});
    LocalizeForm("Messages", {{ui.BoxProject, 17}, {ui.BoxGrid, 79}, {ui.BtnSkyBox, 150, "Define", "..."}});
    LocalizeForm("OptionsDlg", {{ui.ChkSubUnitMoves, 14}});
    LocalizeForm("LayersWindow", {{ui.BtnSkyBoxClear, 4}});
}

void CVxProjPropertiesDlg::FillCombos()
{
    for (int unit = 0; unit < kUnitCount; ++unit)
        m_ui->CbUnitText->addItem(GetUnitLongName(static_cast<EVxUnit>(unit)).ToQString());
    m_ui->CbDecPlaces->addItems({"1", "2"});
    m_ui->CbInchesPlaces->addItems({"1/2", "1/4", "1/8", "1/16", "1/32"});
}

void CVxProjPropertiesDlg::LoadValues()
{
    Ui::CVxProjPropertiesDlg& ui = *m_ui;
    const CVxProject& project = m_project;
    const CVxFloor& floor = project.GetCurrentFloor();
    constexpr auto kFeet = EVxLengthStyle::FeetAndInches;
    constexpr auto kInches = EVxLengthStyle::Inches;

    ShowLength(ui.EdWidth, project.Width, kFeet);
    ShowLength(ui.EdHeight, project.Height, kFeet);
    ShowLength(ui.EdBorderLeft, project.SpaceAround.Left, kFeet);
    ShowLength(ui.EdBorderTop, project.SpaceAround.Top, kFeet);
    ShowLength(ui.EdBorderRight, project.SpaceAround.Right, kFeet);
    ShowLength(ui.EdBorderBottom, project.SpaceAround.Bottom, kFeet);
    ShowLength(ui.EdGridSize, project.GridSize, kFeet);
    ShowLength(ui.EdGroundPosZ, project.GroundPosZ, kFeet);
    ShowLength(ui.EdFloorThickness, floor.FloorThickness, kInches);
    ShowNumber(ui.EdBaseZoom, project.BaseZoom);

    ui.ImgWallColor->Color = floor.WallsColor & 0xFFFFFF;
    ui.ImgWallContour->Color = floor.WallsContour & 0xFFFFFF;
    ui.ImgGridColor->Color = project.GridColor & 0xFFFFFF;
    ui.ImgSkyColor->Color = project.SkyColor & 0xFFFFFF;
    ui.ChkWallContour->setChecked(HasWallContour(floor.WallsContour));

    ui.CbUnitText->setCurrentIndex(static_cast<int>(project.Unit));
    ui.ChkSubUnitMoves->setChecked(project.SubUnitMoves);
    ui.CbDecPlaces->setCurrentIndex(std::clamp(project.DecimalPrecision - 1, 0, 1));
    ui.CbInchesPlaces->setCurrentIndex(std::clamp(project.InchesPrecision - 1, 0, 4));
    ui.BtnSkyBoxClear->setEnabled(project.HasSkyBox());

    m_groundAppearance = project.GroundAppear;
    m_captionFont = project.CaptionFont;
    m_captionPrintFont = project.CaptionPrintFont;
    UpdateFontLabels();

    ShowWallLength(ui.EdThick, floor.Walls.GetCommonThickness(), kInches);
    ShowWallLength(ui.EdWallZHeight, floor.Walls.GetCommonHeight(), kFeet);
    m_initialFillStyle = m_chosenFillStyle = floor.Walls.GetMostCommonFillStyle();
    m_shownSurfaces = m_surfaces = GetShownRoomSurfaces(floor, project.Unit);

    for (CVxColorPickerLabel* swatch :
         {ui.ImgWallColor, ui.ImgWallContour, ui.ImgColor, ui.ImgCeilingColor, ui.ImgGridColor, ui.ImgWallColor3D,
          ui.ImgExtWallColor, ui.ImgGroundColor, ui.ImgSkyColor}) {
        if (const CVxAppearance* appearance = AppearanceOf(swatch))
            swatch->Color = appearance->Main.Color;
        UpdateSwatch(swatch);
    }
    MirrorCaptions({ui.LbGroundPosZ});
    if (isRightToLeft())
        MirrorButtonIcon(ui.BtnSameBorder);
    UpdateUnitLabels();
    ChkSubUnitMovesClick();
}

CVxAppearance* CVxProjPropertiesDlg::AppearanceOf(const CVxColorPickerLabel* swatch)
{
    const auto surface = [this](EVxRoomSurface kind) { return &m_surfaces[static_cast<int>(kind)]; };
    if (swatch == m_ui->ImgColor)
        return surface(EVxRoomSurface::Floor);
    if (swatch == m_ui->ImgCeilingColor)
        return surface(EVxRoomSurface::Ceiling);
    if (swatch == m_ui->ImgWallColor3D)
        return surface(EVxRoomSurface::Walls);
    if (swatch == m_ui->ImgExtWallColor)
        return surface(EVxRoomSurface::OuterWalls);
    if (swatch == m_ui->ImgGroundColor)
        return &m_groundAppearance;
    return nullptr;
}

void CVxProjPropertiesDlg::UpdateSwatch(CVxColorPickerLabel* swatch)
{
    const CVxAppearance* appearance = AppearanceOf(swatch);
    const bool flat = swatch == m_ui->ImgColor || swatch == m_ui->ImgCeilingColor;
    if (swatch == m_ui->ImgWallColor)
        SetColorTextureSwatch(swatch, CVxColorTexture(swatch->Color), m_chosenFillStyle);
    else if (swatch == m_ui->ImgWallContour)
        SetLineStylePixmap(swatch, EVxLineStyle::Solid, 1);
    else if (swatch == m_ui->ImgGridColor)
        SetLineStylePixmap(swatch, static_cast<EVxLineStyle>(m_project.GridLineStyle), 1);
    else if (appearance && !(flat && appearance->Main.Color == kColorUnset))
        SetAppearanceSwatch(swatch, *appearance);
    else
        UpdateColorLabelSwatch(swatch);
}

void CVxProjPropertiesDlg::UpdateUnitLabels()
{
    const auto unit = static_cast<EVxUnit>(m_ui->CbUnitText->currentIndex());
    if (m_ui->CbUnitText->currentIndex() < 0)
        return;
    Ui::CVxProjPropertiesDlg& ui = *m_ui;
    SetUnitLabels({ui.LbUnit1, ui.LbUnit2, ui.LbUnit3, ui.LbUnit4, ui.LbUnit5, ui.LbUnit6, ui.LbUnit7, ui.LbGridSize2},
                  unit);
    ui.LbBaseZoom->setText(LocalizeQ("RoomPropertiesDlg", 21, "Zoom 100%:") + " 1" +
                           GetUnitShortName(unit).ToQString() + " =");
    if (isRightToLeft())
        ui.LbZoomPx->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CVxProjPropertiesDlg::UpdateFontLabels()
{
    ShowCaptionFonts(m_ui->LbCaptionFont, m_captionFont, m_ui->LbCaptionPrintFont, m_captionPrintFont);
}

void CVxProjPropertiesDlg::BtnColorClick(CVxColorPickerLabel* swatch)
{
    Ui::CVxProjPropertiesDlg& ui = *m_ui;
    CVxColorPickData request = MakeSwatchRequest(*this, swatch,
                                                 {
                                                     {ui.ImgWallColor, ui.LbWallColor},
                                                     {ui.ImgWallContour, ui.ChkWallContour},
                                                     {ui.ImgColor, ui.LbBackColor},
                                                     {ui.ImgCeilingColor, ui.LbCeilingColor},
                                                     {ui.ImgWallColor3D, ui.LbWallColor3D},
                                                     {ui.ImgExtWallColor, ui.LbExtWallColor},
                                                     {ui.ImgGridColor, ui.LbGridColor},
                                                     {ui.ImgGroundColor, ui.LbGroundColor},
                                                     {ui.ImgSkyColor, ui.LbSkyColor},
                                                 });

    if (swatch == ui.ImgWallColor) {
        request.Style = static_cast<int>(m_chosenFillStyle);
        request.UseStyle = true;
    } else if (swatch == ui.ImgGridColor) {
        request.Style = static_cast<int>(m_project.GridLineStyle);
        request.StyleKind = EVxStyleKind::Line;
        request.UseStyle = true;
    } else if (const CVxAppearance* appearance = AppearanceOf(swatch)) {
        const bool flat = swatch == ui.ImgColor || swatch == ui.ImgCeilingColor || swatch == ui.ImgGroundColor;
        const bool unset = appearance->Main.Color == kColorUnset && swatch != ui.ImgGroundColor;
        if (!unset) {
            const CVxSurfaceChoices& choices = flat ? kFloorChoices : kWallChoices;
            request.Appearance = *appearance;
            request.UseAppearance = true;
            request.UseTransparency = choices.Transparency && swatch == ui.ImgWallColor3D;
            request.Flags = choices.Flags;
        }
    }
    CVxAppDoc::GetInstance().ChooseAppearance(request);
}

void CVxProjPropertiesDlg::OnColorChosen(const CVxColorPickData& result)
{
    CVxColorPickerLabel* const swatch = TakeChosenColor(result);
    if (!swatch)
        return;
    if (swatch == m_ui->ImgWallColor && result.Style >= 0)
        m_chosenFillStyle = static_cast<EVxWallFillStyle>(result.Style);
    else if (swatch == m_ui->ImgGridColor && result.Style >= 0)
        m_project.GridLineStyle = static_cast<EVxGridLineStyle>(result.Style);
    else if (CVxAppearance* appearance = AppearanceOf(swatch))
        *appearance = result.Appearance;
    UpdateSwatch(swatch);
}

void CVxProjPropertiesDlg::BtnSameBorderClick()
{
    const QString top = m_ui->EdBorderTop->text();
    for (QLineEdit* edit : {m_ui->EdBorderLeft, m_ui->EdBorderRight, m_ui->EdBorderBottom})
        edit->setText(top);
}

void CVxProjPropertiesDlg::ChkSubUnitMovesClick()
{
    const bool decimals = m_ui->ChkSubUnitMoves->isChecked();
    const bool inches = decimals && CVxOptions::GetInstance()->ConvertFeetInEdit &&
                        m_ui->CbUnitText->currentIndex() == static_cast<int>(EVxUnit::Inch);
    m_ui->LbDecPlaces->setEnabled(decimals);
    m_ui->CbDecPlaces->setEnabled(decimals);
    m_ui->LbInchesPlaces->setEnabled(inches);
    m_ui->CbInchesPlaces->setEnabled(inches);
}

void CVxProjPropertiesDlg::EditFont(CVxFontDef& font)
{
    if (ChooseFont(this, font))
        UpdateFontLabels();
}

void CVxProjPropertiesDlg::on_BtnSkyBox_clicked()
{
    CVxSkyBoxDlg dialog(this);
    CVxSkyBoxDlg::Paths paths;
    const auto pictures = m_project.GetSkyBoxPictures();
    std::transform(pictures.begin(), pictures.end(), paths.begin(), [](const CVxString* path) { return *path; });
    dialog.SetPaths(paths);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paths = dialog.GetPaths();
    for (size_t face = 0; face < paths.size(); ++face)
        *pictures[face] = paths[face];
    m_skyBoxChosen = true;
    m_ui->BtnSkyBoxClear->setEnabled(m_project.HasSkyBox());
}

void CVxProjPropertiesDlg::on_BtnSkyBoxClear_clicked()
{
    for (CVxString* picture : m_project.GetSkyBoxPictures())
        picture->Empty();
    m_ui->BtnSkyBoxClear->setEnabled(false);
}

CVxProjectPropertiesInput CVxProjPropertiesDlg::ReadInput() const
{
    const Ui::CVxProjPropertiesDlg& ui = *m_ui;
    const CVxProject& project = m_project;
    const CVxFloor& floor = project.GetCurrentFloor();
    CVxProjectPropertiesInput input;
    input.Width = ReadLength(ui.EdWidth, kUnreadable);
    input.Height = ReadLength(ui.EdHeight, kUnreadable);
    input.SpaceAround = {ReadLength(ui.EdBorderLeft, project.SpaceAround.Left),
                         ReadLength(ui.EdBorderTop, project.SpaceAround.Top),
                         ReadLength(ui.EdBorderRight, project.SpaceAround.Right),
                         ReadLength(ui.EdBorderBottom, project.SpaceAround.Bottom)};
    const bool hasWalls = floor.Walls.WallCount() > 0;
    input.WallThickness = ReadWallLength(ui.EdThick, hasWalls);
    input.WallHeight = ReadWallLength(ui.EdWallZHeight, hasWalls);
    input.FloorThickness = ReadLength(ui.EdFloorThickness, floor.FloorThickness);
    input.Unit = UnitFromCode(ui.CbUnitText->currentIndex());

    input.GridSize = ReadLength(ui.EdGridSize, project.GridSize);
    input.GridColor = ui.ImgGridColor->Color;
    input.GroundPosZ = ReadLength(ui.EdGroundPosZ, project.GroundPosZ);
    input.GroundAppear = m_groundAppearance;
    input.SkyColor = ui.ImgSkyColor->Color;
    input.BaseZoom = ReadNumber(ui.EdBaseZoom, project.BaseZoom);
    input.SubUnitMoves = ui.ChkSubUnitMoves->isChecked();
    input.DecimalPrecision = ui.CbDecPlaces->currentIndex() + 1;
    input.InchesPrecision = ui.CbInchesPlaces->currentIndex() + 1;
    input.CaptionFont = m_captionFont;
    input.CaptionPrintFont = m_captionPrintFont;

    input.WallsColor = ui.ImgWallColor->Color;
    input.WallContourColor = ui.ImgWallContour->Color;
    input.WallContour = ui.ChkWallContour->isChecked();
    input.InitialFillStyle = m_initialFillStyle;
    input.ChosenFillStyle = m_chosenFillStyle;
    input.ShownSurfaces = m_shownSurfaces;
    input.ChosenSurfaces = m_surfaces;
    input.SkyBoxChosen = m_skyBoxChosen;
    return input;
}

void CVxProjPropertiesDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    const CVxProjectPropertiesInput input = ReadInput();
    if (ApplyProjectProperties(m_project, input) == EVxPropertiesOutcome::MustConfirmRectangle) {
        IVxAppHelperCallback& helper = GetAppHelper();
        const CVxString warning = Localize("Messages", 33, "Warning");
        const EVxAnswer answer = helper.MessageBox(
            Localize("Messages", 38,
                     "You changed size of the room with user-defined walls.\nThis will return walls back to the "
                     "rectangular shape.\nDo you want to continue?"),
            warning, EVxMsgBox::Question | EVxMsgBox::YesNo, this);
        if (answer == EVxAnswer::No) {
            ShowLength(m_ui->EdWidth, m_project.Width, EVxLengthStyle::FeetAndInches);
            ShowLength(m_ui->EdHeight, m_project.Height, EVxLengthStyle::FeetAndInches);
            helper.MessageBox(Localize("Messages", 39, "Width and height were changed back to correspond room walls."),
                              warning, EVxMsgBox::Information | EVxMsgBox::Ok, this);
            return;
        }
        (void)ApplyProjectProperties(m_project, input, true);
    }
    CommitProjectProperties(CVxAppDoc::GetInstance(), m_project);
    QDialog::accept();
}
