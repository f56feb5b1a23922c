#include "app/MainRenderArea.h"

#include "app/InputMapping.h"
#include "app/MainScrollArea.h"
#include "app/MainWindow.h"
#include "app/touch/PanPinchGesture.h"
#include "core/AppDoc.h"
#include "core/PlanBands.h"
#include "core/ScrollAnchor.h"
#include "editors/AttachmentEditor.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/system/Options.h"

#include <QApplication>
#include <QGestureEvent>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr QSize kSizeHint(300, 300);
constexpr int kDoubleClickDelayMs = 100;
constexpr int kAutoScrollIntervalMs = 50;
/// The cursor's distance from the anchor that scrolls one pixel per tick.
constexpr int kAutoScrollDistance = 10;

constexpr uint32_t kShadowColor = 0xE6D7D2;
constexpr uint8_t kShadowAlpha = 110;
constexpr int kShadowWidth = 8;
constexpr int kShadowRadius = 7;
constexpr uint32_t kPaperColor = 0xD4D4D4;

std::unique_ptr<CVxDC> CreatePlanDC(QPainter& painter, std::shared_ptr<CVxTextLayoutCache> texts = {})
{
    return CreatePainterDC(&painter, CVxOptions::GetInstance()->AntiAliasing, EVxColorMode::Unchanged,
                           std::move(texts));
}

/// Where the paper lies in the widget: on the pixels that the bars scroll over, so that scrolled to a side, the frame
/// on that side shows. Edges far outside the widget are drawn just outside it, where no zoom can make them overflow.
QRect PlacePaper(QPoint offset, QSize widgetSize)
{
    constexpr double outside = 4 * kShadowWidth;
    const auto edge = [&](double position, int size) {
        return ClampToInt(std::clamp(position, -outside, size + outside));
    };
    const QSize extent = CVxMainScrollArea::GetPlanExtent();
    const int left = edge(offset.x(), widgetSize.width());
    const int top = edge(offset.y(), widgetSize.height());
    const int right = edge(double(offset.x()) + extent.width(), widgetSize.width());
    const int bottom = edge(double(offset.y()) + extent.height(), widgetSize.height());
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

/// The paper hides its shadow and the backdrop when it fills the widget, as it does when zoomed in.
[[nodiscard]] bool PaperFills(const QRect& paper, QSize widgetSize)
{
    return paper.contains(QRect(QPoint(0, 0), widgetSize));
}

void DrawPaper(CVxDC& dc, const QRect& paper, QSize widgetSize)
{
    const int left = paper.left();
    const int top = paper.top();
    const int right = paper.right() + 1;
    const int bottom = paper.bottom() + 1;
    if (!PaperFills(paper, widgetSize)) {
        const CVxBrushScope brush(dc, kShadowColor, kShadowAlpha);
        const CVxPenScope pen(dc, kShadowColor);
        dc.RoundRect(left - kShadowWidth, top - kShadowWidth, right + kShadowWidth, bottom + kShadowWidth,
                     kShadowRadius);
    }
    const CVxAntialiasingScope sharp(dc, false);
    const CVxBrushScope brush(dc, kPaperColor);
    const CVxPenScope pen(dc, kColorBlack);
    dc.Rectangle(left, top, right, bottom);
}

/// At some scales and zooms, 1.5 among them, the plan's first row or column of pixels falls on the frame's, so the
/// frame is drawn again over the plan. Where logical pixels are the device's, its sides are filled, pixel for pixel as
/// the pen draws them and at a small part of the pen's cost.
void DrawPaperFrame(const QPainter& painter, CVxDC& dc, const QRect& paper)
{
    // A widget is painted moved to its place in its window.
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::trunc(toDevice.dx()) &&
        toDevice.dy() == std::trunc(toDevice.dy())) {
        const auto side = [](const QRect& rect) {
            return CVxIntRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
        };
        const QRect rows(paper.left(), 0, paper.width(), 1);
        const QRect columns(0, paper.top(), 1, paper.height());
        for (const QRect& rect : {rows.translated(0, paper.top()), rows.translated(0, paper.bottom()),
                                  columns.translated(paper.left(), 0), columns.translated(paper.right(), 0)})
            dc.FillSolidRect(side(rect), kColorBlack);
        return;
    }
    const CVxAntialiasingScope sharp(dc, false);
    const CVxBrushScope noBrush(dc, EVxBrushStyle::None);
    const CVxPenScope pen(dc, kColorBlack);
    dc.Rectangle(paper.left(), paper.top(), paper.right() + 1, paper.bottom() + 1);
}

[[nodiscard]] CVxIntRect ToClip(const QRect& rect)
{
    return CVxIntRect(rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height());
}

[[nodiscard]] bool IsAutoScrolling()
{
    return CVxAppDoc::GetInstance().Gesture.Mode == EVxMouseMode::Panning;
}

/// On the screen.
[[nodiscard]] QPoint GetAutoScrollAnchor()
{
    const CVxPoint& anchor = CVxAppDoc::GetInstance().Gesture.MouseDown;
    return {ClampToInt(anchor.x), ClampToInt(anchor.y)};
}

[[nodiscard]] bool CanGrab(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

} // namespace

CVxMainRenderArea::CVxMainRenderArea(CVxMainScrollArea* parent)
    : QWidget(parent),
      m_scrollArea(*parent),
      m_panPinchType(QGestureRecognizer::registerRecognizer(new CVxPanPinchGestureRecognizer)),
      m_texts(CreateTextLayoutCache()),
      m_bands(std::make_unique<CVxPlanBands>())
{
    setMouseTracking(true);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &CVxMainRenderArea::OnMouseScrollerTimer);
    GrabGestures();
}

CVxMainRenderArea::~CVxMainRenderArea() = default;

QPoint CVxMainRenderArea::GetCursorCanvasPos() const
{
    return mapFromGlobal(QCursor::pos()) - ScrollOffset;
}

QSize CVxMainRenderArea::GetViewImageSize() const
{
    const QPoint centring(std::max(0, ScrollOffset.x()), std::max(0, ScrollOffset.y()));
    return (size() - 2 * QSize(centring.x(), centring.y())).expandedTo({1, 1});
}

QImage CVxMainRenderArea::RenderViewToImage() const
{
    const QPoint centring(std::max(0, ScrollOffset.x()), std::max(0, ScrollOffset.y()));
    const QPoint offset = ScrollOffset - centring;
    QImage image(GetViewImageSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    QPainter painter(&image);
    doc.PaintPlan(*CreatePlanDC(painter), offset.x(), offset.y(), ToClip(image.rect()), doc.GetViewDrawFlags());
    painter.end();
    return image;
}

QSize CVxMainRenderArea::sizeHint() const
{
    return kSizeHint;
}

bool CVxMainRenderArea::event(QEvent* event)
{
    if (event->type() == QEvent::Gesture && OnGesture(*static_cast<QGestureEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WindowBlocked) { // The modal dialog gets the release.
        EndMouseGrab();
        m_leftButtonDown = false;
    }
    return QWidget::event(event);
}

void CVxMainRenderArea::paintEvent(QPaintEvent* event)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    QPainter painter(this);
    const bool shown = PaintEnabled && doc.Ready;
    const QRect paper = shown ? PlacePaper(ScrollOffset, size()) : QRect();
    if (!shown || !PaperFills(paper, size()))
        PaintBackdrop(painter, event->rect());
    if (!shown)
        return;

    // A picture still being decoded shows once it is ready; the window does not wait for it.
    const CVxPendingPicturesAsNone pendingAsNone;
    const std::unique_ptr<CVxDC> dc = CreatePlanDC(painter, m_texts);
    DrawPaper(*dc, paper, size());
    doc.PaintPlan(*dc, ScrollOffset.x(), ScrollOffset.y(), ToClip(event->rect()),
                  doc.GetViewDrawFlags() | EVxDrawFlag::Handles, m_bands.get());
    DrawPaperFrame(painter, *dc, paper);
    if (IsAutoScrolling()) {
        const QPoint anchor = mapFromGlobal(GetAutoScrollAnchor());
        DrawScrollAnchor(*dc, anchor.x(), anchor.y());
    }
}

void CVxMainRenderArea::PaintBackdrop(QPainter& painter, const QRect& rect) const
{
    // As the scroll area beneath draws its background; painted here, a repaint of the plan leaves the windows
    // beneath alone.
    QStyleOption option;
    option.initFrom(&m_scrollArea);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(-pos());
    m_scrollArea.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &m_scrollArea);
    painter.restore();
}

void CVxMainRenderArea::mousePressEvent(QMouseEvent* event)
{
    if (!TrackMouse(*event))
        return;
    EndMouseGrab(); // The press may open a menu.

    const Qt::MouseButton button = event->button();
    const QPoint point = ToCanvas(event->localPos());
    bool grab = false;
    CVxAppDoc::GetInstance().OnMouseDown(ToMouseButton(button), ToModifiers(event->modifiers()), point.x(), point.y(),
                                         &grab);
    if (IsAutoScrolling())
        StartAutoScroll();
    // A grab locks the whole desktop, and would last for good if a dialog had taken the release meanwhile.
    if (grab && CanGrab(button) && QApplication::mouseButtons().testFlag(button))
        grabMouse();
}

void CVxMainRenderArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!TrackMouse(*event))
        return;
    const QPoint point = ToCanvas(event->localPos());
    CVxAppDoc::GetInstance().OnMouseMove(ToModifiers(event->modifiers()), point.x(), point.y());
}

void CVxMainRenderArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (CanGrab(event->button()))
        EndMouseGrab();
    if (!TrackMouse(*event))
        return;
    const QPoint point = ToCanvas(event->localPos());
    CVxAppDoc::GetInstance().OnMouseUp(ToMouseButton(event->button()), ToModifiers(event->modifiers()), point.x(),
                                       point.y());
}

void CVxMainRenderArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    TrackMouse(*event);
    // Delayed so that the release reaches the document before a dialog opens.
    QTimer::singleShot(kDoubleClickDelayMs, this,
                       [this, point = ToCanvas(event->localPos())] { ProcessDoubleClick(point); });
}

void CVxMainRenderArea::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    const int turn = sideways ? delta.x() : delta.y();
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
        CVxMainWindow& window = *CVxMainWindow::GetInstance();
        turn > 0 ? window.ZoomIn() : window.ZoomOut();
        return;
    }

    const bool horizontal = sideways || event->modifiers().testFlag(Qt::ShiftModifier);
    if (!m_scrollArea.HasScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical))
        return;
    QWheelEvent forBar(event->position(), event->globalPosition(), {}, horizontal ? QPoint(turn, 0) : QPoint(0, turn),
                       event->buttons(), Qt::NoModifier, Qt::NoScrollPhase, event->inverted());
    QCoreApplication::sendEvent(horizontal ? m_scrollArea.horizontalScrollBar() : m_scrollArea.verticalScrollBar(),
                                &forBar);
}

void CVxMainRenderArea::dragEnterEvent(QDragEnterEvent* event)
{
    if (qobject_cast<QListWidget*>(event->source()))
        event->acceptProposedAction();
}

void CVxMainRenderArea::dropEvent(QDropEvent* event)
{
    const auto* list = qobject_cast<QListWidget*>(event->source());
    if (!list)
        return;
    // A move would take the item out of its list.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_scrollArea.setFocus(Qt::OtherFocusReason);

    const QListWidgetItem* item = list->currentItem();
    if (!item)
        return;
    const QPoint point = ToCanvas(event->posF());
    if (list->objectName() == "LibView")
        CVxAppDoc::GetInstance().DropLibraryObject(item->data(Qt::UserRole).toInt(), point.x(), point.y());
    else if (list->objectName() == "AttachmentView")
        CVxAppDoc::GetInstance().GetEditor<CVxAttachmentEditor>().PlaceCurrentAttachmentAt(point.x(), point.y());
}

bool CVxMainRenderArea::TrackMouse(const QMouseEvent& event)
{
    m_leftButtonDown = event.buttons().testFlag(Qt::LeftButton);
    return !GetAppHelper().IsTouchMode();
}

void CVxMainRenderArea::EndMouseGrab()
{
    if (mouseGrabber() == this)
        releaseMouse();
}

void CVxMainRenderArea::StartAutoScroll()
{
    const QPoint cursor = QCursor::pos();
    CVxAppDoc::GetInstance().Gesture.MouseDown = CVxPoint(cursor.x(), cursor.y());
    update();
    GetAppHelper().RefreshCursor();
    m_autoScrollTimer.start(kAutoScrollIntervalMs);
}

void CVxMainRenderArea::OnMouseScrollerTimer()
{
    if (!IsAutoScrolling()) {
        m_autoScrollTimer.stop();
        return;
    }
    const QPoint pull = GetAutoScrollAnchor() - QCursor::pos();
    m_scrollArea.MovePlanBy({pull.x() / kAutoScrollDistance, pull.y() / kAutoScrollDistance});
}

void CVxMainRenderArea::ProcessDoubleClick(QPoint position)
{
    if (GetAppHelper().IsTouchMode())
        CVxMainWindow::GetInstance()->BestFit();
    else
        CVxAppDoc::GetInstance().OnDoubleClick(position.x(), position.y());
}
