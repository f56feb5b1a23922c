#include "widgets/ScrollToFit.h"

#include "widgets/FitToScreen.h"

#include <QAbstractScrollArea>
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

/// Whether the widget lies in an area that scrolls, below the dialog.
[[nodiscard]] bool IsInScrollArea(const QWidget* widget, const QDialog* dialog)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != dialog; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

/// A text or a list scrolls by itself: the least size that its dialog gave it is a wish that a small screen cannot
/// grant, and it gives up what the dialog lacks rather than have the whole form scroll around it.
void ShrinkWhatScrollsItself(QDialog* dialog, const QSize& room)
{
    QLayout* const form = dialog->layout();
    QSize excess = (dialog->minimumSize().expandedTo(form->totalMinimumSize()) - room).expandedTo({0, 0});
    for (QAbstractScrollArea* area : dialog->findChildren<QAbstractScrollArea*>()) {
        if (excess.isNull())
            break;
        const bool fixed = area->minimumSize() == area->maximumSize(); // Such as an area that a dialog made to fit.
        if (area->window() != dialog || !area->isVisibleTo(dialog) || fixed || IsInScrollArea(area, dialog))
            continue;
        const QSize wished = area->minimumSize();
        const QSize least = area->minimumSizeHint().expandedTo({0, 0});
        // Only a least width or height that was set, which is more than the area needs for itself.
        const QSize granted(
            wished.width() > least.width() ? std::max(least.width(), wished.width() - excess.width()) : wished.width(),
            wished.height() > least.height() ? std::max(least.height(), wished.height() - excess.height())
                                             : wished.height());
        if (granted == wished)
            continue;
        area->setMinimumSize(granted);
        excess -= wished - granted;
    }
    form->activate();
}

/// Takes the pixels from the layout's margins across that direction, if they are no more than half of them.
[[nodiscard]] bool ShaveMargins(QLayout& layout, Qt::Orientation across, int pixels)
{
    const QMargins margins = layout.contentsMargins();
    const bool horizontal = across == Qt::Horizontal;
    const int spare = (horizontal ? margins.left() + margins.right() : margins.top() + margins.bottom()) / 2;
    if (pixels > spare)
        return false;
    const int first = pixels / 2;
    layout.setContentsMargins(
        margins - (horizontal ? QMargins(first, 0, pixels - first, 0) : QMargins(0, first, 0, pixels - first)));
    return true;
}

/// A dialog of fixed size takes its layout's size hint. Beyond the room by no more than a scroll bar's breadth, it
/// would gain nothing from scrolling, which would hide as much as the bar covers: its layout gives up those pixels
/// instead, where its lists, fields and spaces can shrink so far, and then its margins, down to half.
[[nodiscard]] bool GiveUpAFewPixels(QDialog* dialog, const QSize& room)
{
    QLayout* const form = dialog->layout();
    if (form->sizeConstraint() != QLayout::SetFixedSize)
        return false;
    const int bar = GetScrollBarBreadth();
    const QSize hint = form->totalSizeHint();
    const QSize beyond = (hint - room).expandedTo({0, 0});
    if (beyond.width() > bar || beyond.height() > bar)
        return false;
    const QSize fromMargins = (beyond - (hint - form->totalMinimumSize())).expandedTo({0, 0});
    const QMargins margins = form->contentsMargins();
    if (!ShaveMargins(*form, Qt::Horizontal, fromMargins.width()) ||
        !ShaveMargins(*form, Qt::Vertical, fromMargins.height())) {
        form->setContentsMargins(margins);
        return false;
    }
    // Fixed from now on to the size that fits, which the layout would otherwise fix to its hint again.
    form->setSizeConstraint(QLayout::SetNoConstraint);
    dialog->setFixedSize(hint.boundedTo(room));
    return true;
}

} // namespace

int GetScrollBarBreadth()
{
    return QScrollBar(Qt::Vertical).sizeHint().width();
}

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
    area->setFixedSize(contentSize.width() + GetScrollBarBreadth(),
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
    ShrinkWhatScrollsItself(dialog, room);
    const QSize least = dialog->minimumSize().expandedTo(form->totalMinimumSize());
    if (least.width() <= room.width() && least.height() <= room.height())
        return;
    if (GiveUpAFewPixels(dialog, room))
        return;

    // A size that the dialog chose for itself, beyond what its form needs, it keeps as far as the screen has room.
    const QSize chosen = dialog->size();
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

    // As large as the whole form with the scroll bars that it needs, or as the dialog was, as far as the screen has
    // room.
    area->setMinimumSize(content->sizeHint().expandedTo(content->minimumSizeHint()));
    outer->activate();
    QSize whole = outer->totalMinimumSize();
    area->setMinimumSize(0, 0);
    // The breadth of each bar as the area lays it out.
    const QSize bars(area->verticalScrollBar()->sizeHint().width(), area->horizontalScrollBar()->sizeHint().height());
    // A bar beside the form takes width, and one below it height. A form that a bar leaves a few pixels too large the
    // other way gives them up from its margins, rather than scroll for them.
    const bool tall = whole.height() > room.height();
    if (const int tooWide = whole.width() + (tall ? bars.width() : 0) - room.width();
        tooWide > 0 && ShaveMargins(*outer, Qt::Horizontal, tooWide))
        whole.rwidth() -= tooWide;
    const bool wide = whole.width() + (tall ? bars.width() : 0) > room.width();
    if (const int tooTall = whole.height() + (wide ? bars.height() : 0) - room.height();
        !tall && tooTall > 0 && ShaveMargins(*outer, Qt::Vertical, tooTall))
        whole.rheight() -= tooTall;
    outer->activate();
    const bool tallToo = whole.height() + (wide ? bars.height() : 0) > room.height();
    const QSize wanted = whole + QSize(tallToo ? bars.width() : 0, wide ? bars.height() : 0);
    const QSize size = wanted.expandedTo(chosen).boundedTo(room).expandedTo(outer->totalMinimumSize());
    if (form->sizeConstraint() == QLayout::SetFixedSize)
        dialog->setFixedSize(size);
    else
        dialog->resize(size);
}
