#include "app/MainWindow.h"

#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/ViewGeometry.h"
#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "widgets/ScreenScale.h"

#include <QScreen>
#include <QStyle>

namespace {

constexpr double kMaxSelectionZoom = 10000;
/// Best Fit leaves this much round the plan in a window that cannot grow.
constexpr int kFixedWindowBorder = 24;
constexpr int kToolbarBorder = 16;

[[nodiscard]] int GetScrollBarExtent(const QWidget& widget)
{
    return widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

/// The viewport as it would be without scroll bars.
[[nodiscard]] QSize GetFullViewSize(const QAbstractScrollArea& area)
{
    return area.contentsRect().size();
}

} // namespace

void CVxMainWindow::SetZoom(double scale)
{
    if (std::isfinite(scale) && scale > 0)
        m_doc.View.Zoom = scale;
    m_doc.UpdateZoomScale();
}

void CVxMainWindow::UpdateScrollPosition()
{
    // The bars decide the viewport's size, which decides the offset, which the bars then show.
    m_scrollArea->UpdateScrollBars();
    m_scrollArea->AdjustScrollOffset();
    m_scrollArea->UpdateScrollBars();
}

void CVxMainWindow::KeepPlanInPlace()
{
    // At the same zoom only the space around the plan moves its points on the canvas; the offset takes that back.
    // It is left out of range rather than centred or clamped, which would move them too; the next scroll or zoom
    // brings it back.
    const CVxViewMargins before = m_doc.View.Margins;
    m_doc.UpdateZoomScale();
    const CVxViewMargins& after = m_doc.View.Margins;
    m_renderArea->ScrollOffset += QPoint(before.Left - after.Left, before.Top - after.Top);
    m_scrollArea->UpdateScrollBars();
    GetAppHelper().RepaintStatusBar();
    GetAppHelper().RepaintPlan();
}

bool CVxMainWindow::ShowsWholePlan() const
{
    return !m_scrollArea->HasScrollBar(Qt::Horizontal) && !m_scrollArea->HasScrollBar(Qt::Vertical);
}

void CVxMainWindow::ShowNewZoom()
{
    UpdateScrollPosition();
    if (m_doc.ActiveEditor)
        m_doc.ActiveEditor->UpdateHandles();
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RepaintStatusBar();
    helper.RepaintPlan();
    if (CVxOptions::GetInstance()->Autosize)
        FitWindowToPlan();
    helper.RefreshCursor();
}

void CVxMainWindow::BestFit()
{
    const CVxProject& project = m_doc.Project;
    const QSizeF total(std::trunc(project.GetTotalWidth()), std::trunc(project.GetTotalHeight()));
    if (total.isEmpty())
        return GetAppHelper().RepaintPlan(); // A newly opened project waits for it.

    QSize view = GetFullViewSize(*m_scrollArea);
    if (IsSnappedToHalfScreen() || isMaximized())
        view -= QSize(1, 1) * static_cast<int>(kFixedWindowBorder * GetDpiScaleFactor());
    else if (CVxOptions::GetInstance()->Autosize && windowState() == Qt::WindowNoState)
        view += screen()->availableSize() - frameSize();

    const double naturalZoom = project.BaseZoom * devicePixelRatio() * GetDpiScaleFactor();
    SetZoom(GetBestFitZoom(total, view, m_doc.View.Zoom, naturalZoom));
    ShowNewZoom();
}

void CVxMainWindow::ZoomTo(double scale, bool atCursor)
{
    if (m_doc.Gesture.Mode == EVxMouseMode::Panning)
        m_doc.Gesture.Mode = EVxMouseMode::None;

    const QSize view = m_scrollArea->viewport()->size();
    const QPoint cursor = m_renderArea->mapFromGlobal(QCursor::pos());
    const bool keepCursor = atCursor && QRect(QPoint(), view + QSize(1, 1)).contains(cursor);
    const QPoint fixed = keepCursor ? cursor : QPoint(view.width() / 2, view.height() / 2);

    const double oldZoom = m_doc.View.Zoom;
    SetZoom(ClampZoom(scale, m_doc.Project.BaseZoom));
    const QPointF distance = QPointF(fixed - m_renderArea->ScrollOffset) * m_doc.View.Zoom / oldZoom;
    m_renderArea->ScrollOffset = {ClampToInt(fixed.x() - std::trunc(distance.x())),
                                  ClampToInt(fixed.y() - std::trunc(distance.y()))};
    ShowNewZoom();
}

void CVxMainWindow::ZoomIn()
{
    if (const auto step = GetNextZoomStep(m_doc.View.Zoom, m_doc.Project.BaseZoom))
        ZoomTo(*step, true);
}

void CVxMainWindow::ZoomOut()
{
    if (const auto step = GetPreviousZoomStep(m_doc.View.Zoom, m_doc.Project.BaseZoom))
        ZoomTo(*step, true);
}

void CVxMainWindow::ZoomToSelection()
{
    CVxRect area = m_doc.GetSelectionBounds();
    if (area.IsEmpty())
        return;
    area.Inflate(area.Width() / 4, area.Height() / 4);
    const QWidget& viewport = *m_scrollArea->viewport();
    SetZoom(std::min({viewport.width() / area.Width(), viewport.height() / area.Height(), kMaxSelectionZoom}));
    ShowNewZoom();

    const CVxPoint centre = m_doc.View.PlanToCanvas(area.Center());
    const QPoint middle(viewport.width() / 2, viewport.height() / 2); // A whole pixel.
    m_renderArea->ScrollOffset = {ClampToInt(middle.x() - centre.x), ClampToInt(middle.y() - centre.y)};
    UpdateScrollPosition();
    GetAppHelper().RepaintPlan();
    GetAppHelper().RefreshCursor();
}

bool CVxMainWindow::IsSnappedToHalfScreen() const
{
    return FillsHalfOf(frameGeometry(), screen()->availableGeometry());
}

void CVxMainWindow::FitWindowToPlan()
{
    if (isMaximized() || isFullScreen() || IsSnappedToHalfScreen())
        return m_scrollArea->AdjustScrollOffset();
    if (isMinimized())
        return;

    // Anything beyond the screen is as good as any other, and must not overflow.
    const QRect available = screen()->availableGeometry();
    const auto extent = [this](double length, int margin1, int margin2) {
        return ClampToInt(std::min(std::trunc(m_doc.View.Zoom * length) + margin1 + margin2, double(QWIDGETSIZE_MAX)));
    };
    const CVxViewMargins& margins = m_doc.View.Margins;
    const QSize plan(extent(m_doc.Project.Width, margins.Left, margins.Right),
                     extent(m_doc.Project.Height, margins.Top, margins.Bottom));
    const QSize wanted = (plan + frameSize() - GetFullViewSize(*m_scrollArea))
                             .expandedTo({m_toolbar->sizeHint().width() + kToolbarBorder, 0});

    const QSize decoration = frameSize() - size();
    const QRect frame =
        FitFrame(frameGeometry(), wanted, minimumSize() + decoration, available, GetScrollBarExtent(*this));
    move(frame.topLeft());
    resize(frame.size() - decoration);
}

void CVxMainWindow::SaveViewState()
{
    m_savedView = {windowState(), frameGeometry(), m_renderArea->ScrollOffset, m_doc.View.Zoom};
}

void CVxMainWindow::RestoreViewState()
{
    const ViewState saved = std::exchange(m_savedView, {});
    SetZoom(saved.Zoom);
    if (saved.Frame.isNull() || saved.WindowState != windowState())
        return GetAppHelper().OnPlanSizeChanged(false, true);

    if (windowState() == Qt::WindowNoState) {
        move(saved.Frame.topLeft());
        resize(saved.Frame.size() - (frameSize() - size()));
    }
    m_renderArea->ScrollOffset = saved.ScrollOffset;
    UpdateScrollPosition();
    GetAppHelper().RepaintStatusBar();
    GetAppHelper().RefreshCursor();
}
