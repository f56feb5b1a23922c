#pragma once

#include "foundation/system/InputCodes.h"

#include <QWidget>

class CVxMainScrollArea;

/// The widget that the plan is painted on, and through which mouse, touch and drops reach the document.
class CVxMainRenderArea : public QWidget {
    Q_OBJECT

public:
    explicit CVxMainRenderArea(CVxMainScrollArea* parent);

    /// Takes the gestures that suit the touch mode or the desktop.
    void GrabGestures();
    /// A touch pan holds the document's left button.
    bool IsTouchActive() const { return m_touchActive; }
    /// As of the last mouse event that this widget received.
    bool IsLeftButtonDown() const { return m_leftButtonDown; }

    QPoint ScrollOffset;       ///< Where the canvas begins in the widget.
    bool PaintEnabled = false; ///< Cleared while a project is being replaced.
    EVxCursor CursorKind = EVxCursor::Default;

private:
    bool m_touchActive = false;
    bool m_leftButtonDown = false;
};
