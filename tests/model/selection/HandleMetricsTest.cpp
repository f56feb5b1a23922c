#include "model/selection/HandleMetrics.h"
#include "support/FakeAppHelper.h"

#include <gtest/gtest.h>

namespace {

class ScreenHelper : public CVxFakeAppHelper {
public:
    int GetScreenDpi() override { return Dpi; }

    int Dpi = 0;
};

} // namespace

TEST(HandleMetrics, GrowWithTheResolutionAndForTouch)
{
    ScreenHelper helper;
    const std::tuple<int, bool, int, int> cases[] = {{192, false, 8, 12}, {192, true, 20, 16}, {72, false, 4, 6}};
    for (const auto& [dpi, touch, handleSize, edgeDistance] : cases) {
        helper.Dpi = dpi;
        helper.TouchMode = touch;
        CVxHandleMetrics::Init();
        EXPECT_EQ(CVxHandleMetrics::GetHandleSize(), handleSize);
        EXPECT_EQ(CVxHandleMetrics::GetEdgePickDistance(), edgeDistance);
    }
}
