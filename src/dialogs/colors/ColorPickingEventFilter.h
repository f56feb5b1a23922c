#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QKeyEvent;
class QWidget;

/// Takes colours from anywhere on the screen. While it is picking, it holds the mouse and the keyboard for its window.
class CxColorPickingEventFilter : public QObject {
    Q_OBJECT

public:
    /// `window` becomes its owner.
    explicit CxColorPickingEventFilter(QWidget* window);

    void StartColorPicking();

signals:
    void colorPicked(uint32_t color);
    /// By a click, by Return, or because the window was hidden; `cancelled` by Escape.
    void finished(bool cancelled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPointer();
    void UpdateColorPicking(QPoint globalPoint);
    void HandleColorPickingKeyPress(const QKeyEvent& event);
    void ReleaseColorPicking(bool cancelled);

    QWidget* const m_window;
    QTimer m_timer; ///< Not every platform reports moves outside the window.
    QPoint m_lastPoint;
};
