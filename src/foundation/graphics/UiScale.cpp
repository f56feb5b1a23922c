#include "foundation/graphics/UiScale.h"

#include "foundation/geometry/Numeric.h"

#include <algorithm>

namespace {

constexpr double kLargestIgnoredScale = 1.1;

double uiScale = 1;

} // namespace

void SetUiScale(double factor)
{
    uiScale = factor;
}

int ScaleForUi(int pixels)
{
    return uiScale > kLargestIgnoredScale ? ClampToInt(uiScale * pixels + 0.5) : pixels;
}

QRect FitRectToArea(QRect window, const QRect& available)
{
    window.setSize(window.size().boundedTo(available.size()));
    window.setLeft(std::max(window.left(), available.left()));
    window.setTop(std::max(window.top(), available.top()));
    if (window.right() > available.right())
        window.moveLeft(std::max(available.right() - window.width(), available.left()));
    if (window.bottom() > available.bottom())
        window.moveTop(std::max(available.bottom() - window.height(), available.top()));
    return window;
}
