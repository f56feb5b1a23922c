#include "foundation/graphics/Color.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/Printing.h"

#include <algorithm>

uint8_t AlphaFromTransparency(int percent)
{
    return static_cast<uint8_t>(((100 - std::clamp(percent, 0, 100)) * kOpaque + 50) / 100);
}

int ColorLuminance(uint32_t color)
{
    // The weights are doubles whose exact sum lies just below 1; only the wider type keeps it there.
    constexpr long double redWeight = 0.3;
    constexpr long double greenWeight = 0.59;
    constexpr long double blueWeight = 0.11;
    return static_cast<int>(redWeight * RedOf(color) + greenWeight * GreenOf(color) + blueWeight * BlueOf(color));
}

uint32_t MapPrintColor(uint32_t color)
{
    return IsPrintingInGrey() ? MakeGrey(ColorLuminance(color)) : color;
}

void ColorToRgbFloat(uint32_t color, float& red, float& green, float& blue)
{
    red = RedOf(color) / 255.0f;
    green = GreenOf(color) / 255.0f;
    blue = BlueOf(color) / 255.0f;
}

uint32_t BlendColors(uint32_t a, uint32_t b, double t)
{
    const auto blend = [t](int from, int to) { return ClampToInt((1 - t) * from + t * to); };
    return MakeColor(blend(RedOf(a), RedOf(b)), blend(GreenOf(a), GreenOf(b)), blend(BlueOf(a), BlueOf(b)));
}
