#pragma once

#include <QColor>

#include <cstdint>

// A colour is a uint32_t laid out 0x00BBGGRR. Alpha travels separately; the top byte only carries markers.

inline constexpr uint32_t kColorBlack = 0x000000;
inline constexpr uint32_t kColorWhite = 0xFFFFFF;
/// A colour that is not set, or that differs within a multiple selection.
inline constexpr uint32_t kColorUnset = 0xEEFFFFFE;
/// The top byte of a colour that is switched off (no line, no fill). The low bytes keep the colour it had.
inline constexpr uint32_t kColorOff = 0xEF000000;

inline constexpr uint8_t kOpaque = 255;

/// Takes the low byte of each channel.
[[nodiscard]] constexpr uint32_t MakeColor(int red, int green, int blue)
{
    return static_cast<uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

[[nodiscard]] constexpr uint32_t MakeGrey(int level)
{
    return MakeColor(level, level, level);
}

[[nodiscard]] constexpr int RedOf(uint32_t color)
{
    return color & 0xFF;
}

[[nodiscard]] constexpr int GreenOf(uint32_t color)
{
    return color >> 8 & 0xFF;
}

[[nodiscard]] constexpr int BlueOf(uint32_t color)
{
    return color >> 16 & 0xFF;
}

/// The colour without the marker in its top byte.
[[nodiscard]] constexpr uint32_t RgbOf(uint32_t color)
{
    return color & 0xFFFFFF;
}

[[nodiscard]] constexpr bool IsColorOff(uint32_t color)
{
    return (color & 0xFF000000) == kColorOff;
}

[[nodiscard]] constexpr uint32_t SwitchColorOff(uint32_t color)
{
    return kColorOff | RgbOf(color);
}

[[nodiscard]] inline QColor ToQColor(uint32_t color, uint8_t alpha = kOpaque)
{
    return QColor(RedOf(color), GreenOf(color), BlueOf(color), alpha);
}

[[nodiscard]] inline uint32_t FromQColor(const QColor& color)
{
    return MakeColor(color.red(), color.green(), color.blue());
}

/// The alpha of a transparency in percent, which is clamped to 0 (opaque) to 100 (invisible).
[[nodiscard]] uint8_t AlphaFromTransparency(int percent);

/// Perceived brightness, from 0 for black to 254 for white.
[[nodiscard]] int ColorLuminance(uint32_t color);

/// The colour's luminance as a grey while a page is printed in grey, otherwise the colour itself.
[[nodiscard]] uint32_t MapPrintColor(uint32_t color);

/// The channels from 0 to 1, as VRML wants them.
void ColorToRgbFloat(uint32_t color, float& red, float& green, float& blue);

/// `a` for t = 0 and `b` for t = 1; channels are truncated.
[[nodiscard]] uint32_t BlendColors(uint32_t a, uint32_t b, double t);
