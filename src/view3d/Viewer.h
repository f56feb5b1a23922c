#pragma once

#include "view3d/SavedView.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class CVxGlobalShadow;
class CVxLostWindowWatch;
class CVxTextWindow;
class CVxTimeAndPosDlg;
class GLWidget;
class IVxViewpointRun;
class QMenu;

namespace Ui {
class CVx3dViewer;
}

/// The window in which the user explores the project in 3D. It deletes itself when it is closed.
class CVx3dViewer : public QWidget {
    Q_OBJECT

public:
    // The window and its scene (Viewer.cpp)

    explicit CVx3dViewer(QWidget* parent = nullptr);
    ~CVx3dViewer() override;

    /// Ends a tour or a recording. When the engine cannot start, the window closes with a message.
    void OpenScene(const CVxString& path, bool keepView);
    void ApplyLanguage();
    void SaveSettings() const;
    void UpdateTouchMode();

    // For the render widget

    void OnSceneLoaded();
    void ApplyShadowAndOcclusion();
    void UpdateNavigationButtons();
    void AddLogText(const QString& text);
    /// Tells them once the window stands, and again only when a later scene leaves out others.
    void OnModelsLeftOut(const QStringList& models);
    /// False for a key that is the engine's.
    bool HandleKey(int key);

    // Viewpoints, tours and pictures (ViewerViewpoints.cpp)

    [[nodiscard]] int GetViewpointCount() const { return m_viewpointCount; }
    /// The one last moved to.
    [[nodiscard]] int GetCurrentViewpoint() const { return m_currentViewpoint; }
    /// An index beyond either end wraps around to the other.
    void MoveToViewpoint(int index, bool animated);
    /// In the format of the file's extension. A failure leaves the file as it was.
    [[nodiscard]] bool SaveScreenshot(const CVxString& path) const;
    /// A tour or a recording is under way.
    [[nodiscard]] bool IsBusy() const { return m_run != nullptr; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void SetUpButtons();
    void RestoreSettings();
    void CreateRenderWidget();
    void ReleaseRenderWidget(bool keepFrame);
    void OnWindowLost();
    void LoadScene();
    void ShowWaitPicture(bool show);
    void CaptureFrozenFrame();
    void OnFpsCalculated(double framesPerSecond);
    void BtnReloadClick();
    void BtnHelpClick();

    // The gear menu (ViewerSettings.cpp)

    void SetUpGearMenu();
    /// The switches in the order in which the options keep them.
    [[nodiscard]] std::vector<QAction*> GetStoredSwitches() const;
    CVxTextWindow& CreateLogWindow();
    void MenuAntiAliasingClick();
    void MenuWalkingEffectClick();
    void MenuMouseLookClick();
    void MenuSaveCPUClick();
    void MenuOpenGLInfoClick();
    void MenuSunShadowPosClick();
    void OnSunShadowTimeOrPosChanged(CVxGlobalShadow* settings);

    void SetNavigationType(int type);
    void MoveToOverview();
    void FillViewpointMenu();
    QAction* MakeViewpointAction(int index, const QString& name);
    void StartRun(std::unique_ptr<IVxViewpointRun> run);
    /// False when there was none to stop.
    bool StopRun();
    void BtnViewpointsClick();
    void BtnViewPlayClick();
    void BtnSnapshotClick();
    void BtnVideoClick();
    void MenuAddViewpointClick();

    const std::unique_ptr<Ui::CVx3dViewer> m_ui;
    QMenu* const m_viewpointMenu;
    QMenu* const m_gearMenu;
    GLWidget* m_renderWidget = nullptr;
    QPointer<CVxTextWindow> m_logWindow;
    QPointer<CVxTimeAndPosDlg> m_sunDialog;
    QStringList m_modelsToldLeftOut;

    CVxString m_scenePath;
    bool m_sceneHasShadows = false;
    bool m_showFrameRate = false;
    int m_currentViewpoint = 0;
    int m_viewpointCount = 0;
    CVx3dSavedView m_viewBeforeExamine;
    CVx3dSavedView m_viewBeforeReload;

    std::unique_ptr<IVxViewpointRun> m_run;
    QTimer m_runTimer;
    std::unique_ptr<CVxLostWindowWatch> m_lostWindowWatch;
};
