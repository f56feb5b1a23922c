#include "app/MainScrollArea.h"

#include "app/MainRenderArea.h"
#include "core/AppDoc.h"
#include "foundation/geometry/Numeric.h"

#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

namespace {

constexpr int kSingleStep = 10;
/// Leaves room for the sums of offsets and steps.
constexpr double kLargestExtent = 1e9;

[[nodiscard]] int AdjustOffset(int offset, int extent, int available)
{
    const int spare = available - extent;
    return spare >= 0 ? spare / 2 : std::clamp(offset, spare, 0);
}

/// What the bars leave of `area`. Either bar may take just the room that makes the other one necessary, and each bar
/// pages over what the other leaves, so that the plan's far edge can be scrolled into view.
[[nodiscard]] QSize GetRoomForPlan(QSize extent, QSize area, int barThickness)
{
    const QSize reduced = area - QSize(barThickness, barThickness);
    const bool tooWide = extent.width() > area.width();
    const bool vertical = extent.height() > (tooWide ? reduced : area).height();
    const bool horizontal = extent.width() > (vertical ? reduced : area).width();
    return {(vertical ? reduced : area).width(), (horizontal ? reduced : area).height()};
}

Qt::ScrollBarPolicy SetUpBar(QScrollBar& bar, int offset, int extent, int available)
{
    bar.setRange(0, std::max(0, extent - available));
    bar.setValue(-offset);
    bar.setPageStep(available);
    bar.setSingleStep(kSingleStep);
    return extent > available ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

} // namespace

QSize CVxMainScrollArea::GetPlanExtent()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxViewMargins& margins = doc.View.Margins;
    const auto extent = [&](double size, int before, int after) {
        return ClampToInt(std::clamp(std::trunc(size * doc.View.Zoom) + before + after, 0.0, kLargestExtent));
    };
    return {extent(doc.Project.Width, margins.Left, margins.Right),
            extent(doc.Project.Height, margins.Top, margins.Bottom)};
}

CVxMainScrollArea::CVxMainScrollArea(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setStyleSheet("QAbstractScrollArea { background-image: url(:/icons/BackTileBlue.png); "
                  "background-position: top left; background-repeat: repeat-xy; }");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setLayoutDirection(Qt::LeftToRight); // No language mirrors the plan.
}

void CVxMainScrollArea::AdjustScrollOffset()
{
    CVxMainRenderArea* area = GetRenderArea();
    if (!area)
        return;
    const QSize extent = GetPlanExtent();
    area->ScrollOffset = {AdjustOffset(area->ScrollOffset.x(), extent.width(), viewport()->width()),
                          AdjustOffset(area->ScrollOffset.y(), extent.height(), viewport()->height())};
}

void CVxMainScrollArea::UpdateScrollBars()
{
    const CVxMainRenderArea* area = GetRenderArea();
    if (!area)
        return;
    const QScopedValueRollback updating(m_updating, true);
    const QSize extent = GetPlanExtent();
    const QSize room = GetRoomForPlan(extent, size(), style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QPoint offset = area->ScrollOffset;
    setHorizontalScrollBarPolicy(SetUpBar(*horizontalScrollBar(), offset.x(), extent.width(), room.width()));
    setVerticalScrollBarPolicy(SetUpBar(*verticalScrollBar(), offset.y(), extent.height(), room.height()));
    CoverViewport();
}

void CVxMainScrollArea::MovePlanBy(QPoint step)
{
    CVxMainRenderArea* area = GetRenderArea();
    const QPoint allowed(HasScrollBar(Qt::Horizontal) ? step.x() : 0, HasScrollBar(Qt::Vertical) ? step.y() : 0);
    if (!area || allowed.isNull())
        return;
    area->ScrollOffset += allowed;
    AdjustScrollOffset();
    UpdateScrollBars();
    area->update();
}

bool CVxMainScrollArea::HasScrollBar(Qt::Orientation orientation) const
{
    return (orientation == Qt::Horizontal ? horizontalScrollBarPolicy() : verticalScrollBarPolicy()) ==
           Qt::ScrollBarAlwaysOn;
}

void CVxMainScrollArea::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_updating)
        return;
    UpdateScrollBars();
    AdjustScrollOffset();
}

bool CVxMainScrollArea::viewportEvent(QEvent* event)
{
    // The viewport moves without a resize when the layout direction takes the vertical bar to the other side.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        CoverViewport();
    return QAbstractScrollArea::viewportEvent(event);
}

void CVxMainScrollArea::scrollContentsBy(int dx, int dy)
{
    CVxMainRenderArea* area = GetRenderArea();
    if (m_updating || !area)
        return;
    area->ScrollOffset += QPoint(dx, dy);
    area->update();
}

CVxMainRenderArea* CVxMainScrollArea::GetRenderArea() const
{
    return findChild<CVxMainRenderArea*>(QString(), Qt::FindDirectChildrenOnly);
}

void CVxMainScrollArea::CoverViewport()
{
    if (CVxMainRenderArea* area = GetRenderArea())
        area->setGeometry(viewport()->geometry());
}
