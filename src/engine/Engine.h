#pragma once

#include "engine/render/Display.h"
#include "engine/view/Controls.h"

#include <QElapsedTimer>

class QMediaPlayer;

/// One run of the engine, from `CGE_Open` to `CGE_Close`: a world, the camera in it, and what the program is told.
class CVxEngine {
public:
    CVxEngine(const QSize& size, bool reportsWarnings);
    ~CVxEngine();

    [[nodiscard]] bool AttachToCurrentContext();
    void SetCallback(VxEngineCallback callback) { m_callback = callback; }
    QString DescribeOpenGL() { return m_display ? m_display->Describe() : QString(); }

    [[nodiscard]] bool Load(const QString& path);
    const CVxWorld& World() const { return m_world; }
    void SetLightField(const QString& name, const QString& field, const QVector3D& value);

    void Resize(const QSize& size);
    void Draw();
    [[nodiscard]] bool SaveScreenshot(const QString& path);
    void Update();
    void AdvanceTime(float seconds);

    CVxNavigator& Navigator() { return m_navigator; }
    void GoToViewpoint(int index, bool animated);
    void AddViewpoint(const QString& name);

    void SetVariable(int variable, int value);
    int Variable(int variable) const;

    CVxControls& Controls() { return m_controls; }
    void MovePointer(const QPoint& position);
    void ReleaseButton(const QPoint& position, int button);

    /// Tells the program what has changed in the camera, the navigation type and the cursor since the last time.
    void ReportChanges();

private:
    bool IsOn(EVxEngineVariable variable) const { return m_variables[variable] != 0; }
    CVxFrame Frame() const;
    const CVxClickAction* ActionAt(const QPoint& position) const;
    void PlaySound(const QString& path);
    void Notify(EVxEngineEvent event, int first = 0, int second = 0, const QString& text = {}) const;

    VxEngineCallback m_callback = nullptr;
    CVxWarnings m_warnings;
    CVxWorld m_world;
    CVxNavigator m_navigator{m_world};
    CVxControls m_controls{m_navigator};
    std::unique_ptr<CVxDisplay> m_display;
    std::unique_ptr<QMediaPlayer> m_player;
    std::array<int, kEngineVariableCount> m_variables{};
    QSize m_size;
    QElapsedTimer m_clock;
    bool m_isOverAction = false;

    CVxCamera m_reportedCamera;
    std::optional<EVxEngineNavigation> m_reportedNavigation;
    EVxEngineCursor m_reportedCursor = kEngineCursorArrow;
};
