#pragma once

#include "foundation/system/SystemAppHelper.h"

#include <QPointF>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The application's helper without a window: files and folders are real, the user is scripted, and what would reach
/// the screen is recorded. It is the registered helper for as long as it lives.
class CVxFakeAppHelper : public CVxSystemAppHelper {
public:
    struct Message {
        CVxString Text;
        CVxString Caption;
        EVxMsgBoxFlags Flags;
    };
    struct ModeChange {
        EVxEditingMode Mode;
        bool Started;
        bool Discarded;
    };

    CVxFakeAppHelper();
    ~CVxFakeAppHelper() override;
    Q_DISABLE_COPY_MOVE(CVxFakeAppHelper)

    // What the platform and the user answer.
    bool TouchMode = false;
    bool TabletDevice = false;
    bool TouchGesture = false;
    uint32_t Ticks = 1000;
    std::set<EVxKey> PressedKeys;
    std::optional<QPointF> CursorPos;
    std::deque<EVxAnswer> Answers;          ///< For the next message boxes; `None` once used up.
    std::optional<CVxString> ImageToChoose; ///< Without one the file dialog is cancelled.
    std::function<EVxAnswer(CVxPart&)> OnPartDialog;
    std::function<EVxAnswer(CVxColorPickData&)> OnChooseColor;
    /// Without it every attachment is taken.
    std::function<bool(const CVxAttachment&, const CVxString&, int)> OnAddAttachment;
    std::function<void(CVxGroupColors&)> OnGroupColorsDialog;
    std::function<void(const CVxWallVertex&, double height)> OnControlPointDialog;
    std::function<void(const CVxWall&)> OnWallDialog;
    std::function<void(const CVxWallHole&)> OnFloorOpeningDialog;
    std::function<void(const CVxViewpoint&)> OnViewpointDialog;

    // What was asked for.
    std::vector<Message> Messages;
    std::vector<CVxString> Opened; ///< Addresses and documents.
    std::vector<ModeChange> ModeChanges;
    std::vector<int> ContextMenus; ///< Part indices.
    std::vector<int> PlacedParts;
    CVxString StatusText;
    CVxString ToolTip;
    std::vector<int> LoadProgress; ///< In percent.
    EVxCursor Cursor = EVxCursor::Default;
    EVxCommand CurrentTool = EVxCommand::None;

    /// How often the operation of that name, such as "RepaintPlan", was called.
    int CountCalls(const std::string& operation) const;
    void ForgetCalls() { m_calls.clear(); }

    bool IsTouchMode() override { return TouchMode; }
    bool IsTabletDevice() override { return TabletDevice; }
    bool IsTouchGestureActive() override { return TouchGesture; }
    uint32_t GetTickCount() override { return Ticks; }
    bool IsKeyPressed(EVxKey key) override { return PressedKeys.count(key) > 0; }
    void GetCursorPlanPos(double& x, double& y) override;

    EVxAnswer MessageBox(const CVxString& text, const CVxString& caption, EVxMsgBoxFlags flags,
                         QWidget* parent = nullptr) override;
    void OpenUrl(const CVxString& url) override { Opened.push_back(url); }
    void OpenDocument(const CVxString& path) override { Opened.push_back(path); }
    void OnNewPartPlaced(int partIndex) override { PlacedParts.push_back(partIndex); }
    void ShowContextMenu(int partIndex) override { ContextMenus.push_back(partIndex); }
    void SetCursor(EVxCursor cursor) override { Cursor = cursor; }
    void ShowToolTip(const CVxString& text) override { ToolTip = text; }
    void SetStatusText(const CVxString& text) override { StatusText = text; }
    void SetCurrentTool(EVxCommand tool) override { CurrentTool = tool; }
    void OnEditingModeChanged(EVxEditingMode mode, bool started, bool discarded) override;

    void RepaintPlan(const CVxIntRect*) override { Record(__func__); }
    void OnPlanSizeChanged(bool, bool) override { Record(__func__); }
    void OnDragStarted(const CVxRect&) override { Record(__func__); }
    void RefreshCursor() override { Record(__func__); }
    void RepaintStatusBar() override { Record(__func__); }
    void RefreshObjectListing() override { Record(__func__); }
    void UpdateAllCommands() override { Record(__func__); }
    void UpdateFloorPlanImageCommands() override { Record(__func__); }
    void UpdateUndoButtons() override { Record(__func__); }
    void UpdateFloorControls() override { Record(__func__); }
    void UpdateEditCommands() override { Record(__func__); }
    void UpdateViewToggles() override { Record(__func__); }
    void UpdateObjectToolbar() override { Record(__func__); }
    void LockCommands(bool) override { Record(__func__); }
    void RebuildLayerMenu(bool) override { Record(__func__); }
    void ShowProjectComments() override { Record(__func__); }
    void UpdateRecentFilesMenu() override { Record(__func__); }
    void RefreshLayersPanel() override { Record(__func__); }
    void UpdateWindowTitle() override { Record(__func__); }
    void UpdateAppearancePanel(const CVxString&, const CVxString&) override { Record(__func__); }
    void RefreshLibraryPanel(bool) override { Record(__func__); }
    void ShowLoadProgress(int percent) override { LoadProgress.push_back(percent); }
    void PrepareForMessage() override { Record(__func__); }
    void ShowControlPointMenu(bool, bool) override { Record(__func__); }
    void ShowEditingModeMenu() override { Record(__func__); }
    void ShowInteractionPanel(bool, const CVxString&) override { Record(__func__); }
    void RefreshViewpointList(int) override { Record(__func__); }
    void FillAttachmentList(const CVxProject&) override { Record(__func__); }
    void SelectAttachmentInList(int) override { Record(__func__); }
    void ShowImageCalibrationWindow() override { Record(__func__); }
    bool AddAttachmentToList(const CVxAttachment&, const CVxString&, int) override;

    EVxAnswer ShowPartProperties(bool label, CVxPart& part, bool multiple) override;
    EVxAnswer EditPartProperties(CVxPart& part, bool libraryMode) override;
    void ShowControlPointDialog(const CVxWallVertex& point, double height) override;
    void ShowWallDialog(const CVxWall& wall) override { Run(__func__, OnWallDialog, wall); }
    void ShowFloorOpeningDialog(const CVxWallHole& hole) override { Run(__func__, OnFloorOpeningDialog, hole); }
    void ShowGroupColorsDialog(CVxGroupColors& colors) override { Run(__func__, OnGroupColorsDialog, colors); }
    void ShowViewpointDialog(const CVxViewpoint& viewpoint) override { Run(__func__, OnViewpointDialog, viewpoint); }
    EVxAnswer ShowRoomsDialog(int room) override;
    EVxAnswer ChooseColor(CVxColorPickData& data) override;
    EVxAnswer ChooseImageFile(CVxString& path) override;

private:
    void Record(const char* operation) { ++m_calls[operation]; }

    template <typename Dialog, typename... Arguments>
    void Run(const char* operation, const Dialog& dialog, Arguments&... arguments)
    {
        Record(operation);
        if (dialog)
            dialog(arguments...);
    }

    IVxAppHelperCallback* m_previous;
    std::map<std::string, int> m_calls;
};
