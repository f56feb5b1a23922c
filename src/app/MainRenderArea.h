#pragma once

#include "foundation/system/InputCodes.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class CVxMainScrollArea;
class CVxPlanBands;
class CVxTextLayoutCache;
class CVxPanPinchGesture;
class QGestureEvent;
class QMenu;

/// The widget that the plan is painted on, and through which mouse, touch and drops reach the document. It never
/// moves: scrolling changes its offset.
class CVxMainRenderArea : public QWidget {
    Q_OBJECT

public:
    explicit CVxMainRenderArea(CVxMainScrollArea* parent);
    ~CVxMainRenderArea() override;

    /// Takes the gestures that suit the touch mode or the desktop.
    void GrabGestures();
    /// A touch pan holds the document's left button.
    [[nodiscard]] bool IsTouchActive() const { return m_touchActive; }
    /// As of the last mouse event or pan that this widget received.
    [[nodiscard]] bool IsLeftButtonDown() const { return m_leftButtonDown || m_touchActive; }
    /// Where the mouse is now, in canvas pixels.
    [[nodiscard]] QPoint GetCursorCanvasPos() const;
    /// What is visible of the plan, without handles and without the empty space around a centred one.
    [[nodiscard]] QImage RenderViewToImage() const;
    [[nodiscard]] QSize GetViewImageSize() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    QPoint ScrollOffset;       ///< Where the canvas begins in the widget.
    bool PaintEnabled = false; ///< Cleared while a project is being replaced.
    EVxCursor CursorKind = EVxCursor::Default;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    [[nodiscard]] QPoint ToCanvas(const QPointF& position) const { return position.toPoint() - ScrollOffset; }
    /// Notes the state of the buttons. False in touch mode, where the gestures speak to the document.
    bool TrackMouse(const QMouseEvent& event);
    void EndMouseGrab();
    void StartAutoScroll();
    void OnMouseScrollerTimer();
    void ProcessDoubleClick(QPoint position);
    void PaintBackdrop(QPainter& painter, const QRect& rect) const;

    // MainRenderAreaGestures.cpp
    bool OnGesture(const QGestureEvent& event);
    void OnTap(const QPointF& position);
    void OnPan(const CVxPanPinchGesture& pan);
    void OnLongPress(QPoint screenPosition);

    CVxMainScrollArea& m_scrollArea;
    const Qt::GestureType m_panPinchType;
    QTimer m_autoScrollTimer;
    QMenu* m_longPressMenu = nullptr;
    QPointF m_panPoint; ///< In the widget. It lags behind the fingers when several of them move it finely.
    bool m_touchActive = false;
    bool m_tapPending = false; ///< The finger that is down has not made another gesture.
    bool m_leftButtonDown = false;
    /// Each paint draws the captions of the last one again.
    std::shared_ptr<CVxTextLayoutCache> m_texts;
    /// A whole floor takes longer than a frame to paint on one core.
    std::unique_ptr<CVxPlanBands> m_bands;
};
