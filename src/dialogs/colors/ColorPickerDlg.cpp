#include "dialogs/colors/ColorPickerDlg.h"

#include "core/AppDoc.h"
#include "dialogs/colors/ColorPickingEventFilter.h"
#include "ui_ColorPickerDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/ScreenScale.h"

#include <QMouseEvent>
#include <QScreen>
#include <QStyleFactory>
#include <QToolBar>

namespace {

constexpr double kLineThicknesses[] = {1, 2, 4, 7};

[[nodiscard]] int SegmentOfThickness(double thickness)
{
    int segment = 0;
    while (segment + 1 < int(std::size(kLineThicknesses)) &&
           thickness >= (kLineThicknesses[segment] + kLineThicknesses[segment + 1]) / 2)
        ++segment;
    return segment;
}

std::unique_ptr<Ui::CVxColorPickerDlg> BuildForm(QDialog* dialog)
{
    auto form = std::make_unique<Ui::CVxColorPickerDlg>();
    form->setupUi(dialog);
    ScaleFixedSizeLabels(dialog);
    return form;
}

void ShowWidgets(std::initializer_list<QWidget*> widgets, bool show)
{
    for (QWidget* widget : widgets) {
        widget->setEnabled(show);
        widget->setVisible(show);
    }
}

} // namespace

CVxColorPickerDlg::CVxColorPickerDlg(const CVxColorPickData& request, QWidget* parent)
    : QDialog(parent),
      m_ui(BuildForm(this)),
      m_request(request),
      m_initialColor(request.Color),
      m_color(request.Color),
      m_plane(m_ui->ImgPicker->height()),
      m_standardColors(m_ui->ImgStd),
      m_favorites(m_ui->ImgFavorite),
      m_projectColors(m_ui->ImgLastUsed)
{
    MakeFixedSizeDialog(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    ApplyLanguage();
    SetUpColorControls();
    SetUpGrids();
    SetUpTextureControls();
    SetUpTilingControls();
    PrepareColorPicking();
    InitFromRecord();

    const CVxAppearance appearance = BuildAppearance();
    m_projectColors.Select(m_projectColors.Materials.FindItem(appearance));
    SelectFavorite(m_favorites.Materials.FindItem(appearance));
}

CVxColorPickerDlg::~CVxColorPickerDlg() = default;

void CVxColorPickerDlg::ApplyLanguage()
{
    LocalizeForm("ObjectPropertiesDlg", {{m_ui->LbStyle, 22}});
    LocalizeForm("EditWallsDlg", {{m_ui->LbLineThick, 6}});
    LocalizeForm("ObjectAdvancedPropertiesDlg", {{m_ui->LbTransp, 11}});
    LocalizeForm("RoomPropertiesDlg", {{m_ui->LbTileHeight, 3}});
    LocalizeForm("ObjectPopupMenu", {{m_ui->ChkTileAspectLock, 10}});
    LocalizeForm("Messages", {{m_ui->LbLastUsed, 143},
                              {m_ui->LbFavorite, 147},
                              {m_ui->GroupTiling, 151},
                              {m_ui->ChkTiling, 151},
                              {m_ui->LbTileWidth, 152},
                              {m_ui->ChkJoints, 167},
                              {m_ui->RdgTileDesign, 164},
                              {m_ui->RbTileGrid, 165},
                              {m_ui->RbTileBricks, 166},
                              {m_ui->RbTileCheckered, 153}});
    LocalizeToolTips("Messages", {{m_ui->BtnPickScreenColor, 212}});
    SetUnitLabels({m_ui->LbTileWidthUnit, m_ui->LbTileHeightUnit});
    m_ui->BtnPantone->setText(LocalizeQ("Messages", 197, "Standards") + " / " + LocalizeQ("Messages", 198, "Brands") +
                              "...");

    QString texture = LocalizeQ("ObjectAdvancedPropertiesDlg", 2, "Texture");
    if (!m_request.Flags.testFlag(EVxColorPickFlag::PlainTextureLabel))
        texture += " (" + LocalizeQ("Messages", 48, "3D") + ")";
    m_ui->LbTexture->setText(texture + ":");

    const QString subject = m_request.Title.IsEmpty() ? QString() : m_request.Title.ToQString().remove(':') + " - ";
    setWindowTitle(subject + LocalizeQ("Messages", 144, "Color Picker"));
}

QToolBar* CVxColorPickerDlg::MakeToolBar(int iconSize, Qt::Orientation orientation)
{
    auto* bar = new QToolBar(this);
    bar->setOrientation(orientation);
    bar->setIconSize(QSize(1, 1) * ScaleToDpi(iconSize));
    if (QStyle* flat = QStyleFactory::create("windows")) {
        flat->setParent(bar);
        bar->setStyle(flat);
    }
    return bar;
}

void CVxColorPickerDlg::PrepareColorPicking()
{
    auto* picking = new CxColorPickingEventFilter(this);
    const auto enableButtons = [this](bool enabled) {
        m_ui->buttonBox->setEnabled(enabled);
        m_ui->BtnPickScreenColor->setEnabled(enabled);
    };
    m_ui->BtnPickScreenColor->setIcon(QIcon(":/icons/svg/dropper.svg"));
    connect(m_ui->BtnPickScreenColor, &QToolButton::clicked, this, [=] {
        m_colorBeforePicking = m_color;
        enableButtons(false);
        picking->StartColorPicking();
    });
    connect(picking, &CxColorPickingEventFilter::colorPicked, this, [this](uint32_t color) { SetColor(color); });
    connect(picking, &CxColorPickingEventFilter::finished, this, [=](bool cancelled) {
        enableButtons(true);
        if (cancelled)
            SetColor(m_colorBeforePicking);
    });
}

void CVxColorPickerDlg::InitFromRecord()
{
    InitLineAndFillRows();
    ShowWidgets({m_ui->LbTexture, m_ui->ImgTexture}, m_request.UseTexture);
    ShowWidgets({m_ui->ChkTiling}, IsTilingOffered());
    if (m_request.UseTexture)
        m_texturePath = m_request.TexturePath;

    CVxAppearance plain;
    plain.Main.TexturePath = m_texturePath;
    LoadAppearance(m_request.UseAppearance ? m_request.Appearance : plain);
    SetColor(m_request.Color);
    UpdateTexturePreview();
    UpdateAspectLock();
    UpdateTilingGroup();
}

void CVxColorPickerDlg::InitLineAndFillRows()
{
    ShowWidgets({m_ui->LbStyle, m_ui->SegmStyle}, m_request.UseStyle);
    if (m_request.UseStyle) {
        const bool fill = m_request.StyleKind == EVxStyleKind::Fill;
        m_ui->SegmStyle->setPredefinedSegments(fill ? EVxSegmentSet::FillStyles : EVxSegmentSet::LineStyles);
        m_ui->SegmStyle->clearSelection();
        m_ui->SegmStyle->setSelectedSegment(m_request.Style);
    }

    ShowWidgets({m_ui->LbLineThick, m_ui->SegmLineThick}, m_request.UseLineThickness);
    if (m_request.UseLineThickness) {
        m_ui->SegmLineThick->setPredefinedSegments(EVxSegmentSet::LineWidths);
        m_ui->SegmLineThick->clearSelection();
        if (m_request.LineThickness != CVxColorPickData::kMixedLineThickness)
            m_ui->SegmLineThick->setSelectedSegment(SegmentOfThickness(m_request.LineThickness));
    }

    ShowWidgets({m_ui->LbTransp, m_ui->ImgTransp, m_ui->EdTransp}, m_request.UseTransparency);
    ShowTransparency(m_request.Transparency);
}

void CVxColorPickerDlg::UpdateAll(const QLineEdit* typedIn)
{
    SelectFavorite(-1);
    m_standardColors.Select(-1);
    m_projectColors.Select(-1);
    UpdateColorFields(typedIn);
    DrawResultPreview();
    DrawColorPlane();

    ActiveTile().Color = m_color;
    if (m_request.UseTransparency)
        ActiveTile().Transparency = GetTransparency();
    if (HasTintedTexture())
        UpdateTexturePreview();
    UpdateTilingPreviews();
    UpdateTileColorSwatches();
}

CVxAppearance CVxColorPickerDlg::BuildAppearance() const
{
    CVxAppearance appearance = m_request.Appearance;
    appearance.Main = m_tiles[0];
    appearance.Second = m_tiles[1];
    appearance.TextureFlags = m_textureFlags;
    appearance.TextureId = m_textureId;
    appearance.ClearTintedImage();
    StoreTiling(appearance);
    return appearance;
}

CVxColorPickData CVxColorPickerDlg::BuildResult() const
{
    const int thickness = m_ui->SegmLineThick->selectedSegment();
    CVxColorPickData result;
    result.Color = m_color;
    result.Transparency = GetTransparency();
    result.Style = m_ui->SegmStyle->selectedSegment();
    result.LineThickness = thickness < 0 ? CVxColorPickData::kMixedLineThickness : kLineThicknesses[thickness];
    result.TexturePath = m_texturePath;
    result.Appearance = BuildAppearance();
    result.UseTransparency = m_request.UseTransparency;
    result.UseStyle = m_request.UseStyle;
    result.UseLineThickness = m_request.UseLineThickness;
    result.UseTexture = m_request.UseTexture;
    result.UseAppearance = IsTilingOffered();
    result.Delegate = m_request.Delegate;
    result.Opener = m_request.Opener;
    return result;
}

void CVxColorPickerDlg::accept()
{
    m_result = BuildResult();
    SaveFavorites();
    if (m_request.Delegate) {
        CVxAppDoc::GetInstance().AddRecentAppearance(m_result);
        m_request.Delegate->OnColorChosen(m_result);
    }
    QDialog::accept();
}

void CVxColorPickerDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint corner(std::min(std::max(frame.left(), area.left()), area.right() - frame.width()),
                        std::min(std::max(frame.top(), area.top()), area.bottom() - frame.height()));
    if (corner != frame.topLeft())
        move(corner);
}

bool CVxColorPickerDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!pressed && event->type() != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);

    // Qt itself sends the moves of a drag to the label on which it began.
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    for (CVxColorGrid* grid : {&m_standardColors, &m_favorites, &m_projectColors}) {
        if (watched != grid->GetLabel())
            continue;
        // Every cell of the standard colours is a colour, and they have no names, so that grid keeps its dropper.
        if (pressed)
            OnColorGridClick(*grid, mouse.pos());
        else if (grid != &m_standardColors)
            UpdateSwatchToolTip(*grid, mouse.pos());
        return true;
    }
    if (watched == m_ui->ImgPicker)
        OnPlaneMouse(mouse);
    else if (mouse.buttons() != Qt::NoButton)
        OnSliderMouse(static_cast<QLabel*>(watched), mouse.x());
    return true;
}
