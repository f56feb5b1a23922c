#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/BitmapRef.h"
#include "foundation/system/Command.h"
#include "foundation/system/InputCodes.h"
#include "foundation/system/MsgBox.h"
#include "foundation/text/String.h"

#include <QDirIterator>

#include <cstdint>
#include <cstdio>
#include <memory>

struct CVxAttachment;
class CVxGroupColors;
class CVxPart;
class CVxProject;
struct CVxViewpoint;
class CVxWall;
class CVxWallHole;
class CVxWallVertex;
class QWidget;
struct CVxColorPickData;

enum class EVxEditingMode { Side, Wall, Polygon, PageLayout, Attachments, Annotations, Viewpoints, Terrain };

enum class EVxSystemColor { Window = 5, ButtonFace = 15 };

/// The state of one folder search. It belongs to the caller, so several threads may search at once.
struct CVxFindFileData {
    CVxString name; ///< The current match, without its folder.
    bool isFolder = false;
    CVxString pattern;
    std::unique_ptr<QDirIterator> handle; ///< Null while no listing is open.
};

/// The only road from the document, the model and the editing modes to the screen, the dialogs and the system.
///
/// Every operation has a default body that means "nothing happened", so an implementation overrides only what its
/// platform offers. Positions are view pixels from the plan's origin; paths use "/".
///
/// Thumbnail threads call the operations on files, folders, colour order, touch, resolution, user, date and QR codes,
/// which must therefore keep no shared state. All others are called on the GUI thread only.
class IVxAppHelperCallback {
public:
    virtual ~IVxAppHelperCallback() = default;

    // Platform and input

    [[nodiscard]] virtual bool IsTouchMode() { return false; }
    [[nodiscard]] virtual bool IsTabletDevice() { return false; }
    [[nodiscard]] virtual bool IsSystemTabletMode() { return IsTabletDevice(); }
    [[nodiscard]] virtual int GetScreenDpi() { return 96; }
    /// A modal message. Without a parent it belongs to the active window.
    virtual EVxAnswer MessageBox(const CVxString& text, const CVxString& caption, EVxMsgBoxFlags flags,
                                 QWidget* parent = nullptr);
    /// Opens a web address (a text with "://") or a local file with the desktop's handler.
    virtual void OpenUrl(const CVxString& /*url*/) {}
    /// Opens a file, which may end in an "#anchor", in the program associated with its type.
    virtual void OpenDocument(const CVxString& /*path*/) {}
    /// Milliseconds; only differences mean something.
    [[nodiscard]] virtual uint32_t GetTickCount() { return 0; }
    virtual void Sleep(uint32_t /*milliseconds*/) {}
    /// Leaves both alone when there is no mouse (touch mode), so pass the last known position.
    virtual void GetCursorPlanPos(double& /*x*/, double& /*y*/) {}
    /// Knows Shift, Control and the left mouse button.
    [[nodiscard]] virtual bool IsKeyPressed(EVxKey /*key*/) { return false; }
    [[nodiscard]] virtual bool IsTouchGestureActive() { return false; }
    /// Brings the bytes into the order in which bitmaps store them; true when that moved any.
    virtual bool ToDeviceColorOrder(uint8_t& red, uint8_t& green, uint8_t& blue);
    /// Answers as the window does, so that pictures made before it exists or without it get the same colours.
    [[nodiscard]] virtual bool IsBitmapBgr() { return true; }
    [[nodiscard]] virtual uint32_t GetSystemColor(EVxSystemColor index);

    // Texts and special folders. The folders end in "/Vintora/" and need not exist.

    [[nodiscard]] virtual CVxString CreateGuidText() { return {}; }
    /// The form of a path that the C library can open.
    [[nodiscard]] virtual CVxStringA ToNarrowPath(const CVxString& path);
    [[nodiscard]] virtual CVxString ToWideText(const CVxStringA& text);
    [[nodiscard]] virtual CVxString GetLocalAppDataFolder() { return {}; }
    [[nodiscard]] virtual CVxString GetCommonAppDataFolder() { return GetLocalAppDataFolder(); }
    [[nodiscard]] virtual CVxString GetRoamingAppDataFolder() { return GetLocalAppDataFolder(); }
    [[nodiscard]] virtual CVxString GetDocumentsFolder() { return {}; }
    [[nodiscard]] virtual CVxString GetUserName() { return {}; }
    /// "ddddd" gives today as yyyy-MM-dd, "t" the time as h:mm, any other format nothing.
    [[nodiscard]] virtual CVxString GetDateTimeText(const CVxString& /*format*/) { return {}; }

    // Files

    /// Null on failure; the caller closes the file.
    [[nodiscard]] virtual std::FILE* OpenFile(const CVxString& path, bool write);
    [[nodiscard]] virtual bool FileExists(const CVxString& path);
    [[nodiscard]] virtual bool FolderExists(const CVxString& path);
    /// Creates the folder with all missing parents.
    virtual void CreateFolderPath(const CVxString& /*path*/) {}
    /// Removes an empty folder.
    virtual void RemoveFolder(const CVxString& path);
    /// Replaces an existing target, which survives a failure.
    virtual bool CopyFile(const CVxString& /*source*/, const CVxString& /*target*/) { return false; }
    /// Replaces an existing target, which survives a failure.
    virtual bool MoveFile(const CVxString& source, const CVxString& target);
    virtual bool DeleteFile(const CVxString& path);
    /// The last change in seconds since 1970, or 0 for a missing file.
    [[nodiscard]] virtual int64_t GetFileTime(const CVxString& path);
    /// Starts a search for "folder/title.extension", ignoring case. The title may be or end in "*", the extension may
    /// be "*". "." and ".." are entries like any other.
    virtual bool FindFirstFile(const CVxString& pattern, bool foldersOnly, CVxFindFileData& data);
    virtual bool FindNextFile(bool foldersOnly, CVxFindFileData& data);
    virtual void FindClose(CVxFindFileData& data);

    // Plan view, cursor and status bar

    /// Lets the shell follow up on a new object that still lacks its picture, its points or its text.
    virtual void OnNewPartPlaced(int /*partIndex*/) {}
    /// Repaints `area` and 20 pixels around it, or the whole view, before returning.
    virtual void RepaintPlan(const CVxIntRect* /*area*/ = nullptr) {}
    /// Rebuilds the rooms and adapts the zoom after the plan's size, unit or contents changed.
    virtual void OnPlanSizeChanged(bool /*fitToView*/, bool /*resizeWindow*/) {}
    /// The same after the user's own edit of walls or openings, which may have resized the plan: the zoom stays, and
    /// the plan stays where it is on the screen, unless the whole plan was in view and `resized` made it outgrow the
    /// view, which zooms to fit it.
    virtual void OnPlanEdited(bool /*resized*/) { OnPlanSizeChanged(false, false); }
    virtual void OnDragStarted(const CVxRect& /*screenRect*/) {}
    /// Asks the document anew which cursor applies at the mouse position.
    virtual void RefreshCursor() {}
    virtual void SetCursor(EVxCursor /*cursor*/) {}
    [[nodiscard]] virtual bool IsScrollBarVisible(bool /*horizontal*/) { return false; }
    /// An empty text hides the tool tip.
    virtual void ShowToolTip(const CVxString& /*text*/) {}
    virtual void SetStatusText(const CVxString& /*text*/) {}
    virtual void RepaintStatusBar() {}
    /// The object's menu, or the background's for -1.
    virtual void ShowContextMenu(int /*partIndex*/) {}
    /// Offers to draw the measuring line directly; true spares the caller its repaint.
    virtual bool DrawTrackingLine(const CVxPoint& /*from*/, const CVxPoint& /*to*/) { return false; }
    /// The same offer for the rubber band, made for the old and then for the new rectangle.
    virtual bool DrawTrackingRect(const CVxRect& /*rect*/) { return false; }
    virtual void DrawSnapMarker(int /*x*/, int /*y*/, uint32_t /*color*/) {}
    /// Arms or ends measuring. It changes the document's mouse mode and is therefore defined in `core/`.
    void SetMeasurementMode(bool on);

    // Commands, menus and panels of the main window

    virtual void RefreshObjectListing() {}
    /// The object tool bar, the editing commands and the object listing.
    virtual void UpdateAllCommands() {}
    virtual void UpdateFloorPlanImageCommands() {}
    /// Undo, Redo, Save and the window title.
    virtual void UpdateUndoButtons() {}
    virtual void UpdateFloorControls() {}
    virtual void UpdateEditCommands() {}
    virtual void UpdateViewToggles() {}
    virtual void UpdateObjectToolbar() {}
    /// Disables the tool bar, except for zooming, while a touch interaction runs.
    virtual void LockCommands(bool /*lock*/) {}
    /// Checks one tool and unchecks the others.
    virtual void SetCurrentTool(EVxCommand /*tool*/) {}
    virtual void RebuildLayerMenu(bool /*refreshLayersPanelFirst*/) {}
    virtual void ShowProjectComments() {}
    virtual void UpdateRecentFilesMenu() {}
    virtual void RefreshLayersPanel() {}
    virtual void UpdateWindowTitle() {}
    /// Shows the library panel's appearance part for the document's colour target, or hides it without one.
    virtual void UpdateAppearancePanel(const CVxString& /*caption*/, const CVxString& /*title*/) {}
    virtual void RefreshLibraryPanel(bool /*textsOnly*/) {}
    /// Called just before a message or a modal dialog at start-up and while files are opened.
    virtual void PrepareForMessage() {}
    /// How far the opening of a project has come, in percent; 100 ends it. The window keeps painting meanwhile.
    virtual void ShowLoadProgress(int /*percent*/) {}

    // Editing modes and their panels

    virtual void OnEditingModeChanged(EVxEditingMode /*mode*/, bool /*started*/, bool /*discarded*/) {}
    virtual void ShowControlPointMenu(bool /*onVertex*/, bool /*edgeIsCurved*/) {}
    virtual void ShowEditingModeMenu() {}
    virtual void ShowInteractionPanel(bool /*show*/, const CVxString& /*hint*/) {}
    /// Selects `row` afterwards: -1 for none, below -1 to keep the selection.
    virtual void RefreshViewpointList(int /*row*/) {}
    virtual void FillAttachmentList(const CVxProject& /*project*/) {}
    /// False when the attachment's picture cannot be loaded.
    virtual bool AddAttachmentToList(const CVxAttachment& attachment, const CVxString& caption, int number);
    virtual void SelectAttachmentInList(int /*number*/) {}

    // Dialogs and pictures

    /// Edits a part of the plan; with `multiple` it stands for the whole selection.
    virtual EVxAnswer ShowPartProperties(bool /*label*/, CVxPart& /*part*/, bool /*multiple*/)
    {
        return EVxAnswer::None;
    }
    /// Edits a part that is not on the plan; on `Ok` it holds the changes.
    virtual EVxAnswer EditPartProperties(CVxPart& /*part*/, bool /*libraryMode*/) { return EVxAnswer::None; }
    /// `height` is -9182 when the heights at the point differ and -9181 when no height applies.
    virtual void ShowControlPointDialog(const CVxWallVertex& /*point*/, double /*height*/) {}
    virtual void ShowWallDialog(const CVxWall& /*wall*/) {}
    virtual void ShowFloorOpeningDialog(const CVxWallHole& /*hole*/) {}
    /// Modeless; replaces the window that is open.
    virtual void ShowImageCalibrationWindow() {}
    /// `room` is chosen at the start, unless it is -1.
    virtual EVxAnswer ShowRoomsDialog(int /*room*/) { return EVxAnswer::None; }
    /// On `Ok` the record holds the choice; `Handled` means that its delegate has received it.
    virtual EVxAnswer ChooseColor(CVxColorPickData& /*data*/) { return EVxAnswer::None; }
    virtual void ShowGroupColorsDialog(CVxGroupColors& /*colors*/) {}
    virtual void ShowViewpointDialog(const CVxViewpoint& /*viewpoint*/) {}
    virtual EVxAnswer ChooseImageFile(CVxString& /*path*/) { return EVxAnswer::None; }
    /// `Ok` would mean that the project's walls were changed.
    virtual EVxAnswer ShowNumericalEditor(CVxProject& /*project*/) { return EVxAnswer::None; }
    /// One pixel per module and a white margin of one. Null when the text fits no symbol.
    [[nodiscard]] virtual CVxBitmapRef CreateQrCodeBitmap(const CVxString& text);
};

/// The registered implementation, or a `CVxSystemAppHelper` while there is none.
[[nodiscard]] IVxAppHelperCallback& GetAppHelper();

/// Registers `helper` without owning it; null returns to the built-in one.
void SetAppHelper(IVxAppHelperCallback* helper);
