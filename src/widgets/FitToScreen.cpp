#include "widgets/FitToScreen.h"

#include "foundation/graphics/UiScale.h"
#include "widgets/ScrollToFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QtEvents>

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

/// Lays the dialog out again for what changed as its widgets first showed, such as a combo box that measures its items
/// then, so that it is placed at its final size. Each pass takes the change one layout further up.
void LayOutWhatShowingChanged(QDialog* dialog)
{
    constexpr int kPasses = 3;
    for (int pass = 0; pass < kPasses; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (QLayout* layout = dialog->layout())
            layout->activate();
    }
}

/// At the dialog's first showing keeps it on its screen: a size made for a larger screen, or for a smaller scale, would
/// put its title bar or its buttons beyond a small one.
class CVxScreenKeeper : public QObject {
public:
    explicit CVxScreenKeeper(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || static_cast<QShowEvent*>(event)->spontaneous())
            return false;
        watched->removeEventFilter(this);
        auto* dialog = static_cast<QDialog*>(watched);
        LayOutWhatShowingChanged(dialog);
        // The dialog's own show handling comes first: Qt centres it over its parent there, unless it was moved
        // already, and some dialogs rearrange or place themselves. Moved before, it would stay where it was put.
        watched->event(event);
        const bool placedItself = dialog->testAttribute(Qt::WA_Moved);
        ScrollWhatCannotShrink(dialog);
        FitWidgetToScreen(dialog);
        // Shown again, it is centred again as Qt does, unless it places itself.
        dialog->setAttribute(Qt::WA_Moved, placedItself);
        return true;
    }
};

} // namespace

void FitWidgetToScreen(QWidget* window)
{
    const QRect area = window->screen()->availableGeometry().marginsRemoved(GetFrameMargins(window));
    QRect fitted = FitRectToArea(window->geometry(), area);
    // A window that cannot shrink so far keeps its title bar on the screen, and its size.
    fitted.setSize(fitted.size().expandedTo(window->minimumSize()));
    window->setGeometry(fitted);
}

QSize GetRoomOnScreen(const QWidget* window)
{
    return window->screen()->availableGeometry().marginsRemoved(GetFrameMargins(window)).size();
}

void KeepDialogOnScreen(QDialog* dialog)
{
    new CVxScreenKeeper(dialog);
}
