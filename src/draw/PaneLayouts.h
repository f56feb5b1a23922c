#pragma once

#include "foundation/geometry/Rect.h"

#include <vector>

// The variants of windows and doors as seen from the front, in fractions of the opening: x runs from the left edge
// to the right one and y from the top to the bottom.

inline constexpr uint32_t kGlassColor = 0xFFFFF3;
/// The width of a frame side or a mullion.
inline constexpr double kThickBarCentimetres = 8;

struct CVxPaneBar {
    CVxPoint Start;
    CVxPoint End;
    bool Thick = false; ///< A frame side or a mullion, as opposed to a glazing bar.
};

/// Every other bar counts as horizontal.
[[nodiscard]] constexpr bool IsVerticalBar(const CVxPaneBar& bar)
{
    return bar.Start.x == bar.End.x;
}

/// Where a bar at `position` is centred once the frame sides, each twice `halfThickness` wide, lie inside the opening.
[[nodiscard]] constexpr double GetBarCentre(double position, double halfThickness)
{
    return halfThickness + position * (1 - 2 * halfThickness);
}

struct CVxDoorLayout {
    std::vector<CVxRect> Panes; ///< The glazed openings in the leaf.
    std::vector<CVxPaneBar> Bars;
};

/// The bars and panes by `CVxPart::SubType`. One that is out of range counts as 0, which has none.
class CVxPaneLayoutTable {
public:
    CVxPaneLayoutTable();

    /// The four frame sides come last: left, right, top, bottom.
    [[nodiscard]] const std::vector<CVxPaneBar>& GetWindowBars(int subType) const;
    [[nodiscard]] const CVxDoorLayout& GetDoorLayout(int subType) const;

private:
    std::vector<std::vector<CVxPaneBar>> m_windows;
    std::vector<CVxDoorLayout> m_doors;
};

/// Constant, so any thread may read it.
[[nodiscard]] const CVxPaneLayoutTable& GetPaneLayoutTable();
