#include "foundation/graphics/TilePictures.h"

#include "foundation/graphics/ImageFile.h"
#include "foundation/system/DocumentFacts.h"

#include <algorithm>

namespace {

constexpr double kJointCentimetres = 0.5;
constexpr int kColorTileShortSide = 32;
constexpr int kColorTileLongestSide = 4096;

/// Recolours one pixel of a texture in the form that files load into.
void TintPixel(uint8_t* pixel, bool hasAlpha, const CVxAppearance& appearance)
{
    const bool twoColors = appearance.TextureFlags.testFlag(EVxTextureFlag::TwoColors);
    const bool keptBlack = pixel[0] == 1 && pixel[1] == 1 && pixel[2] == 1; // How a mask marks its own outlines.
    const int mainShare = pixel[2];
    const int shade = pixel[1] - 128;
    for (int channel = 0; channel < 3; ++channel) {
        const int main = appearance.Main.Color >> 8 * channel & 0xFF;
        const int second = appearance.Second.Color >> 8 * channel & 0xFF;
        if (twoColors)
            pixel[channel] = (main * mainShare + second * (255 - mainShare)) / 255;
        else if (!hasAlpha)
            pixel[channel] = std::clamp(main + shade, 0, 255);
        else if (!keptBlack)
            pixel[channel] = main;
    }
}

[[nodiscard]] CVxBitmapRef TintTexture(const CVxAppearance& appearance, CVxBitmapRef texture)
{
    if (!texture)
        texture = LoadCachedBitmap(appearance.Main.TexturePath, EVxBitmapKind::Max4096);
    QImage image = texture ? ConvertToFileFormat(texture->ToImage()).copy() : QImage();
    if (image.isNull())
        return nullptr;

    const bool hasAlpha = image.hasAlphaChannel();
    const int pixelSize = image.depth() / 8;
    for (int y = 0; y < image.height(); ++y) {
        uint8_t* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            TintPixel(row + x * pixelSize, hasAlpha, appearance);
    }
    return CVxBitmap::Create(image);
}

[[nodiscard]] QSize ColorTileSize(const CVxAppearance& appearance)
{
    const double aspect = appearance.TileWidth / appearance.TileHeight;
    const auto longSide = [](double pixels) { return std::clamp(NearestInt(pixels), 1, kColorTileLongestSide); };
    return aspect > 1 ? QSize(longSide(aspect * kColorTileShortSide), kColorTileShortSide)
                      : QSize(kColorTileShortSide, longSide(kColorTileShortSide / aspect));
}

[[nodiscard]] bool NeedsAlpha(const CVxColorTexture& layer)
{
    return layer.Transparency >= 1 && layer.Transparency <= 100;
}

/// Lays out one, or two by two, tiles of a texture or a plain colour.
class PatternPainter {
public:
    /// `texture` may be null.
    PatternPainter(const CVxAppearance& appearance, const CVxBitmapRef& texture)
        : m_appearance(appearance), m_texture(texture), m_tile(texture ? texture->GetSize() : ColorTileSize(appearance))
    {}

    /// Null for an unknown pattern or when there is no memory for the picture.
    CVxBitmapRef Paint()
    {
        const QSize size = m_tile * m_appearance.GetTilesPerPicture();
        m_picture = CVxBitmap::Create(ChooseFormat(), size.width(), size.height());
        if (!m_picture)
            return nullptr;
        switch (m_appearance.Pattern) {
        case EVxTilePattern::Grid:
            PaintGrid();
            return m_picture;
        case EVxTilePattern::Checkered:
            PaintCheckered();
            return m_picture;
        case EVxTilePattern::Bricks:
            PaintBricks();
            return m_picture;
        default:
            return nullptr;
        }
    }

private:
    [[nodiscard]] EVxPixelFormat ChooseFormat() const
    {
        if (m_texture)
            return m_texture->GetFormat();
        const bool needsAlpha = (m_appearance.Pattern != EVxTilePattern::Bricks && NeedsAlpha(m_appearance.Main)) ||
                                (m_appearance.Pattern == EVxTilePattern::Checkered && NeedsAlpha(m_appearance.Second));
        return needsAlpha ? EVxPixelFormat::Rgba : EVxPixelFormat::Rgb;
    }

    void PaintGrid()
    {
        PaintMainTile(0, 0);
        PaintJoints(0, {0});
    }

    void PaintCheckered()
    {
        const int width = m_tile.width();
        const int height = m_tile.height();
        const CVxBitmapRef second = m_texture ? LoadSecondTexture() : nullptr;
        PaintMainTile(0, 0);
        PaintMainTile(width, height);
        PaintTile(width, 0, second, m_appearance.Second);
        PaintTile(0, height, second, m_appearance.Second);
        if (m_appearance.HasJoints()) {
            PaintJoints(0, {0, width});
            PaintJoints(height, {0, width});
        }
    }

    void PaintBricks()
    {
        const int width = m_tile.width();
        const int shift = width / 2;
        for (const int x : {0, width})
            PaintMainTile(x, 0);
        for (const int x : {-shift, shift, shift + width})
            PaintMainTile(x, m_tile.height());
        // Without joints, bricks of one plain colour could not be told apart.
        if (m_appearance.HasJoints() || !m_texture) {
            PaintJoints(0, {0, width});
            PaintJoints(m_tile.height(), {shift, shift + width});
        }
    }

    [[nodiscard]] CVxBitmapRef LoadSecondTexture() const
    {
        CVxBitmapRef texture = LoadCachedBitmap(m_appearance.Second.TexturePath, EVxBitmapKind::Max1024);
        if (!texture || texture->GetSize() == m_tile)
            return texture;
        CVxBitmapRef scaled = CVxBitmap::Create(texture->GetFormat(), m_tile.width(), m_tile.height());
        if (scaled)
            scaled->ScaleFrom(*texture);
        return scaled;
    }

    void PaintMainTile(int x, int y) { PaintTile(x, y, m_texture, m_appearance.Main); }

    void PaintTile(int x, int y, const CVxBitmapRef& texture, const CVxColorTexture& layer)
    {
        if (texture)
            m_picture->CopyFrom(x, y, *texture, 0, 0, m_tile.width(), m_tile.height());
        else
            m_picture->FillRect(x, y, m_tile.width(), m_tile.height(), layer.Color,
                                AlphaFromTransparency(layer.Transparency));
    }

    /// The joint above one row of tiles, and those to the left of each tile.
    void PaintJoints(int top, std::initializer_list<int> lefts)
    {
        const int width = JointWidth();
        m_picture->FillRect(0, top, m_picture->GetWidth(), width, m_appearance.JointColor);
        for (const int left : lefts)
            m_picture->FillRect(left, top, width, m_tile.height(), m_appearance.JointColor);
    }

    [[nodiscard]] int JointWidth() const
    {
        const double joint = ConvertUnits(kJointCentimetres, EVxUnit::Centimetre, GetDocumentFacts().GetProjectUnit());
        const int pixels = std::max(NearestInt(m_tile.width() * (joint / m_appearance.TileWidth)), 1);
        const int shortSide = std::min(m_tile.width(), m_tile.height());
        return pixels > shortSide / 2 ? shortSide / 10 : pixels;
    }

    const CVxAppearance& m_appearance;
    CVxBitmapRef m_texture;
    QSize m_tile;
    CVxBitmapRef m_picture;
};

/// Whether a tile of unspecified height takes the proportions of its texture; otherwise it is square.
[[nodiscard]] bool FollowsTextureAspect(const CVxAppearance& appearance)
{
    return appearance.Pattern == EVxTilePattern::Checkered ||
           (appearance.Pattern == EVxTilePattern::Grid && !appearance.IsTinted());
}

[[nodiscard]] bool IsKnownPattern(EVxTilePattern pattern)
{
    return pattern >= EVxTilePattern::Grid && pattern <= EVxTilePattern::Bricks;
}

} // namespace

CVxTilePicture PaintTilePicture(CVxAppearance& appearance, const CVxBitmapRef& texture)
{
    const bool heightIsOpen = IsNearZero(appearance.TileHeight);
    if (heightIsOpen)
        appearance.TileHeight = appearance.TileWidth;

    CVxTilePicture tile;
    if (appearance.IsTinted()) {
        tile = {TintTexture(appearance, texture), true};
        if (!tile.Bitmap)
            return {};
    }
    const bool tilesHaveArea = appearance.TileWidth > 0 && appearance.TileHeight > 0;
    if (!appearance.IsTiled() || !tilesHaveArea || !IsKnownPattern(appearance.Pattern))
        return tile;

    if (!tile.Bitmap)
        tile.Bitmap = texture ? texture : LoadCachedBitmap(appearance.Main.TexturePath, EVxBitmapKind::Max1024);
    if (tile.Bitmap && heightIsOpen && FollowsTextureAspect(appearance))
        appearance.TileHeight = tile.Bitmap->GetHeight() * appearance.TileWidth / tile.Bitmap->GetWidth();
    if (tile.Bitmap && appearance.Pattern == EVxTilePattern::Grid && !appearance.HasJoints())
        return tile;

    const CVxBitmapRef pattern = PatternPainter(appearance, tile.Bitmap).Paint();
    return pattern ? CVxTilePicture{pattern, true} : tile;
}
