#include "widgets/ScrollToFit.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

/// Enough for a few rows, however small the screen: a shorter area would only show a slit of the form.
constexpr int kLeastScrolledHeight = 100;

/// Room for the title bar and the frame that the window manager adds.
[[nodiscard]] int GetWindowFrameHeight(const QWidget* dialog)
{
    return 2 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

} // namespace

void ScrollToFitScreen(QDialog* dialog, QWidget* content)
{
    QLayout* layout = dialog->layout();
    if (!layout || !dialog->screen())
        return;
    layout->activate();
    const QRect screen = dialog->screen()->availableGeometry();
    const int excess = dialog->sizeHint().height() - (screen.height() - GetWindowFrameHeight(dialog));
    if (excess <= 0)
        return;

    const QSize contentSize = content->size(); // As laid out, which can be more than its size hint.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    delete layout->replaceWidget(content, area);
    area->setWidget(content);
    area->show(); // A layout shows what it gains only once the events run.
    area->setFixedSize(contentSize.width() + area->verticalScrollBar()->sizeHint().width(),
                       std::max(contentSize.height() - excess, std::min(contentSize.height(), kLeastScrolledHeight)));
    layout->activate();
    // It was placed for its former height, and now fills the free height but for its frame.
    dialog->move(dialog->x(), screen.top() + GetWindowFrameHeight(dialog) / 2);
}

void ScrollFixedSizeDialogToFitScreen(QDialog* dialog, QWidget* content)
{
    if (content->parentWidget() != dialog)
        return;
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ScrollToFitScreen(dialog, content);
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
}
