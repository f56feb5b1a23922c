#pragma once

#include "foundation/system/InputCodes.h"

#include <QAbstractScrollArea>

class CVxMainRenderArea;

/// The central widget. It keeps its scroll bars in step with the offset of its child, the render area, which always
/// covers its viewport, and it takes the keyboard for the plan.
class CVxMainScrollArea : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CVxMainScrollArea(QWidget* parent);

    /// Centres a plan that is smaller than the viewport, and keeps a larger one from leaving it.
    void AdjustScrollOffset();
    /// Shows or hides the bars and sets their ranges and values from the plan's extent and the offset.
    void UpdateScrollBars();
    /// Moves the plan by that many pixels, as far as it can be scrolled.
    void MovePlanBy(QPoint step);
    [[nodiscard]] bool HasScrollBar(Qt::Orientation orientation) const;
    /// The plan with the space around it, in pixels: the bars scroll over it, and the paper covers just it.
    [[nodiscard]] static QSize GetPlanExtent();

signals:
    /// The keys that belong to the library panel.
    void libraryHomeRequested();
    void librarySearchRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// Null until the main window has made it.
    [[nodiscard]] CVxMainRenderArea* GetRenderArea() const;
    void CoverViewport();
    bool HandleViewKey(int qtKey, EVxModifiers modifiers);
    /// Lets a running drag follow a change of the modifiers.
    void RepeatMouseMove(EVxModifiers modifiers);

    bool m_updating = false; ///< The bars are being set up, so their notifications are no scrolling.
    bool m_shiftDown = false;
};
