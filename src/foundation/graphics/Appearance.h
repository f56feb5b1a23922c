#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/graphics/BitmapRef.h"
#include "foundation/graphics/Color.h"
#include "foundation/text/String.h"

#include <QFlags>

class CVxIniFileReader;
class CVxIniWriter;

/// In an appearance merged from a multiple selection: a number that differs. Colours use `kColorUnset`.
inline constexpr int kMixedNumber = -1;
/// In an appearance merged from a multiple selection: a texture path that differs.
inline constexpr char kMixedPath[] = "?";

enum class EVxTiling : int { Mixed = kMixedNumber, Off = 0, On = 1 };

enum class EVxTilePattern : int { Mixed = kMixedNumber, Grid = 0, Checkered = 1, Bricks = 2 };

/// How a texture is used; the flags come with it from the texture library.
enum class EVxTextureFlag : uint32_t {
    Tileable = 1,  ///< A material sample of a real size, as opposed to a picture shown once.
    Tinted = 2,    ///< Coloured with the main colour.
    TwoColors = 4, ///< A mask that blends between the main and the second colour.
};
Q_DECLARE_FLAGS(EVxTextureFlags, EVxTextureFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxTextureFlags)

/// One layer of an appearance.
struct CVxColorTexture {
    CVxString TexturePath; ///< Empty for none.
    uint32_t Color = kColorBlack;
    int Transparency = 0; ///< Percent: 0 is opaque, 100 invisible.

    CVxColorTexture() = default;
    explicit CVxColorTexture(uint32_t color, int transparency = 0, CVxString texturePath = {});

    [[nodiscard]] bool HasTexture() const { return !TexturePath.IsEmpty(); }

    [[nodiscard]] bool operator==(const CVxColorTexture& other) const;
    [[nodiscard]] bool operator!=(const CVxColorTexture& other) const { return !(*this == other); }

    /// Marks the fields in which `other` differs as mixed.
    void MergeMixed(const CVxColorTexture& other);
    /// Copies the fields that are not marked as mixed.
    void ApplyMixedTo(CVxColorTexture& target) const;
    [[nodiscard]] bool IsMixed() const;
};

/// How one surface looks: a colour or texture, optionally laid out as a pattern of tiles with joints.
struct CVxAppearance {
    int Reserved = 0; ///< Carried through files, never interpreted.
    CVxColorTexture Main{kColorWhite};
    CVxColorTexture Second; ///< The other squares of a checkered pattern, or the other colour of a two-colour texture.
    EVxTiling Tiling = EVxTiling::Off;
    EVxTilePattern Pattern = EVxTilePattern::Grid;
    double TileWidth = 0;  ///< Of one repeat of the texture, in the project's unit.
    double TileHeight = 0; ///< 0 follows the width and the texture's aspect; making the fill picture fills it in.
    int Rotation = 0;      ///< Of the texture, in degrees.
    CVxPoint Offset;
    double AuxiliaryLength = 0; ///< Stored and scaled with the tile width, never interpreted.
    uint32_t JointColor = SwitchColorOff(0xDEDEDE);
    EVxTextureFlags TextureFlags;
    CVxString TextureId;   ///< The texture library item that the texture came from.
    CVxString TintedImage; ///< The file of the picture last generated for this appearance. Never stored.

    CVxAppearance() = default;
    explicit CVxAppearance(uint32_t color) : Main(color) {}

    void Reset() { *this = {}; }

    [[nodiscard]] bool IsTiled() const { return Tiling == EVxTiling::On; }
    [[nodiscard]] bool HasJoints() const { return !IsColorOff(JointColor); }
    /// Whether the main texture is recoloured with the appearance's colours.
    [[nodiscard]] bool IsTinted() const;
    /// How many tiles the fill picture holds each way: 2 for the checkered and brick patterns, else 1.
    [[nodiscard]] int GetTilesPerPicture() const;

    /// The 22 "|"-separated fields. A writer turns the texture paths into their stored form.
    CVxString ToString(CVxIniWriter* writer = nullptr) const;
    /// Fields that are missing or unreadable keep their values. A reader resolves the stored paths.
    void FromString(const CVxString& text, CVxIniFileReader* reader = nullptr);

    /// Ignores `Reserved`, the texture flags and id, and without tiling everything but the main layer.
    [[nodiscard]] bool operator==(const CVxAppearance& other) const;
    [[nodiscard]] bool operator!=(const CVxAppearance& other) const { return !(*this == other); }
    /// Equal, and also painted alike where the texture takes its colours from the appearance.
    [[nodiscard]] bool LooksLike(const CVxAppearance& other) const;

    /// Marks the fields in which `other` differs as mixed.
    void MergeMixed(const CVxAppearance& other);
    /// Copies the fields that are not marked as mixed.
    void ApplyMixedTo(CVxAppearance& target) const;
    [[nodiscard]] bool IsMixed() const;

    void ScaleTexture(double factorX, double factorY);

    void ClearTintedImage() { TintedImage = CVxString(); }
    /// Writes `picture` into the texture cache folder and registers it for every appearance that looks the same.
    bool SaveTintedImage(const CVxBitmap& picture);

    /// The picture that fills areas: the generated one, else the main texture, else null. `for2D` asks for a small
    /// one. The const forms here and below leave `TileHeight` and `TintedImage` as they are.
    CVxBitmapRef GetFillBitmap(bool for2D = false);
    [[nodiscard]] CVxBitmapRef GetFillBitmap(bool for2D = false) const
    {
        return CVxAppearance(*this).GetFillBitmap(for2D);
    }

    /// The image file that a 3D scene shows on the surface; empty for a plain colour.
    CVxString GetVrmlTexturePath();
    [[nodiscard]] CVxString GetVrmlTexturePath() const { return CVxAppearance(*this).GetVrmlTexturePath(); }
};

/// The picture of a tiled or tinted appearance, generated once for all that look the same; null for any other.
/// Any thread may call it.
CVxBitmapRef MakeAppearanceFillBitmap(CVxAppearance& appearance, bool for2D);
[[nodiscard]] CVxBitmapRef MakeAppearanceFillBitmap(const CVxAppearance& appearance, bool for2D);

/// Records `path` as the generated picture of every appearance that looks like this one.
void RegisterTintedImage(const CVxAppearance& appearance, const CVxString& path);
/// The registered picture of an appearance that looks like this one, or an empty text.
[[nodiscard]] CVxString FindTintedImage(const CVxAppearance& appearance);
/// Deletes and forgets all generated pictures; for the end of the program.
void DeleteTintedTextureImages();
