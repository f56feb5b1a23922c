#include "draw/PaneLayouts.h"

namespace {

[[nodiscard]] constexpr CVxPaneBar ThinV(double x, double top = 0, double bottom = 1)
{
    return {{x, top}, {x, bottom}, false};
}

[[nodiscard]] constexpr CVxPaneBar ThinH(double y, double left = 0, double right = 1)
{
    return {{left, y}, {right, y}, false};
}

[[nodiscard]] constexpr CVxPaneBar ThickV(double x, double top = 0)
{
    return {{x, top}, {x, 1}, true};
}

[[nodiscard]] constexpr CVxPaneBar ThickH(double y)
{
    return {{0, y}, {1, y}, true};
}

[[nodiscard]] std::vector<CVxPaneBar> Framed(std::vector<CVxPaneBar> bars)
{
    bars.insert(bars.end(), {ThickV(0), ThickV(1), ThickH(0), ThickH(1)});
    return bars;
}

[[nodiscard]] std::vector<std::vector<CVxPaneBar>> MakeWindows()
{
    return {
        {},
        Framed({}),
        Framed({ThickV(0.5)}),
        Framed({ThickV(0.333), ThickV(0.666)}),
        Framed({ThickV(0.666)}),
        Framed({ThickV(0.333)}),
        Framed({ThickH(0.333)}),
        Framed({ThickH(0.666)}),
        Framed({ThickH(0.5)}),
        Framed({ThinH(0.333), ThinH(0.666)}),
        Framed({ThinH(0.5), ThickV(0.5)}),
        Framed({ThinH(0.333), ThinH(0.666), ThickV(0.5)}),
        Framed({ThickV(0.5, 0.333), ThickH(0.333)}),
        Framed({ThinH(0.333), ThinH(0.666), ThinV(0.333), ThinV(0.666)}),
        Framed({ThinH(0.333), ThinH(0.666), ThinV(0.26), ThinV(0.74), ThickV(0.5)}),
        Framed({ThinH(0.26), ThinH(0.74), ThinV(0.333), ThinV(0.666), ThickH(0.5)}),
        Framed({ThinH(0.333), ThinH(0.666), ThinV(0.18), ThinV(0.33), ThinV(0.66), ThinV(0.82), ThickV(0.5)}),
        Framed({ThinH(0.33), ThinV(0.5), ThinH(0.66)}),
        Framed({ThinH(0.33), ThickV(0.5), ThickH(0.66)}),
        Framed({ThinH(0.66), ThickV(0.5), ThickH(0.33)}),
        Framed({ThinH(0.26), ThinH(0.5), ThinH(0.74), ThickV(0.5)}),
        Framed({ThinH(0.26), ThinH(0.5), ThickV(0.5), ThickH(0.74)}),
        Framed({ThinH(0.26), ThickH(0.5), ThinH(0.74), ThickV(0.5)}),
        Framed({ThinH(0.74), ThinH(0.5), ThickV(0.5), ThickH(0.26)}),
        Framed({ThinH(0.74), ThinH(0.5), ThinV(0.5), ThinH(0.26)}),
        Framed({ThickV(0.25), ThickV(0.5), ThickV(0.75)}),
        Framed({ThickV(0.2), ThickV(0.4), ThickV(0.6), ThickV(0.8)}),
    };
}

[[nodiscard]] CVxDoorLayout Glazed(std::vector<CVxRect> panes)
{
    return {std::move(panes), {}};
}

/// One pane, parted by bars that run right across it.
[[nodiscard]] CVxDoorLayout Latticed(const CVxRect& pane, std::initializer_list<double> columns,
                                     std::initializer_list<double> rows)
{
    CVxDoorLayout layout{{pane}, {}};
    for (double x : columns)
        layout.Bars.push_back(ThinV(x, pane.top, pane.bottom));
    for (double y : rows)
        layout.Bars.push_back(ThinH(y, pane.left, pane.right));
    return layout;
}

[[nodiscard]] std::vector<CVxDoorLayout> MakeDoors()
{
    return {
        {},
        Glazed({{0.4, 0.1, 0.6, 0.6}}),
        Glazed({{0.2, 0.1, 0.8, 0.7}}),
        Glazed({{0.12, 0.05, 0.88, 0.95}}),
        Glazed({{0.12, 0.05, 0.88, 0.62}, {0.12, 0.67, 0.88, 0.95}}),
        {{{0.2, 0.1, 0.8, 0.52}},
         {ThinH(0.24, 0.2, 0.8), ThinH(0.38, 0.2, 0.8), ThinV(0.4, 0.1, 0.52), ThinV(0.6, 0.1, 0.52)}},
        Glazed({{0.12, 0.05, 0.88, 0.52}}),
        Glazed({{0.4, 0.05, 0.6, 0.95}}),
        Glazed({{0.6, 0.05, 0.8, 0.95}}),
        Glazed({{0.6, 0.1, 0.8, 0.6}}),
        Glazed({{0.2, 0.1, 0.4, 0.6}, {0.6, 0.1, 0.8, 0.6}}),
        Glazed({{0.2, 0.07, 0.8, 0.22}, {0.2, 0.27, 0.8, 0.42}, {0.2, 0.47, 0.8, 0.62}, {0.2, 0.67, 0.8, 0.82}}),
        Glazed({{0.2, 0.07, 0.8, 0.22}, {0.2, 0.27, 0.8, 0.42}, {0.2, 0.47, 0.8, 0.62}}),
        Glazed({{0.16, 0.07, 0.84, 1}}),
        Glazed({{0.16, 0, 0.84, 1}}),
        Glazed({{0, 0, 1, 1}}),
        Latticed({0.16, 0.07, 0.84, 0.93}, {0.5}, {0.285, 0.5, 0.715}),
        Latticed({0.16, 0.07, 0.84, 0.758}, {0.5}, {0.242, 0.414, 0.586}),
        Latticed({0.16, 0.07, 0.84, 0.93}, {0.5}, {0.242, 0.414, 0.586, 0.758}),
        Latticed({0.16, 0.07, 0.84, 0.93}, {0.39, 0.61}, {0.242, 0.414, 0.586, 0.758}),
    };
}

template <typename Layout>
[[nodiscard]] const Layout& VariantOf(const std::vector<Layout>& layouts, int subType)
{
    return layouts[subType >= 0 && subType < static_cast<int>(layouts.size()) ? subType : 0];
}

} // namespace

CVxPaneLayoutTable::CVxPaneLayoutTable() : m_windows(MakeWindows()), m_doors(MakeDoors()) {}

const std::vector<CVxPaneBar>& CVxPaneLayoutTable::GetWindowBars(int subType) const
{
    return VariantOf(m_windows, subType);
}

const CVxDoorLayout& CVxPaneLayoutTable::GetDoorLayout(int subType) const
{
    return VariantOf(m_doors, subType);
}

const CVxPaneLayoutTable& GetPaneLayoutTable()
{
    static const CVxPaneLayoutTable table;
    return table;
}
