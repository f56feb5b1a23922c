#pragma once

#include "foundation/system/SystemAppHelper.h"

#include <QElapsedTimer>

#include <memory>
#include <vector>

class QProgressDialog;

class CVxMainWindow;

/// The app helper of the running program: it adds the main window, its panels and the dialogs to the system services.
/// It is the registered helper for as long as it lives.
class CVxAppHelperQt : public CVxSystemAppHelper {
public:
    explicit CVxAppHelperQt(CVxMainWindow& window);
    ~CVxAppHelperQt() override;
    Q_DISABLE_COPY_MOVE(CVxAppHelperQt)

    // Screen, messages and input (AppHelperQt.cpp)

    bool IsTouchMode() override;
    int GetScreenDpi() override { return m_screenDpi; }
    bool IsTouchGestureActive() override;
    EVxAnswer MessageBox(const CVxString& text, const CVxString& caption, EVxMsgBoxFlags flags,
                         QWidget* parent = nullptr) override;
    void OpenUrl(const CVxString& url) override;
    void OpenDocument(const CVxString& path) override;
    bool IsKeyPressed(EVxKey key) override;
    void GetCursorPlanPos(double& x, double& y) override;
    void SetCursor(EVxCursor cursor) override;
    void RefreshCursor() override;
    void ShowLoadProgress(int percent) override;
    /// Shows, one after the other over the main window, the messages that waited for it to stand; from then on every
    /// message is shown when it is told.
    void ShowHeldMessages();

    // Plan view, menus and panels (AppHelperQtWindow.cpp)

    void RepaintPlan(const CVxIntRect* area = nullptr) override;
    void OnPlanSizeChanged(bool fitToView, bool resizeWindow) override;
    void OnPlanEdited(bool resized) override;
    bool IsScrollBarVisible(bool horizontal) override;
    void ShowToolTip(const CVxString& text) override;
    void SetStatusText(const CVxString& text) override;
    void RepaintStatusBar() override;
    void UpdateWindowTitle() override;
    void ShowContextMenu(int partIndex) override;
    void ShowEditingModeMenu() override;
    void ShowControlPointMenu(bool onVertex, bool edgeIsCurved) override;
    void OnNewPartPlaced(int partIndex) override;
    void UpdateRecentFilesMenu() override;
    void RebuildLayerMenu(bool refreshLayersPanelFirst) override;
    void RefreshObjectListing() override;
    void RefreshLayersPanel() override;
    void ShowProjectComments() override;
    void RefreshLibraryPanel(bool full) override;
    void ShowInteractionPanel(bool show, const CVxString& hint) override;
    void OnEditingModeChanged(EVxEditingMode mode, bool started, bool discarded) override;
    EVxAnswer ChooseImageFile(CVxString& path) override;

    // The states of the commands (AppHelperQtCommands.cpp)

    void UpdateAllCommands() override;
    void UpdateUndoButtons() override;
    void UpdateEditCommands() override;
    void UpdateViewToggles() override;
    void UpdateFloorControls() override;
    void UpdateFloorPlanImageCommands() override;
    void UpdateObjectToolbar() override;
    void LockCommands(bool lock) override;
    void SetCurrentTool(EVxCommand tool) override;

    // Walls and rooms (launchers/WallDialogs.cpp)

    void ShowControlPointDialog(const CVxWallVertex& point, double height) override;
    void ShowWallDialog(const CVxWall& wall) override;
    void ShowFloorOpeningDialog(const CVxWallHole& hole) override;
    EVxAnswer ShowRoomsDialog(int room) override;

    // Object properties (launchers/ObjectDialogs.cpp)
    EVxAnswer ShowPartProperties(bool label, CVxPart& part, bool multiple) override;
    EVxAnswer EditPartProperties(CVxPart& part, bool libraryMode) override;

    // Attachments (panels/AttachmentsPanel.cpp)

    void FillAttachmentList(const CVxProject& project) override;
    bool AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number) override;
    void SelectAttachmentInList(int number) override;

    // Colours (launchers/ColorDialogs.cpp)

    EVxAnswer ChooseColor(CVxColorPickData& data) override;
    void ShowGroupColorsDialog(CVxGroupColors& colors) override;

    // The library panel (panels/LibraryPanel.cpp)

    void UpdateAppearancePanel(const CVxString& caption, const CVxString& title) override;

    // Viewpoints (launchers/View3D.cpp)

    void RefreshViewpointList(int row) override;
    void ShowViewpointDialog(const CVxViewpoint& viewpoint) override;

    // The background picture (launchers/ImageCalibration.cpp)

    void ShowImageCalibrationWindow() override;

private:
    struct HeldMessage {
        CVxString Text;
        CVxString Caption;
        EVxMsgBoxFlags Flags;
    };

    CVxMainWindow& m_window;
    /// A message that asks nothing waits until the main window stands: shown before it, it would close with the splash
    /// picture or lie under the window that comes up over it. A question is asked at once, as its answer is needed.
    bool m_holdingMessages = true;
    std::vector<HeldMessage> m_heldMessages;
    const int m_screenDpi;                           ///< Read once, because other threads ask for it too.
    QElapsedTimer m_loadTime;                        ///< Since the opening began.
    std::unique_ptr<QProgressDialog> m_loadProgress; ///< Only for an opening that takes a while.
};
