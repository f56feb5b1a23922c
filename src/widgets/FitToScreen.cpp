#include "widgets/FitToScreen.h"

#include "foundation/graphics/UiScale.h"
#include "widgets/ScrollToFit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QtEvents>

#include <cmath>

namespace {

/// The grip that some window managers put below a window that can be resized, in device pixels.
constexpr double kResizeGrip = 6;

/// What the window manager puts around the window: as it is once the window is shown, and before that a title bar
/// and a border, and a grip below a window that can be resized, unless the window gets no frame. Placed for a frame
/// that is guessed too small, a window that fills the screen would reach beyond it once framed.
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
    const bool resizable = window->minimumSize() != window->maximumSize();
    const int grip = resizable ? static_cast<int>(std::ceil(kResizeGrip / window->devicePixelRatioF())) : 0;
    return {border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border + grip};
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

/// At a scale such as 1.5 Qt asks the window manager to size the window in steps of two device pixels, counted from
/// the base size, which is none unless set. A window manager that keeps to the steps, as openbox does, takes away the
/// pixel that an odd size needs, and the window comes out a pixel smaller than its contents, cutting the last letter of
/// a caption or the edge of a button, or scrolling for a pixel. Counted from the size that the window is given, the
/// steps reach it.
void CountSizeStepsFromSize(QWidget* window)
{
    if (window->baseSize() != window->size())
        window->setBaseSize(window->size());
}

/// At the dialog's first showing keeps it on its screen: a size made for a larger screen, or for a smaller scale, would
/// put its title bar or its buttons beyond a small one. Then keeps the window manager's steps on its size.
class CVxScreenKeeper : public QObject {
public:
    explicit CVxScreenKeeper(QDialog* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QDialog*>(watched);
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            if (!event->spontaneous() && m_shown.isValid())
                m_fitted = dialog->geometry(); // The program's own move.
            else if (event->spontaneous() && IsAnsweredLate(dialog))
                return AskAgain(dialog);
        }
        if (event->type() == QEvent::Resize)
            CountSizeStepsFromSize(dialog);
        if (m_placed || event->type() != QEvent::Show || static_cast<QShowEvent*>(event)->spontaneous())
            return false;
        m_placed = true;
        LayOutWhatShowingChanged(dialog);
        // The dialog's own show handling comes first: Qt centres it over its parent there, unless it was moved
        // already, and some dialogs rearrange or place themselves. Moved before, it would stay where it was put.
        watched->event(event);
        const bool placedItself = dialog->testAttribute(Qt::WA_Moved);
        ScrollWhatCannotShrink(dialog);
        FitWidgetToScreen(dialog);
        CountSizeStepsFromSize(dialog);
        // Shown again, it is centred again as Qt does, unless it places itself.
        dialog->setAttribute(Qt::WA_Moved, placedItself);
        m_fitted = dialog->geometry();
        m_shown.start();
        return true;
    }

private:
    /// A window manager that answers late can hand the dialog, as it frames it, a size or a place that the dialog had
    /// before it was fitted: openbox under load reports the size that the print dialog's layout had before it gave up
    /// a pixel to the screen, or the place above the screen where Qt first put a window, and the dialog would reach
    /// beyond the screen. Such an answer comes while the dialog is being framed, not once the user may have moved it.
    [[nodiscard]] bool IsAnsweredLate(const QDialog* dialog) const
    {
        constexpr int kFramingMilliseconds = 3000;
        constexpr int kMostReminders = 3;
        if (!m_shown.isValid() || m_shown.hasExpired(kFramingMilliseconds) || m_reminders >= kMostReminders)
            return false;
        // A size beyond the dialog's limits, which the window manager was asked to keep to, is one asked for earlier.
        const QSize size = dialog->size();
        if (size != size.expandedTo(dialog->minimumSize()).boundedTo(dialog->maximumSize()))
            return true;
        const QRect free = dialog->screen()->availableGeometry();
        return !free.contains(dialog->geometry().marginsAdded(GetFrameMargins(dialog)));
    }

    /// Asks for the place and size that the dialog was fitted to again, once the window system's events have run.
    /// False, so that the dialog takes the event as it comes.
    bool AskAgain(QDialog* dialog)
    {
        ++m_reminders;
        // The steps that the window manager keeps to count from the fitted size, not from the one handed back.
        dialog->setBaseSize(m_fitted.size());
        QMetaObject::invokeMethod(
            dialog,
            [this, dialog] {
                if (dialog->geometry() != m_fitted)
                    dialog->setGeometry(m_fitted);
            },
            Qt::QueuedConnection);
        return false;
    }

    bool m_placed = false;
    QRect m_fitted; ///< Where the dialog was put, and how large, once it was shown.
    QElapsedTimer m_shown;
    int m_reminders = 0;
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
