#include "model/selection/HandleMetrics.h"

#include "foundation/system/AppHelperCallback.h"

#include <algorithm>

namespace {

constexpr int kStandardDpi = 96;

int screenDpi = kStandardDpi;
bool touchMode = false;

[[nodiscard]] int ToPixels(int atStandardDpi)
{
    return atStandardDpi * screenDpi / kStandardDpi;
}

[[nodiscard]] int ForTouch(int pixels, int tenths)
{
    return touchMode ? pixels * tenths / 10 : pixels;
}

} // namespace

void CVxHandleMetrics::Init()
{
    screenDpi = std::max(GetAppHelper().GetScreenDpi(), kStandardDpi);
    touchMode = GetAppHelper().IsTouchMode();
}

int CVxHandleMetrics::GetHandleSize()
{
    return ForTouch(GetHandleReferenceSize(), 25);
}

int CVxHandleMetrics::GetHandleReferenceSize()
{
    return ToPixels(4);
}

int CVxHandleMetrics::GetPickTolerance()
{
    return ToPixels(2);
}

int CVxHandleMetrics::GetControlPointRadius()
{
    return ToPixels(8);
}

int CVxHandleMetrics::GetStalkLength()
{
    return ToPixels(20);
}

int CVxHandleMetrics::GetSnapDistance()
{
    return ForTouch(ToPixels(5), 20);
}

int CVxHandleMetrics::GetDragStartDistance()
{
    return ToPixels(3);
}

int CVxHandleMetrics::GetEdgePickDistance()
{
    return ForTouch(ToPixels(6), 14);
}

int CVxHandleMetrics::GetWallSnapDistance()
{
    return ToPixels(15);
}
