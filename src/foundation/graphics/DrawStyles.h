#pragma once

#include <QFlags>

enum class EVxColorMode { Unchanged = 0, Grey = 1, WashedOut = 2 };

/// The fill of an object as files store it. Values beyond the last are drawn as `DiagonalCross`.
enum class EVxFillStyle : int {
    Solid = 0,
    None = 1,
    Horizontal = 2,
    Vertical = 3,
    ForwardDiagonal = 4,
    BackwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

/// The outline of an object as files store it. Other values are drawn solid.
enum class EVxLineStyle : int { Solid = 0, Dot = 1, DashDot = 2 };

enum class EVxPenStyle : int { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, None = 5 };

inline constexpr int kPenStyleMask = 0xF;
inline constexpr int kPenUnscaledBit = 0x100000;

/// The same line, but its width is not scaled to the printer's resolution.
[[nodiscard]] constexpr EVxPenStyle UnscaledPen(EVxPenStyle style)
{
    return static_cast<EVxPenStyle>(static_cast<int>(style) | kPenUnscaledBit);
}

[[nodiscard]] constexpr EVxPenStyle PenStyleOf(EVxLineStyle style)
{
    if (style == EVxLineStyle::Dot)
        return EVxPenStyle::Dot;
    return style == EVxLineStyle::DashDot ? EVxPenStyle::DashDot : EVxPenStyle::Solid;
}

enum class EVxBrushStyle { Solid = 0, None = 1, Hatched = 2 };

enum class EVxHatch {
    Horizontal = 0,
    Vertical = 1,
    ForwardDiagonal = 2,  ///< Falling from left to right.
    BackwardDiagonal = 3, ///< Rising from left to right.
    Cross = 4,
    DiagonalCross = 5,
};

/// Whether the gaps of hatches and dashed lines are filled with the background colour.
enum class EVxBkMode { Transparent = 1, Opaque = 2 };

/// The layout of `CVxDC::DrawText`; without a flag, at the top left.
enum class EVxTextFlag {
    HCenter = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordWrap = 0x10,
    SingleLine = 0x20,
    NoClip = 0x100,
    MeasureOnly = 0x400,
    EndEllipsis = 0x8000, ///< Shortens each line that is too long at its end.
};
Q_DECLARE_FLAGS(EVxTextFlags, EVxTextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxTextFlags)

/// What lies at the y of `CVxDC::TextOut`.
enum class EVxTextAlign { Middle = 0, Bottom = 0x8, Baseline = 0x18 };
