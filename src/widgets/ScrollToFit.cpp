#include "widgets/ScrollToFit.h"

#include "widgets/FitToScreen.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace {

/// Enough for a few rows, however small the screen: a shorter area would only show a slit of the form.
constexpr int kLeastScrolledHeight = 100;

/// A window at a fractional scale can come out a pixel smaller than it was made, which would cost the form a scroll
/// bar.
constexpr int kScaleRounding = 1;

/// Room for the title bar and the frame that the window manager adds.
[[nodiscard]] int GetWindowFrameHeight(const QWidget* dialog)
{
    return 2 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

/// The button box that the layout itself holds, which stays in reach when the rest scrolls.
[[nodiscard]] QDialogButtonBox* FindOwnButtonBox(const QLayout& layout)
{
    for (int index = 0; index < layout.count(); ++index) {
        if (auto* box = qobject_cast<QDialogButtonBox*>(layout.itemAt(index)->widget()))
            return box;
    }
    return nullptr;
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

void ScrollWhatCannotShrink(QDialog* dialog)
{
    QLayout* const form = dialog->layout();
    if (!form || !dialog->screen())
        return;
    form->activate();
    const QSize room = GetRoomOnScreen(dialog);
    const QSize least = dialog->minimumSize().expandedTo(form->totalMinimumSize());
    if (least.width() <= room.width() && least.height() <= room.height())
        return;

    QDialogButtonBox* const buttons = FindOwnButtonBox(*form);
    if (buttons)
        form->removeWidget(buttons);
    // Buttons in a column stay beside the form, and buttons in a row below it.
    const bool column = buttons && buttons->orientation() == Qt::Vertical;
    auto* outer = new QBoxLayout(column ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    outer->setContentsMargins(form->contentsMargins());
    outer->setSpacing(form->spacing());
    form->setContentsMargins(0, 0, 0, 0);

    auto* content = new QWidget;
    content->setLayout(form); // Takes the layout, and the widgets in it, from the dialog.
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    outer->addWidget(area, 1);
    if (buttons)
        outer->addWidget(buttons);
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog->setLayout(outer);
    area->show(); // A layout shows what it gains only once the events run.

    // As large as the whole form with the scroll bars that it needs, as far as the screen has room.
    area->setMinimumSize(content->sizeHint().expandedTo(content->minimumSizeHint()));
    outer->activate();
    const QSize whole = outer->totalMinimumSize();
    area->setMinimumSize(0, 0);
    outer->activate();
    const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted =
        whole + QSize(whole.height() > room.height() ? bar : 0, whole.width() > room.width() ? bar : 0);
    const QSize size = wanted.boundedTo(room).expandedTo(outer->totalMinimumSize());
    if (form->sizeConstraint() == QLayout::SetFixedSize)
        dialog->setFixedSize(size);
    else
        dialog->resize(size);
}
