#include "foundation/graphics/Appearance.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/TilePictures.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Folders.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

struct LooksTheSame {
    bool operator()(const CVxAppearance& a, const CVxAppearance& b) const { return a.LooksLike(b); }
};

struct HashOfLook {
    size_t operator()(const CVxAppearance& appearance) const
    {
        const uint main = qHash(appearance.Main.TexturePath, appearance.Main.Color);
        return appearance.IsTiled() ? qHash(appearance.TileWidth, main) : main;
    }
};

/// Which files the textures that a picture of the appearance is painted from were: none, or one of a size and time.
using TextureStamps = std::array<CVxFileStamp, 2>;

[[nodiscard]] TextureStamps StampTextures(const CVxAppearance& appearance)
{
    return {CVxFileStamp::Of(appearance.Main.TexturePath), CVxFileStamp::Of(appearance.Second.TexturePath)};
}

struct TintedImage {
    CVxString Path;
    /// What painting the picture made of the appearance's tile height.
    double TileHeight = 0;
    /// Stands in for a file that could not be written, so that the plan does not try again at every repaint.
    CVxBitmapRef Unsaved;
    /// A picture painted while a texture was missing, or from another file at the same path (a project opened
    /// after a thumbnail unpacked one of the same name), is no picture of the texture there now.
    TextureStamps Textures;
};

/// The generated pictures of the whole process, which the thumbnail threads share with the GUI thread.
class TintedImageList {
public:
    [[nodiscard]] std::optional<TintedImage> Find(const CVxAppearance& appearance) const
    {
        const TextureStamps textures = StampTextures(appearance); // Outside the lock: it asks the disk.
        const std::lock_guard lock(m_mutex);
        const auto found = m_images.find(appearance);
        if (found == m_images.end() || found->second.Textures != textures)
            return std::nullopt;
        return found->second;
    }

    void Register(const CVxAppearance& appearance, const TintedImage& image)
    {
        const std::lock_guard lock(m_mutex);
        m_images[appearance] = image;
        if (!image.Path.IsEmpty())
            m_files.insert(image.Path);
    }

    /// Forgets everything and answers the files that were ever registered.
    std::unordered_set<CVxString> TakeFiles()
    {
        const std::lock_guard lock(m_mutex);
        m_images.clear();
        return std::exchange(m_files, {});
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<CVxAppearance, TintedImage, HashOfLook, LooksTheSame> m_images;
    std::unordered_set<CVxString> m_files;
};

[[nodiscard]] TintedImageList& TintedImages()
{
    static TintedImageList list;
    return list;
}

[[nodiscard]] bool HasOwnPicture(const CVxAppearance& appearance)
{
    return appearance.IsTiled() || appearance.IsTinted();
}

CVxBitmapRef LoadRegisteredPicture(CVxAppearance& appearance, bool for2D)
{
    const std::optional<TintedImage> image = HasOwnPicture(appearance) ? TintedImages().Find(appearance) : std::nullopt;
    if (!image)
        return nullptr;
    CVxBitmapRef picture = for2D && image->Unsaved ? image->Unsaved
                                                   : LoadCachedBitmap(image->Path, for2D ? EVxBitmapKind::Max512
                                                                                         : EVxBitmapKind::Unlimited);
    if (picture) {
        appearance.TintedImage = image->Path;
        if (IsNearZero(appearance.TileHeight))
            appearance.TileHeight = appearance.IsTiled() ? image->TileHeight : appearance.TileWidth;
    }
    return picture;
}

} // namespace

void RegisterTintedImage(const CVxAppearance& appearance, const CVxString& path)
{
    TintedImages().Register(appearance, {path, appearance.TileHeight, nullptr, StampTextures(appearance)});
}

CVxString FindTintedImage(const CVxAppearance& appearance)
{
    return TintedImages().Find(appearance).value_or(TintedImage()).Path;
}

void DeleteTintedTextureImages()
{
    for (const CVxString& file : TintedImages().TakeFiles())
        GetAppHelper().DeleteFile(file);
}

bool CVxAppearance::SaveTintedImage(const CVxBitmap& picture)
{
    static std::mutex naming; // A name is only taken once its file exists.
    const std::lock_guard lock(naming);

    ClearTintedImage();
    const CVxString path = MakeUniqueFileName(GetTexCachePath() + "/tc.png");
    if (!picture.SaveToFile(path))
        return false;
    TintedImage = path;
    RegisterTintedImage(*this, path);
    return true;
}

CVxBitmapRef MakeAppearanceFillBitmap(CVxAppearance& appearance, bool for2D)
{
    // The list is asked every time, because the remembered name knows nothing of later edits to the appearance.
    appearance.ClearTintedImage();
    if (CVxBitmapRef known = LoadRegisteredPicture(appearance, for2D))
        return known;

    const CVxAppearance asAsked = appearance;
    const TextureStamps textures = StampTextures(appearance); // Before painting, which may find a file missing.
    const CVxTilePicture picture = PaintTilePicture(appearance);
    if (picture.IsGenerated) {
        const CVxBitmapRef unsaved = appearance.SaveTintedImage(*picture.Bitmap) ? nullptr : picture.Bitmap;
        const TintedImage image{appearance.TintedImage, appearance.TileHeight, unsaved, textures};
        TintedImages().Register(appearance, image);
        TintedImages().Register(asAsked, image); // Copies in the undo history still have the open tile height.
    }
    return picture.Bitmap;
}

CVxBitmapRef MakeAppearanceFillBitmap(const CVxAppearance& appearance, bool for2D)
{
    if (!HasOwnPicture(appearance))
        return nullptr;
    CVxAppearance copy = appearance;
    return MakeAppearanceFillBitmap(copy, for2D);
}

CVxBitmapRef CVxAppearance::GetFillBitmap(bool for2D)
{
    if (CVxBitmapRef picture = MakeAppearanceFillBitmap(*this, for2D))
        return picture;
    return LoadCachedBitmap(Main.TexturePath, for2D ? EVxBitmapKind::Max512 : EVxBitmapKind::Max1024);
}

CVxString CVxAppearance::GetVrmlTexturePath()
{
    const bool isPlainGrid = Pattern == EVxTilePattern::Grid && Main.HasTexture() && !HasJoints();
    if (!IsTinted() && (!IsTiled() || isPlainGrid))
        return Main.TexturePath;

    TintedImage = FindTintedImage(*this);
    if (TintedImage.IsEmpty() || IsNearZero(TileHeight) || !GetAppHelper().FileExists(TintedImage))
        MakeAppearanceFillBitmap(*this, false);
    return TintedImage;
}
