#include "dialogs/colors/ColorPickerDlg.h"
#include "dialogs/colors/PickerPictures.h"
#include "foundation/geometry/Numeric.h"
#include "library/TextureLibrary.h"
#include "ui_ColorPickerDlg.h"
#include "widgets/MergeFields.h"

#include <array>

namespace {

constexpr double kDefaultTileInches = 12;
constexpr double kDefaultTileCentimetres = 33.3;

struct RotationChoice {
    int Degrees;
    QRadioButton* Button;
    CVxClickableLabel* Image;
};

[[nodiscard]] std::array<RotationChoice, 4> RotationsOf(const Ui::CVxColorPickerDlg& form)
{
    return {{{0, form.RbTile0, form.ImgTile1},
             {45, form.RbTile45, form.ImgTile45},
             {90, form.RbTile90, form.ImgTile90},
             {135, form.RbTile135, form.ImgTile135}}};
}

[[nodiscard]] double GetDefaultTileWidth()
{
    const EVxUnit unit = ResolveUnit(EVxUnit::Project);
    return unit == EVxUnit::Inch ? kDefaultTileInches
                                 : RoundToHundredths(ConvertUnits(kDefaultTileCentimetres, EVxUnit::Centimetre, unit));
}

[[nodiscard]] double SideOr(double side, double fallback)
{
    return side > 0 || side == kMixedNumber ? side : fallback;
}

[[nodiscard]] double AspectOf(double width, double height)
{
    return width > 0 && height > 0 ? width / height : 1;
}

/// 0 unless the field holds a positive length.
[[nodiscard]] double ReadSide(const QLineEdit* edit)
{
    bool readable = false;
    const double side = LineEditToLength(edit, 0, &readable);
    return readable && side > 0 ? side : 0;
}

[[nodiscard]] double ReadJointPercent(const QLineEdit* edit)
{
    return std::clamp(LineEditToNumber(edit, 0), 0.0, 100.0);
}

/// `kMixedNumber` leaves no button checked, which is also how `checkedId` reports that. Other ids that no button has
/// change nothing.
void CheckButton(QButtonGroup* group, int id)
{
    if (QAbstractButton* button = group->button(id)) {
        button->setChecked(true);
    } else if (id == kMixedNumber && group->checkedButton()) {
        group->setExclusive(false);
        group->checkedButton()->setChecked(false);
        group->setExclusive(true);
    }
}

void ShowCheck(QCheckBox* box, bool checked, bool differs = false)
{
    box->setCheckState(differs ? Qt::PartiallyChecked : checked ? Qt::Checked : Qt::Unchecked);
    box->setTristate(differs);
}

} // namespace

void CVxColorPickerDlg::SetUpTilingControls()
{
    const bool rightAnglesOnly = m_request.Flags.testFlag(EVxColorPickFlag::RightAnglesOnly);
    for (const RotationChoice& choice : RotationsOf(*m_ui)) {
        m_ui->RotationButtons->setId(choice.Button, choice.Degrees);
        connect(choice.Image, &CVxClickableLabel::clicked, choice.Button, &QRadioButton::click);
        choice.Button->setHidden(rightAnglesOnly && choice.Degrees % 90 != 0);
        choice.Image->setHidden(choice.Button->isHidden());
    }
    m_ui->PatternButtons->setId(m_ui->RbTileGrid, int(EVxTilePattern::Grid));
    m_ui->PatternButtons->setId(m_ui->RbTileCheckered, int(EVxTilePattern::Checkered));
    m_ui->PatternButtons->setId(m_ui->RbTileBricks, int(EVxTilePattern::Bricks));
    m_ui->ImgJoint->installEventFilter(this);

    for (QCheckBox* box : {m_ui->ChkTiling, m_ui->ChkJoints}) {
        connect(box, &QCheckBox::clicked, this, [this, box] {
            box->setTristate(false);
            UpdateTilingGroup();
        });
    }
    connect(m_ui->PatternButtons, &QButtonGroup::idClicked, this, &CVxColorPickerDlg::UpdatePatternControls);
    connect(m_ui->ChkTileAspectLock, &QCheckBox::clicked, this, &CVxColorPickerDlg::UpdateAspectLock);
    // The previews follow what is typed at once, so that they never show a joint or a size the fields no longer hold.
    connect(m_ui->EdTileWidth, &QLineEdit::textEdited, this, &CVxColorPickerDlg::EdTileWidthChange);
    connect(m_ui->EdTileHeight, &QLineEdit::textEdited, this, &CVxColorPickerDlg::EdTileHeightChange);
    connect(m_ui->EdJoint, &QLineEdit::textEdited, this, &CVxColorPickerDlg::UpdateJointPreviews);
    // Also for the two colours of a blended texture: the controls must show the tile that they go on to change.
    connect(m_ui->TileButtons, &QButtonGroup::idClicked, this, &CVxColorPickerDlg::LoadActiveTile);
    connect(m_ui->ImgTileColor1, &CVxClickableLabel::clicked, m_ui->RbTileCheck1, &QRadioButton::click);
    connect(m_ui->ImgTileColor2, &CVxClickableLabel::clicked, m_ui->RbTileCheck2, &QRadioButton::click);
}

bool CVxColorPickerDlg::IsTilingOffered() const
{
    return m_request.UseAppearance && !m_request.Flags.testFlag(EVxColorPickFlag::NoTiling);
}

bool CVxColorPickerDlg::IsTilingOn() const
{
    return IsTilingOffered() && m_ui->ChkTiling->checkState() == Qt::Checked;
}

void CVxColorPickerDlg::SwitchTilingOn()
{
    if (IsTilingOffered())
        ShowCheck(m_ui->ChkTiling, true);
}

void CVxColorPickerDlg::EnforceTiling()
{
    if (!m_request.Flags.testFlag(EVxColorPickFlag::ForceTiling))
        return;
    m_ui->ChkTiling->setEnabled(m_texturePath.IsEmpty());
    if (!m_texturePath.IsEmpty())
        SwitchTilingOn();
}

void CVxColorPickerDlg::LoadAppearance(const CVxAppearance& appearance)
{
    m_tiles[0] = appearance.Main;
    m_tiles[1] = appearance.Second;
    m_ui->RbTileCheck1->setChecked(true);
    m_textureFlags = appearance.TextureFlags;
    m_textureId = appearance.TextureId;
    m_textureAspect = m_tileAspect = 1;
    ShowCheck(m_ui->ChkTiling, appearance.IsTiled(), appearance.Tiling == EVxTiling::Mixed);

    const bool rotationIsBarred = m_request.Flags.testFlag(EVxColorPickFlag::RightAnglesOnly) &&
                                  appearance.Rotation != 90 && appearance.Rotation != kMixedNumber;
    CheckButton(m_ui->RotationButtons, rotationIsBarred ? 0 : appearance.Rotation);
    m_ui->RbTileGrid->setChecked(true);
    CheckButton(m_ui->PatternButtons, int(appearance.Pattern));

    const double width = SideOr(appearance.TileWidth, GetDefaultTileWidth());
    SetTileSize(width, SideOr(appearance.TileHeight, width));

    const bool jointsDiffer = appearance.JointColor == kColorUnset;
    const uint32_t jointColor = jointsDiffer ? CVxAppearance().JointColor : appearance.JointColor;
    ShowCheck(m_ui->ChkJoints, appearance.HasJoints(), jointsDiffer);
    m_ui->EdJoint->setText(QString::number(NearestInt(RedOf(jointColor) * 100 / 255.0)));
}

void CVxColorPickerDlg::StoreTiling(CVxAppearance& appearance) const
{
    const Qt::CheckState tiles = m_ui->ChkTiling->checkState();
    appearance.Tiling = tiles == Qt::PartiallyChecked ? EVxTiling::Mixed : EVxTiling(tiles == Qt::Checked);
    appearance.Rotation = m_ui->RotationButtons->checkedId();
    appearance.Pattern = EVxTilePattern(m_ui->PatternButtons->checkedId());
    // The size fields suggest a tile for a surface that has none, and the suggestion is no choice: it stays unset
    // while nothing is tiled or textured, so that OK after looking changes nothing.
    const CVxAppearance& given = m_request.Appearance;
    const bool plain = appearance.Tiling == EVxTiling::Off && !appearance.Main.HasTexture() &&
                       !appearance.Second.HasTexture() && given.TileWidth == 0 && given.TileHeight == 0;
    appearance.TileWidth = plain ? 0 : m_tileWidth;
    appearance.TileHeight = plain ? 0 : m_tileHeight;

    const uint32_t grey = MakeGrey(NearestInt(ReadJointPercent(m_ui->EdJoint) * 255 / 100));
    if (m_ui->ChkJoints->checkState() == Qt::PartiallyChecked)
        appearance.JointColor = kColorUnset;
    else
        appearance.JointColor = m_ui->ChkJoints->isChecked() ? grey : SwitchColorOff(grey);
}

void CVxColorPickerDlg::UpdateTilingGroup()
{
    m_ui->GroupTiling->setEnabled(IsTilingOn());
    m_ui->GroupTiling->setVisible(IsTilingOn());
    UpdatePatternControls();
}

void CVxColorPickerDlg::UpdatePatternControls()
{
    const bool joints = m_ui->ChkJoints->checkState() == Qt::Checked;
    m_ui->ImgJoint->setVisible(joints);
    m_ui->EdJoint->setVisible(joints);
    UpdateTileColorControls();
    UpdateTilingPreviews();
}

const CVxTextureLibItem* CVxColorPickerDlg::FindProduct() const
{
    const CVxTextureLibItem* item = CVxTextureLibrary::GetInstance().FindItemById(m_textureId);
    return item && item->TextureWidth > 0 && item->TileWidth > 0 && item->TileHeight > 0 ? item : nullptr;
}

void CVxColorPickerDlg::SetTileSize(double width, double height, const QLineEdit* typedIn)
{
    m_tileWidth = width;
    m_tileHeight = height;
    if (const CVxTextureLibItem* product = FindProduct(); product && width > 0) {
        width *= product->TileWidth / product->TextureWidth;
        height = width * product->TileHeight / product->TileWidth;
    }
    m_tileAspect = AspectOf(width, height);
    for (const auto& [edit, side] : {std::pair(m_ui->EdTileWidth, width), std::pair(m_ui->EdTileHeight, height)}) {
        if (edit != typedIn)
            edit->setText(side == kMixedNumber ? kDifferingText
                                               : FormatLength(side, EVxLengthStyle::InchesCompact).ToQString());
    }
}

void CVxColorPickerDlg::EdTileWidthChange()
{
    const CVxTextureLibItem* product = FindProduct();
    const double width = ReadSide(m_ui->EdTileWidth) * (product ? product->TextureWidth / product->TileWidth : 1);
    if (width <= 0)
        return;
    if (product || m_ui->ChkTileAspectLock->isChecked()) {
        SetTileSize(width, width / m_textureAspect, m_ui->EdTileWidth);
    } else {
        m_tileWidth = width;
        m_textureAspect = m_tileAspect = AspectOf(m_tileWidth, m_tileHeight);
    }
    UpdateTilingPreviews();
}

void CVxColorPickerDlg::EdTileHeightChange()
{
    const double height = ReadSide(m_ui->EdTileHeight);
    if (height <= 0)
        return;
    m_tileHeight = height;
    m_textureAspect = m_tileAspect = AspectOf(m_tileWidth, m_tileHeight);
    UpdateTilingPreviews();
}

void CVxColorPickerDlg::UpdateAspectLock()
{
    QCheckBox* lock = m_ui->ChkTileAspectLock;
    lock->setEnabled(m_texturePath.IsEmpty());
    if (!m_texturePath.IsEmpty())
        lock->setChecked(true);
    for (QWidget* widget : std::array<QWidget*, 3>{m_ui->LbTileHeight, m_ui->EdTileHeight, m_ui->LbTileHeightUnit})
        widget->setEnabled(!lock->isChecked());
}

bool CVxColorPickerDlg::IsSecondTileActive() const
{
    return m_ui->RbTileCheck2->isChecked();
}

void CVxColorPickerDlg::LoadActiveTile()
{
    const CVxColorTexture tile = ActiveTile();
    m_initialColor = tile.Color;
    if (!HasTwoColorTexture())
        m_texturePath = tile.TexturePath;
    ShowTransparency(tile.Transparency);
    SetColor(tile.Color);
    UpdateTexturePreview();
}

void CVxColorPickerDlg::UpdateTileColorControls()
{
    const bool twoColors = HasTwoColorTexture() || (IsTilingOn() && m_ui->RbTileCheckered->isChecked());
    for (QWidget* widget :
         std::array<QWidget*, 4>{m_ui->RbTileCheck1, m_ui->RbTileCheck2, m_ui->ImgTileColor1, m_ui->ImgTileColor2})
        widget->setVisible(twoColors);
    if (!twoColors && IsSecondTileActive()) {
        m_ui->RbTileCheck1->setChecked(true);
        LoadActiveTile();
    }
    UpdateTileColorSwatches();
}

void CVxColorPickerDlg::UpdateTileColorSwatches()
{
    if (m_ui->ImgTileColor1->isHidden())
        return;
    for (auto [swatch, tile] :
         {std::pair(m_ui->ImgTileColor1, m_tiles[0]), std::pair(m_ui->ImgTileColor2, m_tiles[1])}) {
        if (HasTwoColorTexture())
            tile.TexturePath = {};
        SetColorTextureSwatch(swatch, tile);
    }
}

void CVxColorPickerDlg::UpdateTilingPreviews()
{
    if (!IsTilingOn())
        return;
    for (const RotationChoice& choice : RotationsOf(*m_ui)) {
        PaintLabel(choice.Image, [&](CVxDC& dc) {
            DrawRotationPreview(dc, choice.Image->size(), choice.Degrees, m_tileAspect, m_tiles[0].Color);
        });
    }
    UpdateJointPreviews();
}

void CVxColorPickerDlg::UpdateJointPreviews()
{
    PaintLabel(m_ui->ImgJoint, [this](CVxDC& dc) {
        const QSize size = m_ui->ImgJoint->size();
        DrawSliderScale(dc, size, [](int column, int columns) { return MakeGrey(column * 255 / (columns - 1)); });
        if (m_color != kColorUnset)
            DrawSliderMarker(dc, size, NearestInt(ReadJointPercent(m_ui->EdJoint)), 100);
    });
    PaintLabel(m_ui->ImgBlendPattern, [this](CVxDC& dc) {
        DrawPatternPreview(dc, m_ui->ImgBlendPattern->size(), m_textures.PaintFill(BuildAppearance()),
                           m_ui->RbTileGrid->isChecked() ? 2 : 1);
    });
}
