#pragma once

#include "foundation/graphics/Color.h"
#include "foundation/text/String.h"

#include <optional>

/// Hue in degrees (0 to 360), the others in percent.
struct CVxHsl {
    int Hue = 0;
    int Saturation = 0;
    int Lightness = 0;
};

/// Hue in degrees (0 to 360), the others in percent.
struct CVxHsb {
    int Hue = 0;
    int Saturation = 0;
    int Brightness = 0;
};

/// CIE XYZ under D65, scaled so that white has Y = 100.
struct CVxXyz {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

/// CIELab, in which the distance between two colours follows how different they look.
struct CVxLab {
    double L = 0;
    double A = 0;
    double B = 0;
};

[[nodiscard]] CVxHsl ColorToHsl(uint32_t color);
[[nodiscard]] uint32_t HslToColor(const CVxHsl& hsl);
[[nodiscard]] CVxHsb ColorToHsb(uint32_t color);
[[nodiscard]] uint32_t HsbToColor(const CVxHsb& hsb);
[[nodiscard]] CVxXyz ColorToXyz(uint32_t color);
[[nodiscard]] CVxLab XyzToLab(const CVxXyz& xyz);
[[nodiscard]] CVxLab ColorToLab(uint32_t color);

/// Six lower-case digits in the order red, green, blue, without a prefix; "?" for `kColorUnset`.
[[nodiscard]] CVxString FormatColorHex(uint32_t color);
/// Accepts exactly six hexadecimal digits of either case.
[[nodiscard]] std::optional<uint32_t> ParseColorHex(const CVxString& text);

// The Natural Colour System (texts such as 2030-Y90R), approximated on top of HSB.

/// The elementary colour of one of the upper-case letters Y, R, B, G and N.
[[nodiscard]] std::optional<CVxHsb> NcsHueLetterToHsb(QChar letter);
[[nodiscard]] std::optional<uint32_t> ParseNcsNotation(const CVxString& text);
/// "?" for `kColorUnset` and "N/A" for a colour that the notation cannot express.
[[nodiscard]] CVxString FormatNcsNotation(uint32_t color);
