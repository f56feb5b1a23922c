#include "editors/walls/GuideLayer.h"
#include "foundation/graphics/DC.h"
#include "foundation/graphics/DCScopes.h"
#include "model/floor/Floor.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kGuideColor = MakeColor(40, 90, 200);

/// A plan view of 120 x 80 pixels with something drawn on it already.
class GuideLayer : public testing::Test {
protected:
    GuideLayer() { m_view.fill(QColor(250, 240, 200)); }

    /// Paints the guide, two lines that do not meet, over a copy of the view and returns the result.
    QImage Paint(bool keep, int originX = 5, double scale = 1, const CVxFloor* floor = nullptr,
                 EVxColorMode mode = EVxColorMode::Unchanged, QRect clip = {0, 0, 120, 80})
    {
        QImage view = m_view.copy();
        QPainter painter(&view);
        const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, true, mode);
        dc->SetAntialiasing(true);
        const CVxIntRect rect{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
        dc->SetClipRect(&rect);
        layer.Paint(*dc, floor ? *floor : m_floor, scale, originX, 0, keep, [&](CVxDC& target) {
            ++draws;
            const CVxPenScope dotted(target, EVxPenStyle::Dot, 0, kGuideColor, 80);
            target.DrawLine(originX, 10, originX + int(100 * scale), 30);
            const CVxPenScope dashed(target, EVxPenStyle::Dash, 0, kGuideColor, 80);
            target.DrawLine(originX, 50, originX + int(100 * scale), 60);
        });
        return view;
    }

    CVxGuideLayer layer;
    int draws = 0;

private:
    QImage m_view{120, 80, QImage::Format_RGB32};
    CVxFloor m_floor;
};

} // namespace

TEST_F(GuideLayer, AKeptPictureLooksAsTheDrawingAndIsDrawnOnce)
{
    const QImage direct = Paint(false);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(Paint(true), direct);
    EXPECT_EQ(Paint(true), direct);
    EXPECT_EQ(draws, 2);

    // Without keeping, the picture is forgotten.
    EXPECT_EQ(Paint(false), direct);
    EXPECT_EQ(Paint(true), direct);
    EXPECT_EQ(draws, 4);
}

TEST_F(GuideLayer, AnyChangeOfTheViewDrawsAgain)
{
    const CVxFloor other;
    const std::pair<const char*, std::function<QImage()>> changes[] = {
        {"origin", [&] { return Paint(true, 9); }},
        {"scale", [&] { return Paint(true, 5, 1.1); }},
        {"floor", [&] { return Paint(true, 5, 1, &other); }},
        {"colours", [&] { return Paint(true, 5, 1, nullptr, EVxColorMode::Grey); }},
    };
    for (const auto& [what, paint] : changes) {
        Paint(true);
        const int before = draws;
        const QImage changed = paint();
        EXPECT_EQ(draws, before + 1) << what;
        layer.Clear();
        EXPECT_EQ(changed, paint()) << what;
    }
}

TEST_F(GuideLayer, ThePictureServesRepaintsOfPartOfTheViewButNotOfMore)
{
    const QRect left(0, 0, 60, 80);
    const QImage leftDirect = Paint(false, 5, 1, nullptr, EVxColorMode::Unchanged, left);
    const QImage wholeDirect = Paint(false);
    draws = 0;

    Paint(true);
    EXPECT_EQ(Paint(true, 5, 1, nullptr, EVxColorMode::Unchanged, left), leftDirect);
    EXPECT_EQ(draws, 1);

    layer.Clear();
    Paint(true, 5, 1, nullptr, EVxColorMode::Unchanged, left);
    EXPECT_EQ(Paint(true), wholeDirect);
    EXPECT_EQ(draws, 3);
}
