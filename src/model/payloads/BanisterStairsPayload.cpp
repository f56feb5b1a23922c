#include "model/payloads/BanisterStairsPayload.h"

#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/ShapeDrawing.h"
#include "foundation/text/NumberText.h"
#include "model/parts/Part.h"
#include "model/payloads/PayloadDrawing.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlExportState.h"

#include <algorithm>

namespace {

constexpr uint8_t kHiddenBarAlpha = 100;

/// The bars and the rail in fractions of the width (u) and the height (v).
struct Layout {
    Layout(const CVxBanisterStairsPayload& banister, double width, double depth, double height)
        : bars(banister.GetBarCount()),
          ratio(banister.GetRailRatio()),
          railWidth(FractionOf(depth, width)),
          railThickness(FractionOf(2 * depth, height))
    {}

    [[nodiscard]] double BarWidth() const { return railWidth / 2; }
    [[nodiscard]] double BarShift(int bar) const { return bar * (1 - railWidth) / (bars - 1); }
    [[nodiscard]] double BarLeft(int bar) const { return BarShift(bar) + railWidth / 4; }
    [[nodiscard]] double BarFoot(int bar) const { return bar * (1 - ratio) / (bars - 1); }
    /// A bar ends in the middle of the rail.
    [[nodiscard]] double BarTop(int bar) const { return ratio + BarLeft(bar) * (1 - ratio) - railThickness / 2; }

    int bars;
    double ratio;
    double railWidth;
    double railThickness;
};

} // namespace

std::unique_ptr<CVxPartPayload> CVxBanisterStairsPayload::Clone() const
{
    return std::make_unique<CVxBanisterStairsPayload>(*this);
}

CVxString CVxBanisterStairsPayload::GetParams() const
{
    return CVxString::Formatted("%d|%s|", m_barCount, DoubleToStr(m_railRatio));
}

bool CVxBanisterStairsPayload::SetParams(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    SetBarCount(fields.NextInt(m_barCount));
    m_railRatio = fields.NextDouble(m_railRatio);
    return true;
}

void CVxBanisterStairsPayload::SetBarCount(int count)
{
    m_barCount = std::clamp(count, kMinBars, kMaxBars);
}

bool CVxBanisterStairsPayload::DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners&,
                                        bool useFrontColor) const
{
    {
        const auto brush = SelectFrontBrush(dc, part, useFrontColor);
        CVxFractionCanvas(dc, corners).Outline();
    }
    const Layout layout(*this, part.Width, part.Height, part.ZHeight);
    const CVxPenScope pen(dc, dc.GetPenColor(), kHiddenBarAlpha);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    for (int bar = 0; bar < m_barCount; ++bar) {
        const double left = layout.BarLeft(bar);
        DrawEllipseInCorners(dc, MapUVRectToCorners(corners, left, left + layout.BarWidth(), 0.25, 0.75));
    }
    return true;
}

bool CVxBanisterStairsPayload::DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit,
                                        const CVxIntCorners& corners, bool useFrontColor, bool exchanged,
                                        EVxDrawFlags) const
{
    if (side != EVxViewSide::Top && side != EVxViewSide::Bottom)
        return false;

    const CVxFractionCanvas canvas(dc, corners, side == EVxViewSide::Bottom);
    const Layout layout(*this, part.Width, exchanged ? part.ZHeight : part.Height,
                        exchanged ? part.Height : part.ZHeight);
    for (int bar = 0; bar < m_barCount; ++bar) {
        const double left = layout.BarLeft(bar);
        canvas.Box(left, left + layout.BarWidth(), layout.BarFoot(bar), layout.BarTop(bar));
    }
    const auto brush = SelectFrontBrush(dc, part, useFrontColor);
    canvas.Polygon({{0, m_railRatio}, {0, m_railRatio - layout.railThickness}, {1, 1 - layout.railThickness}, {1, 1}});
    return true;
}

CVxStringA CVxBanisterStairsPayload::WriteVrml(const CVxPart& part, const CVxStringA& appearanceField, CVxVrmlContext&,
                                               const CVxPart*) const
{
    const int number = NextVrmlDefNumber();
    const CVxVrmlFaceFields appearance = SplitVrmlAppearanceField(appearanceField);
    const Layout layout(*this, part.Width, part.Height, part.ZHeight);

    CVxStringA text = "Group {children [\r\n";
    text += CVxStringA::Formatted(
        "   DEF VX_BAR%d Transform {translation %.3f 0 .25 scale %.3f %.3f .5 children Ellipse_LowPoly {%s}}\r\n",
        number, layout.BarLeft(0), layout.BarWidth(), layout.BarTop(0), appearance.Fill);
    for (int bar = 1; bar < m_barCount; ++bar) {
        const double stretch = FractionOf(layout.BarTop(bar) - layout.BarFoot(bar), layout.BarTop(0));
        text +=
            CVxStringA::Formatted("   Transform { translation %.3f %.3f 0 scale 1 %.3f 1 children USE VX_BAR%d}\r\n",
                                  layout.BarShift(bar), layout.BarFoot(bar), stretch, number);
    }

    const double railLength = std::hypot(1 - m_railRatio, 1.0);
    const double slope = std::acos(1 / railLength);
    text += CVxStringA::Formatted(
        "   Transform\t{ translation 0 %.3f 0 rotation 0 0 1 %.3f scale %.3f %.3f 1 children Ellipse {%s}}\r\n",
        m_railRatio, slope - kPi / 2, layout.railThickness, railLength, appearance.Front);
    return text + "  ]}\r\n";
}
