#include "dialogs/colors/PreviewTextures.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/TilePictures.h"

namespace {

constexpr int kSmallEdge = 256;

[[nodiscard]] CVxBitmapRef MakeSmallCopy(const CVxBitmapRef& texture)
{
    if (!texture || std::max(texture->GetWidth(), texture->GetHeight()) <= kSmallEdge)
        return texture;
    const QSize size = texture->GetFitSize(kSmallEdge, kSmallEdge);
    CVxBitmapRef copy = CVxBitmap::Create(texture->GetFormat(), size.width(), size.height());
    if (copy)
        copy->ResampleFrom(*texture);
    return copy;
}

} // namespace

const CVxPreviewTextures::Texture& CVxPreviewTextures::Load(const CVxString& path)
{
    const auto [entry, isNew] = m_textures.try_emplace(path);
    Texture& texture = entry->second;
    if (isNew && !path.IsEmpty()) {
        texture.Whole = LoadCachedBitmap(path, EVxBitmapKind::Max1024);
        texture.Small = MakeSmallCopy(texture.Whole);
    }
    return texture;
}

CVxBitmapRef CVxPreviewTextures::PaintFill(CVxAppearance appearance)
{
    Load(appearance.Second.TexturePath);
    return PaintTilePicture(appearance, Load(appearance.Main.TexturePath).Small).Bitmap;
}
