#include "foundation/graphics/ColorModels.h"

#include "foundation/geometry/Numeric.h"

#include <algorithm>

// The shortened thirds in these formulas are deliberate: colours that users have typed must keep their values.

namespace {

constexpr char kUnsetText[] = "?";

[[nodiscard]] int Rounded(double value)
{
    return ClampToInt(value + 0.5);
}

[[nodiscard]] int RoundedPercent(double value)
{
    return Rounded(std::clamp(value, 0.0, 100.0));
}

[[nodiscard]] double Mix(double first, double second, double t)
{
    return (1 - t) * first + t * second;
}

/// The hue of a colour that is not a grey; the channels may have any common scale.
[[nodiscard]] int HueOf(double red, double green, double blue)
{
    const auto [min, max] = std::minmax({red, green, blue});
    const double spread = max - min;
    const double sextant = red == max     ? (green - blue) / spread
                           : green == max ? (blue - red) / spread + 2
                                          : (red - green) / spread + 4;
    const double degrees = 60 * sextant;
    return Rounded(degrees < 0 ? degrees + 360 : degrees);
}

[[nodiscard]] double HslChannel(double low, double high, double position)
{
    if (position * 6 < 1)
        return low + (high - low) * 6 * position;
    if (position * 2 < 1)
        return high;
    if (position * 3 < 2)
        return low + (high - low) * (0.66666 - position) * 6;
    return low;
}

[[nodiscard]] double LinearPercent(int channel)
{
    const double value = channel / 255.0;
    return 100 * (value > 0.04045 ? std::pow((value + 0.055) / 1.055, 2.4) : value / 12.92);
}

[[nodiscard]] double LabCurve(double t)
{
    return t > 0.008856 ? std::pow(t, 0.3333) : 7.787 * t + 16.0 / 116;
}

struct NcsElement {
    char Letter;
    CVxHsb Color;
};

constexpr NcsElement kYellow{'Y', {50, 100, 100}};
constexpr NcsElement kRed{'R', {345, 99, 77}};
constexpr NcsElement kBlue{'B', {197, 100, 75}};
constexpr NcsElement kGreen{'G', {158, 100, 64}};
constexpr NcsElement kNeutral{'N', {0, 0, 100}};

/// The full colour of a hue text such as Y or Y90R.
[[nodiscard]] std::optional<CVxHsb> ParseNcsHue(const CVxString& text)
{
    std::optional<CVxHsb> first = NcsHueLetterToHsb(text.GetAt(0));
    if (!first || text.GetLength() != 4)
        return first;
    std::optional<CVxHsb> second = NcsHueLetterToHsb(text.GetAt(3));
    if (!second)
        return std::nullopt;

    if (std::abs(first->Hue - second->Hue) > 180)
        (first->Hue < second->Hue ? first : second)->Hue += 360;
    const double share = text.Mid(1, 2).ToInt() / 100.0;
    const int hue = Rounded(Mix(first->Hue, second->Hue, share));
    return CVxHsb{hue > 360 ? hue - 360 : hue, Rounded(Mix(first->Saturation, second->Saturation, share)),
                  Rounded(Mix(first->Brightness, second->Brightness, share))};
}

/// A hue as a place between two neighbours on the circle of elementary colours.
struct NcsHue {
    NcsElement First;
    NcsElement Second;
    double Share;
};

[[nodiscard]] NcsHue LocateNcsHue(int hue)
{
    const auto between = [](int hue, const NcsElement& first, int firstHue, const NcsElement& second) {
        return NcsHue{first, second, 1 - double(hue - second.Color.Hue) / (firstHue - second.Color.Hue)};
    };
    for (const auto& [first, second] : {std::pair(kRed, kBlue), {kBlue, kGreen}, {kGreen, kYellow}}) {
        if (hue > second.Color.Hue && hue <= first.Color.Hue)
            return between(hue, first, first.Color.Hue, second);
    }
    return between(hue < kRed.Color.Hue ? hue + 360 : hue, kYellow, kYellow.Color.Hue + 360, kRed);
}

[[nodiscard]] CVxString FormatNcsHue(const NcsHue& hue)
{
    const int share = std::min(Rounded(100 * hue.Share), 99);
    return share == 0 ? CVxString(hue.First.Letter)
                      : CVxString::Formatted("%c%02d%c", hue.First.Letter, share, hue.Second.Letter);
}

} // namespace

CVxHsl ColorToHsl(uint32_t color)
{
    const double red = RedOf(color) / 255.0;
    const double green = GreenOf(color) / 255.0;
    const double blue = BlueOf(color) / 255.0;
    const auto [min, max] = std::minmax({red, green, blue});
    const double lightness = (max + min) / 2;
    if (max == min)
        return {0, 0, Rounded(lightness * 100)};
    const double saturation = (max - min) / (lightness < 0.5 ? max + min : 2 - max - min);
    return {HueOf(red, green, blue), Rounded(100 * saturation), Rounded(lightness * 100)};
}

uint32_t HslToColor(const CVxHsl& hsl)
{
    if (hsl.Saturation == 0)
        return MakeGrey(Rounded(hsl.Lightness * 255.0 / 100));

    const double lightness = hsl.Lightness / 100.0;
    const double saturation = hsl.Saturation / 100.0;
    const double high =
        lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double low = 2 * lightness - high;
    const auto channel = [=](double position) { return Rounded(HslChannel(low, high, position) * 255); };

    const double green = hsl.Hue / 360.0;
    const double red = green + 0.33333;
    const double blue = green - 0.33333;
    return MakeColor(channel(red > 1 ? red - 1 : red), channel(green), channel(blue < 0 ? blue + 1 : blue));
}

CVxHsb ColorToHsb(uint32_t color)
{
    const auto [min, max] = std::minmax({RedOf(color), GreenOf(color), BlueOf(color)});
    const int brightness = Rounded(max * 100 / 255.0);
    if (max == min)
        return {0, 0, brightness};
    return {HueOf(RedOf(color), GreenOf(color), BlueOf(color)), Rounded((max - min) * 100.0 / max), brightness};
}

uint32_t HsbToColor(const CVxHsb& hsb)
{
    const double brightness = hsb.Brightness / 100.0;
    const int high = Rounded(brightness * 255);
    if (hsb.Saturation == 0)
        return MakeGrey(high);

    const double saturation = hsb.Saturation / 100.0;
    // A hue of 360 is red, as 0 is; taken as a seventh sextant it would come out magenta.
    const double position = hsb.Hue == 360 ? 0 : hsb.Hue / 60.0;
    const double sextant = std::floor(position);
    const double fraction = position - sextant;
    const int low = Rounded((1 - saturation) * brightness * 255);
    const int falling = Rounded(brightness * (1 - fraction * saturation) * 255);
    const int rising = Rounded(brightness * (1 - saturation * (1 - fraction)) * 255);

    const uint32_t sextants[] = {MakeColor(high, rising, low), MakeColor(falling, high, low),
                                 MakeColor(low, high, rising), MakeColor(low, falling, high),
                                 MakeColor(rising, low, high), MakeColor(high, low, falling)};
    return sextants[sextant >= 0 && sextant < 5 ? static_cast<int>(sextant) : 5];
}

CVxXyz ColorToXyz(uint32_t color)
{
    const double red = LinearPercent(RedOf(color));
    const double green = LinearPercent(GreenOf(color));
    const double blue = LinearPercent(BlueOf(color));
    return {0.4124 * red + 0.3576 * green + 0.1805 * blue, 0.2126 * red + 0.7152 * green + 0.0722 * blue,
            0.0193 * red + 0.1192 * green + 0.9505 * blue};
}

CVxLab XyzToLab(const CVxXyz& xyz)
{
    constexpr CVxXyz white{95.047, 100, 108.883};
    const double x = LabCurve(xyz.X / white.X);
    const double y = LabCurve(xyz.Y / white.Y);
    const double z = LabCurve(xyz.Z / white.Z);
    return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
}

CVxLab ColorToLab(uint32_t color)
{
    return XyzToLab(ColorToXyz(color));
}

CVxString FormatColorHex(uint32_t color)
{
    if (color == kColorUnset)
        return kUnsetText;
    return CVxString::Formatted("%02x%02x%02x", RedOf(color), GreenOf(color), BlueOf(color));
}

std::optional<uint32_t> ParseColorHex(const CVxString& text)
{
    const QByteArray digits = text.ToQString().toLatin1().toLower();
    const QByteArray channels = QByteArray::fromHex(digits);
    if (digits.size() != 6 || channels.toHex() != digits)
        return std::nullopt;
    return MakeColor(channels[0], channels[1], channels[2]);
}

std::optional<CVxHsb> NcsHueLetterToHsb(QChar letter)
{
    for (const NcsElement& element : {kYellow, kRed, kBlue, kGreen, kNeutral}) {
        if (letter == QLatin1Char(element.Letter))
            return element.Color;
    }
    return std::nullopt;
}

std::optional<uint32_t> ParseNcsNotation(const CVxString& text)
{
    const int dash = text.Find(QLatin1Char('-'));
    const std::optional<CVxHsb> full = dash < 0 ? std::nullopt : ParseNcsHue(text.Mid(dash + 1).ToUpper());
    if (!full)
        return std::nullopt;

    const int64_t nuance = std::abs(int64_t{text.Left(dash).ToInt()});
    const double chromaticness = nuance % 100;
    const double light = std::max<int64_t>(100 - nuance / 100, 0);
    const double chroma = light > 0 ? std::min(chromaticness * 100 / light, 100.0) : chromaticness;
    return HsbToColor({full->Hue, RoundedPercent(full->Saturation * chroma / 100),
                       RoundedPercent(Mix(light, light * full->Brightness / 100, chroma / 100))});
}

CVxString FormatNcsNotation(uint32_t color)
{
    if (color == kColorUnset)
        return kUnsetText;
    const CVxHsb hsb = ColorToHsb(color);
    if (hsb.Saturation == 0)
        return CVxString::Formatted("%02d00-N", std::clamp(100 - hsb.Brightness, 0, 99));

    const NcsHue hue = LocateNcsHue(hsb.Hue);
    const int fullSaturation = Rounded(Mix(hue.First.Color.Saturation, hue.Second.Color.Saturation, hue.Share));
    const int fullBrightness = Rounded(Mix(hue.First.Color.Brightness, hue.Second.Color.Brightness, hue.Share));
    const double chroma = 100.0 * hsb.Saturation / fullSaturation;
    const double light = Mix(hsb.Brightness, 100.0 * hsb.Brightness / fullBrightness, chroma / 100);
    const int chromaticness = Rounded(chroma * light / 100);
    const int blackness = Rounded(100 - light);
    if (std::min(blackness, chromaticness) < 0 || std::max(blackness, chromaticness) > 99)
        return "N/A";
    return CVxString::Formatted("%02d%02d-", blackness, chromaticness) + FormatNcsHue(hue);
}
