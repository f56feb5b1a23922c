#include "dialogs/colors/ColorPickerDlg.h"
#include "dialogs/colors/PickerPictures.h"
#include "dialogs/library/TextureLibraryDlg.h"
#include "foundation/graphics/AverageColor.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "ui_ColorPickerDlg.h"
#include "widgets/Icons.h"

#include <QToolBar>

namespace {

[[nodiscard]] CVxString GetMissingPictureText(const CVxString& path)
{
    if (path == kMixedPath)
        return Localize("Messages", 37, "differ.");
    return path.IsEmpty() ? Localize("Messages", 155, "Click to select texture") : Localize("Messages", 34, "Error");
}

/// What cannot be read gives "not set", unless it stands for sizes that differ.
[[nodiscard]] double ReadTileSide(const QLineEdit* edit, double stored)
{
    return LineEditToLength(edit, stored == kMixedNumber ? stored : 0);
}

} // namespace

void CVxColorPickerDlg::SetUpTextureControls()
{
    QToolBar* bar = MakeToolBar(12, Qt::Vertical);
    m_removeTexture = bar->addAction(QIcon(":/icons/svg/Clear10.svg"), LocalizeQ("LayersWindow", 4, "Remove"), this,
                                     &CVxColorPickerDlg::BtnTextureRemoveClick);
    m_colorFromTexture =
        bar->addAction(QIcon(":/icons/svg/CopyToDown.svg"), LocalizeQ("Messages", 145, "Use color from texture"), this,
                       &CVxColorPickerDlg::BtnTextureColorPickClick);
    if (isRightToLeft())
        MirrorActionIcon(m_colorFromTexture, bar->iconSize());
    m_ui->textureRow->insertWidget(1, bar, 0, Qt::AlignTop);
    bar->setVisible(m_request.UseTexture);
    connect(m_ui->ImgTexture, &CVxClickableLabel::clicked, this, &CVxColorPickerDlg::ImgTextureClick);
}

void CVxColorPickerDlg::UpdateTexturePreview()
{
    const CVxBitmapRef texture = m_textures.Get(m_texturePath);
    const CVxBitmapRef tinted = texture && HasTintedTexture() ? m_textures.PaintFill(BuildAppearance()) : nullptr;
    // A picture that could not be decoded has no sides, and its aspect would make the tile's height 0.
    if (texture && texture->GetWidth() > 0 && texture->GetHeight() > 0)
        m_textureAspect = double(texture->GetWidth()) / texture->GetHeight();
    m_colorFromTexture->setEnabled(texture != nullptr);
    m_removeTexture->setEnabled(!m_texturePath.IsEmpty());

    PaintLabel(m_ui->ImgTexture, [&](CVxDC& dc) {
        const QSize size = m_ui->ImgTexture->size();
        if (!texture)
            return DrawTextureNotice(dc, size, GetMissingPictureText(m_texturePath));
        const double width = m_textureFlags.testFlag(EVxTextureFlag::Tileable) ? m_tileWidth : 0;
        DrawTexturePreview(dc, size, tinted ? tinted : texture,
                           ConvertUnits(width, ResolveUnit(EVxUnit::Project), EVxUnit::Centimetre), HasTintedTexture());
    });
}

void CVxColorPickerDlg::ImgTextureClick()
{
    CVxTextureLibraryDlg library(this, this);
    library.SetCurrentTexture(m_texturePath, std::max(m_tileWidth, 0.0), m_textureFlags, m_textureId);
    library.exec();
}

void CVxColorPickerDlg::OnTextureChosen(const CVxString& path, double tileWidth, EVxTextureFlags flags,
                                        const CVxString& itemId)
{
    m_texturePath = path;
    m_textureId = itemId;
    ActiveTile().TexturePath = path;
    if (!IsSecondTileActive())
        m_textureFlags = flags;
    if (tileWidth > 0) {
        m_tileWidth = tileWidth;
        SwitchTilingOn();
    }
    EnforceTiling();
    UpdateTexturePreview();
    if (m_tileWidth > 0)
        SetTileSize(m_tileWidth, m_tileWidth / m_textureAspect);
    UpdateAspectLock();
    UpdateTilingGroup();
}

void CVxColorPickerDlg::BtnTextureRemoveClick()
{
    ActiveTile().TexturePath = {};
    if (HasTwoColorTexture())
        m_tiles[0].TexturePath = {}; // The first tile holds the texture that both share.
    m_texturePath = m_textureId = {};
    m_textureFlags = {};
    m_textureAspect = m_tileAspect = 1;

    m_tileWidth = ReadTileSide(m_ui->EdTileWidth, m_tileWidth);
    const bool locked = m_ui->ChkTileAspectLock->isChecked();
    SetTileSize(m_tileWidth, locked ? m_tileWidth : ReadTileSide(m_ui->EdTileHeight, m_tileHeight));
    EnforceTiling();
    UpdateTexturePreview();
    UpdateAspectLock();
    UpdatePatternControls();
}

void CVxColorPickerDlg::BtnTextureColorPickClick()
{
    if (uint32_t color = kColorBlack; GetImageAverageColor(m_texturePath, color))
        SetColor(color);
}
