#include "widgets/SegmentedControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyleOption>
#include <QStylePainter>
#include <QToolButton>

#include <algorithm>

namespace {

/// How far a bevel reaches under the neighbouring segment, where it is clipped.
constexpr int kBevelOverlap = 3;

} // namespace

CVxSegmentedControl::CVxSegmentedControl(QWidget* parent) : QWidget(parent)
{
    setLayoutDirection(Qt::LeftToRight);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins({});
}

void CVxSegmentedControl::setSegmentCount(int count)
{
    while (segmentCount() < count) {
        auto* segment = new QToolButton(this);
        segment->setCheckable(true);
        segment->setAutoExclusive(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        segment->setFont(font());
        segment->installEventFilter(this);
        connect(segment, &QToolButton::clicked, this, &CVxSegmentedControl::selectedSegmentChanged);
        layout()->addWidget(segment);
        m_segments.push_back(segment);
    }
    while (segmentCount() > std::max(count, 0)) {
        delete m_segments.back();
        m_segments.pop_back();
    }
}

int CVxSegmentedControl::selectedSegment() const
{
    const auto found = std::find_if(m_segments.begin(), m_segments.end(), std::mem_fn(&QToolButton::isChecked));
    return found == m_segments.end() ? -1 : static_cast<int>(found - m_segments.begin());
}

void CVxSegmentedControl::setSelectedSegment(int index)
{
    if (QToolButton* segment = GetSegmentButton(index))
        segment->setChecked(true);
}

void CVxSegmentedControl::clearSelection()
{
    if (QToolButton* segment = GetSegmentButton(selectedSegment())) {
        segment->setAutoExclusive(false);
        segment->setChecked(false);
        segment->setAutoExclusive(true);
    }
}

void CVxSegmentedControl::setSegmentText(int index, const QString& text)
{
    if (QToolButton* segment = GetSegmentButton(index))
        segment->setText(text);
}

void CVxSegmentedControl::setSegmentToolTip(int index, const QString& text)
{
    if (QToolButton* segment = GetSegmentButton(index))
        segment->setToolTip(text);
}

void CVxSegmentedControl::setSegmentIcon(int index, const QIcon& icon, int width, int height)
{
    if (QToolButton* segment = GetSegmentButton(index)) {
        if (width > 0 && height > 0)
            segment->setIconSize({width, height});
        segment->setIcon(icon);
    }
}

QToolButton* CVxSegmentedControl::GetSegmentButton(int index) const
{
    return index >= 0 && index < segmentCount() ? m_segments[index] : nullptr;
}

bool CVxSegmentedControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || segmentCount() < 2)
        return QWidget::eventFilter(watched, event);
    PaintSegment(static_cast<QToolButton*>(watched));
    return true;
}

void CVxSegmentedControl::PaintSegment(QToolButton* segment) const
{
    const bool first = segment == m_segments.front();
    const bool last = segment == m_segments.back();
    QStylePainter painter(segment);

    QStyleOptionButton button;
    button.initFrom(segment);
    button.state = segment->isDown() || segment->isChecked() ? QStyle::State_Sunken : QStyle::State_Raised;
    button.state.setFlag(QStyle::State_Enabled, segment->isEnabled());
    button.text = segment->text();
    button.icon = segment->icon();
    button.iconSize = segment->iconSize();
    button.rect.adjust(first ? 0 : -kBevelOverlap, 0, last ? 0 : kBevelOverlap, 0);
    painter.drawControl(QStyle::CE_PushButton, button);

    if (!first) {
        painter.setPen(segment->palette().color(QPalette::Mid));
        painter.drawLine(0, 1, 0, segment->height() - 2);
    }
}
