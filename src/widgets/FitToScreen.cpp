#include "widgets/FitToScreen.h"

#include "foundation/graphics/UiScale.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

/// What the window manager puts around the window: as it is once the window is shown, and before that a title bar
/// and a border, unless the window gets no frame.
[[nodiscard]] QMargins GetFrameMargins(const QWidget* window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    const bool frameless = window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip ||
                           window->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (!known.isNull() || frameless)
        return known;
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

} // namespace

void FitWidgetToScreen(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry().marginsRemoved(GetFrameMargins(window));
    window->setGeometry(FitRectToArea(window->geometry(), area));
}

QSize GetRoomOnScreen(const QWidget* window)
{
    return window->screen()->availableGeometry().marginsRemoved(GetFrameMargins(window)).size();
}
