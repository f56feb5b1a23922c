#include "foundation/graphics/Appearance.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/NumberText.h"

namespace {

constexpr int kLastVersionWithoutTextureFlags = 719;

template <typename Number>
constexpr auto kMixed = static_cast<Number>(kMixedNumber);

template <typename Number>
void MergeNumber(Number& value, Number other)
{
    if (value != other)
        value = kMixed<Number>;
}

void MergeColor(uint32_t& color, uint32_t other)
{
    if (RgbOf(color) != RgbOf(other))
        color = kColorUnset;
}

template <typename Number>
void ApplyNumber(Number value, Number& target)
{
    if (value != kMixed<Number>)
        target = value;
}

void ApplyColor(uint32_t color, uint32_t& target)
{
    if (color != kColorUnset)
        target = color;
}

template <typename... Numbers>
bool AnyMixed(Numbers... values)
{
    return ((values == kMixed<Numbers>) || ...);
}

/// Reads consecutive fields into their members, which keep their values where a field is missing or unreadable.
class FieldReader {
public:
    explicit FieldReader(const CVxString& text) : m_fields(text, "|") {}

    template <typename... Numbers>
    void Read(Numbers&... values)
    {
        (ReadNumber(values), ...);
    }

    void ReadText(CVxString& text)
    {
        if (m_fields.HasMoreTokens())
            text = m_fields.NextToken();
    }

    void ReadPath(CVxString& path, const CVxIniFileReader* reader)
    {
        if (m_fields.HasMoreTokens())
            path = reader ? reader->ResolvePath(m_fields.NextToken()) : m_fields.NextToken();
    }

    void Skip() { m_fields.NextToken(); }

private:
    template <typename Integer>
    void ReadNumber(Integer& value)
    {
        value = static_cast<Integer>(m_fields.NextInt(static_cast<int>(value)));
    }
    void ReadNumber(double& value) { value = m_fields.NextDouble(value); }

    CVxStringTokenizer m_fields;
};

} // namespace

CVxColorTexture::CVxColorTexture(uint32_t color, int transparency, CVxString texturePath)
    : TexturePath(std::move(texturePath)), Color(color), Transparency(transparency)
{}

bool CVxColorTexture::operator==(const CVxColorTexture& other) const
{
    return Color == other.Color && Transparency == other.Transparency && TexturePath == other.TexturePath;
}

void CVxColorTexture::MergeMixed(const CVxColorTexture& other)
{
    MergeColor(Color, other.Color);
    MergeNumber(Transparency, other.Transparency);
    if (TexturePath != other.TexturePath)
        TexturePath = kMixedPath;
}

void CVxColorTexture::ApplyMixedTo(CVxColorTexture& target) const
{
    ApplyColor(Color, target.Color);
    ApplyNumber(Transparency, target.Transparency);
    if (TexturePath != kMixedPath)
        target.TexturePath = TexturePath;
}

bool CVxColorTexture::IsMixed() const
{
    return Color == kColorUnset || AnyMixed(Transparency) || TexturePath == kMixedPath;
}

bool CVxAppearance::IsTinted() const
{
    return Main.HasTexture() && (TextureFlags & (EVxTextureFlag::Tinted | EVxTextureFlag::TwoColors));
}

int CVxAppearance::GetTilesPerPicture() const
{
    return IsTiled() && (Pattern == EVxTilePattern::Checkered || Pattern == EVxTilePattern::Bricks) ? 2 : 1;
}

CVxString CVxAppearance::ToString(CVxIniWriter* writer) const
{
    const auto path = [writer](const CVxColorTexture& layer) {
        return writer ? writer->MakePathRef(layer.TexturePath) : MakeRelativePath(layer.TexturePath, {});
    };
    const auto color = [](uint32_t value) { return FormatHex(value, 6, true); };
    const auto lengths = {TileWidth, TileHeight, AuxiliaryLength, Offset.x, Offset.y};

    // The constant fields are no longer used, but they keep the others in their places.
    CVxString text = path(Main);
    text += "|" + path(Second);
    text += CVxString::Formatted("|%d|%d|%d|%d|%d|", Reserved, int(Tiling), int(Pattern), Rotation, -1);
    for (const double length : lengths)
        text += DoubleToWStr(length) + "|";
    text += "0|" + color(Main.Color) + "|0xFFFFFF|0xFFFFFF|" + color(Second.Color) + "|" + color(JointColor);
    text += CVxString::Formatted("|%u|%i|%i|", uint32_t(TextureFlags), Main.Transparency, Second.Transparency);
    return text + TextureId;
}

void CVxAppearance::FromString(const CVxString& text, CVxIniFileReader* reader)
{
    FieldReader fields(text);
    uint32_t flags = TextureFlags;
    fields.ReadPath(Main.TexturePath, reader);
    fields.ReadPath(Second.TexturePath, reader);
    fields.Read(Reserved, Tiling, Pattern, Rotation);
    fields.Skip();
    fields.Read(TileWidth, TileHeight, AuxiliaryLength, Offset.x, Offset.y);
    fields.Skip();
    fields.Read(Main.Color);
    fields.Skip();
    fields.Skip();
    fields.Read(Second.Color, JointColor, flags, Main.Transparency, Second.Transparency);
    fields.ReadText(TextureId);
    TextureFlags = QFlag(flags);

    const bool isOldFile = reader && reader->FileVersion <= kLastVersionWithoutTextureFlags;
    if (isOldFile && Main.HasTexture() && IsTiled() && !TextureFlags)
        TextureFlags = EVxTextureFlag::Tileable;
}

bool CVxAppearance::operator==(const CVxAppearance& other) const
{
    if (Main != other.Main || Tiling != other.Tiling)
        return false;
    return Tiling == EVxTiling::Off ||
           (Pattern == other.Pattern && TileWidth == other.TileWidth && TileHeight == other.TileHeight &&
            Rotation == other.Rotation && AuxiliaryLength == other.AuxiliaryLength && Offset == other.Offset &&
            JointColor == other.JointColor && Second == other.Second);
}

bool CVxAppearance::LooksLike(const CVxAppearance& other) const
{
    return *this == other && TextureFlags == other.TextureFlags && Second == other.Second;
}

void CVxAppearance::MergeMixed(const CVxAppearance& other)
{
    Main.MergeMixed(other.Main);
    Second.MergeMixed(other.Second);
    MergeNumber(Tiling, other.Tiling);
    MergeNumber(Pattern, other.Pattern);
    MergeNumber(Rotation, other.Rotation);
    MergeNumber(TileWidth, other.TileWidth);
    MergeNumber(TileHeight, other.TileHeight);
    MergeNumber(AuxiliaryLength, other.AuxiliaryLength);
    MergeColor(JointColor, other.JointColor);
}

void CVxAppearance::ApplyMixedTo(CVxAppearance& target) const
{
    Main.ApplyMixedTo(target.Main);
    Second.ApplyMixedTo(target.Second);
    if (Main.TexturePath != kMixedPath) {
        target.TextureFlags = TextureFlags;
        target.TextureId = TextureId;
    }
    ApplyNumber(Tiling, target.Tiling);
    ApplyNumber(Pattern, target.Pattern);
    ApplyNumber(Rotation, target.Rotation);
    ApplyNumber(TileWidth, target.TileWidth);
    ApplyNumber(TileHeight, target.TileHeight);
    ApplyNumber(AuxiliaryLength, target.AuxiliaryLength);
    ApplyColor(JointColor, target.JointColor);
    target.TintedImage = IsMixed() ? CVxString() : TintedImage;
}

bool CVxAppearance::IsMixed() const
{
    return Main.IsMixed() || Second.IsMixed() || JointColor == kColorUnset ||
           AnyMixed(Tiling, Pattern, Rotation, TileWidth, TileHeight, AuxiliaryLength);
}

void CVxAppearance::ScaleTexture(double factorX, double factorY)
{
    TileWidth *= factorX;
    AuxiliaryLength *= factorX;
    TileHeight *= factorY;
    Offset.Scale(factorX, factorY);
}
