#pragma once

#include "foundation/text/String.h"

#include <QElapsedTimer>
#include <QGLWidget>
#include <QStringList>
#include <QTimer>

class CVx3dViewer;
class QPinchGesture;

/// Takes the engine's reports (see `EVxEngineEvent`) to the current render widget; 0 while there is none that runs.
int EngineCallback(int code, int first, int second, const char* text);

/// The widget that the engine draws into and takes its input from. There is one engine, so at most one of these may
/// exist; the engine runs from its first scene to its destruction.
class GLWidget : public QGLWidget {
    Q_OBJECT

public:
    GLWidget(const QGLFormat& format, CVx3dViewer* viewer);
    ~GLWidget() override;

    [[nodiscard]] bool IsEngineStarted() const { return m_engineStarted; }
    /// False when the engine cannot start.
    [[nodiscard]] bool LoadScene(const CVxString& path);
    /// While on, the widget draws only when the engine asks for it, and lets its clock rest while nothing changes.
    void SetSaveCpu(bool save);
    /// Sets a resting clock going. Due before anything that may start a movement.
    void Wake();
    void UpdateTouchMode();
    /// After the window system destroyed the window from outside: nothing more is drawn into it, and the engine
    /// closes on a surface of its own, since the graphics driver cannot take the one that is gone.
    void OnWindowLost();

signals:
    /// About once a second, unless the clock rests.
    void FpsUpdated(double framesPerSecond);

protected:
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend int EngineCallback(int code, int first, int second, const char* text);

    bool StartEngine();
    bool OnEngineEvent(int code, int first, int second, const QString& text);
    void StartClock();
    void OnTick();
    /// Asks the window system, before a frame: the graphics driver does not survive one drawn into a window that
    /// was destroyed from outside, and the news of that comes too late.
    bool MayDraw();
    void OnPinch(const QPinchGesture& pinch);

    [[nodiscard]] QSize GetDeviceSize() const { return size() * devicePixelRatioF(); }
    /// The engine counts device pixels from the lower left corner.
    [[nodiscard]] QPoint ToEngine(const QPointF& position) const;
    [[nodiscard]] QPoint FromEngine(const QPoint& position) const;

    CVx3dViewer& m_viewer;
    QTimer m_clock;
    QElapsedTimer m_countingSince;
    int m_frameCount = 0;
    bool m_engineStarted = false;
    bool m_saveCpu = true;
    bool m_redrawNeeded = false;
    bool m_windowLost = false;
    /// Of the scene being loaded, as the engine names them, each once.
    QStringList m_modelsTooLarge;
};
