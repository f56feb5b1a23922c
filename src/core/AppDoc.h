#pragma once

#include "core/AppDocState.h"
#include "core/FileWatcher.h"
#include "core/HelpTopics.h"
#include "core/LibraryObjectTable.h"
#include "editors/SpecialEditor.h"
#include "foundation/graphics/ColorPickData.h"
#include "foundation/system/DocumentFacts.h"
#include "library/IconStrip.h"
#include "library/UserLibrary.h"
#include "model/ModelContext.h"
#include "model/rooms/RoomModel.h"
#include "model/selection/PartSelection.h"

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

class CVxPageLayoutFile;
class CVxPlanBands;
class CVxPlanPainter;
struct CVxPlanPlacement;
class CVxPrintSetup;

/// The application document: the open project and everything that the plan view needs besides widgets. It turns
/// commands, input and clipboard text into changes of the model, and reaches the screen only through the app helper.
///
/// Every operation that changes the model calls SetModified first. An `index` is a slot of the current floor unless
/// stated; the coordinate systems are described in AppDocState.h. For the GUI thread, but for the library lookups.
class CVxAppDoc final : public IVxModelContext, public IVxDocumentFacts {
public:
    // Life of the document and of its project (AppDoc.cpp)

    /// The newest living document. Without one it makes one that lasts as long as the process.
    [[nodiscard]] static CVxAppDoc& GetInstance();

    /// The app helper must be registered first.
    CVxAppDoc();
    ~CVxAppDoc() override;
    Q_DISABLE_COPY_MOVE(CVxAppDoc)

    /// Deletes the temporary files and the editing modes when the program ends.
    void Shutdown();
    /// The work folders of the project and the libraries, and the tinted texture pictures.
    void DeleteTemporaryFiles();

    /// Resets the project to the unit and precision of the options, and touches nothing else.
    void NewProject();
    /// Lets go of the project that is about to be replaced: its gesture, editing mode, file, work folder and history.
    void CloseProject();
    /// Replaces the project by an untitled one with one room of that size.
    void StartNewProject(double width, double height, EVxUnit unit, bool openWallEditor);
    /// False, after a message that says why, for a file that cannot be read; the open project then stays as it was.
    /// At start-up the window is not refreshed.
    bool OpenProject(const CVxString& path, bool atStartUp = false);

    CVxFloor& GetFloor() { return Project.GetCurrentFloor(); }
    [[nodiscard]] const CVxFloor& GetFloor() const { return Project.GetCurrentFloor(); }
    /// The current object of the selection, or null.
    CVxPart* GetCurrentPart() { return GetFloor().GetUsedPart(SelectedIndex); }
    [[nodiscard]] const CVxPart* GetCurrentPart() const { return GetFloor().GetUsedPart(SelectedIndex); }
    CVxPart* GetDraggedPart() { return GetFloor().GetUsedPart(Gesture.DraggedIndex); }

    CVxProject& GetProject() override { return Project; }
    [[nodiscard]] double GetZoom() const override { return View.Zoom; }
    void OnWallsRearranged(const CVxFloor& floor) override;
    /// Other threads work on projects of their own, and get the defaults from these two.
    [[nodiscard]] EVxUnit GetProjectUnit() const override;
    [[nodiscard]] int GetInchesPrecision() const override;
    [[nodiscard]] CVxBitmapRef GetResizedPicture(const CVxString& path, int size) const override;
    [[nodiscard]] CVxResizedPicturePlan PlanResizedPicture(const CVxString& path, int size) const override;
    [[nodiscard]] bool AddResizedPicture(const CVxString& path, const CVxString& copy, QSize size) const override;

    // Saving and recent files (AppDocFiles.cpp)

    /// Writes the project to FilePath. False, after a message, with the old file whole; also while a mode is active,
    /// and when the user declines to replace what another program or instance has written into the file since it was
    /// read or written here.
    [[nodiscard]] bool SaveProject();
    /// The folder of the project's file, with a closing "/", against which its objects' relative links are read; empty
    /// while the project is untitled.
    [[nodiscard]] CVxString GetProjectFolder() const { return FilePath.GetFolder(); }
    /// Without a closing "/".
    [[nodiscard]] CVxString GetSamplesFolder() const { return AppFolder + "samples"; }
    [[nodiscard]] bool IsSample(const CVxString& path) const { return path.StartsWith(GetSamplesFolder() + "/"); }
    void AddRecentFile(const CVxString& path);
    /// A usable path; empty where there is no entry.
    [[nodiscard]] CVxString GetRecentFile(int number) const;
    void RemoveRecentFile(int number);
    /// Replaces a leading "$SAMPLE$" or "$DOCS$/" by its folder.
    [[nodiscard]] CVxString ExpandPathMarkers(const CVxString& stored) const;

    // Editing modes (AppDocModes.cpp)

    /// The one instance of a mode, such as `GetEditor<CVxWallEditor>()`.
    template <typename Editor>
    Editor& GetEditor()
    {
        std::unique_ptr<IVxSpecialEditor>& editor = m_editors[static_cast<size_t>(Editor::kMode)];
        if (!editor)
            editor = std::make_unique<Editor>();
        return static_cast<Editor&>(*editor);
    }
    [[nodiscard]] std::optional<EVxEditingMode> GetActiveMode() const;
    [[nodiscard]] bool IsModeActive(EVxEditingMode mode) const { return GetActiveMode() == mode; }
    /// `None` unless the side editor is active.
    [[nodiscard]] EVxViewSide GetViewSide() const override
    {
        return ActiveEditor ? ActiveEditor->GetViewSide() : EVxViewSide::None;
    }

    /// What all switches share. Starting calls `startEditor`, and fails when that refuses or another mode is active.
    /// Ending keeps or discards the mode's work; what is kept becomes at most one undo step.
    bool SwitchMode(EVxEditingMode mode, bool start, bool discard, const std::function<bool()>& startEditor);
    /// Ends whichever mode is active. False when the user would rather not discard, or the work cannot be saved.
    bool EndEditingMode(bool discard, bool withoutAsking = false);
    /// Keeps the side editor's work and starts it again through `startEditor`; it stays closed when that refuses.
    bool RestartSideEditor(const std::function<bool()>& startEditor);
    /// Starts the polygon editor on a page area at that place, or over most of the canvas for an empty one.
    bool StartPrintAreaEditing(const CVxRect& area);

    // The switches, each defined beside its mode in editors/

    bool SetWallEditing(bool start, bool discard = false);
    bool SetSideEditing(bool start, bool discard = false, EVxViewSide side = EVxViewSide::None);
    bool SwitchEditSide(EVxViewSide side);
    /// Edits the object in that slot, or else a copy of `newPart`.
    bool SetPolygonEditing(bool start, bool discard = false, int index = -1, const CVxPart* newPart = nullptr);
    bool SetPageLayoutEditing(bool start, bool discard = false, const CVxString& layoutPath = {},
                              const CVxPrintSetup* page = nullptr);
    bool SetAttachmentEditing(bool start, bool discard = false);
    bool SetAnnotationEditing(bool start, bool discard = false);
    bool SetViewpointEditing(bool start, bool discard = false);
    bool SetTerrainEditing(bool start, bool discard = false);
    /// Hands a command about the floor's background picture to the wall editor, active or not.
    void ExecuteFloorPlanImageCommand(EVxCommand command);

    // Commands (AppDocCommands.cpp, AppDocCommandStates.cpp)

    /// Offers the command to the active mode first. False for one that is the shell's to run.
    bool ExecuteCommand(EVxCommand command);
    /// The long form is for tool tips.
    [[nodiscard]] CVxString GetCommandName(EVxCommand command, bool longForm = false) const;
    [[nodiscard]] CVxShortcut GetCommandShortcut(EVxCommand command) const;
    /// Whether a context menu or the touch object bar offers the command now.
    [[nodiscard]] bool GetCommandState(EVxCommand command, bool* checked = nullptr) const;
    void ShowHelp(EVxHelpTopic topic = EVxHelpTopic::ActiveMode) const;
    /// Without a part, for the current object or else the one under the last mouse press. False when there is none.
    bool ShowPartProperties(CVxPart* part = nullptr);
    /// What lies under the last mouse press, or -1.
    [[nodiscard]] int FindPressedWall() const;
    [[nodiscard]] int FindPressedRoom() const;

    // Undo (AppDocUndo.cpp). While a mode is active these act on its history.

    /// Called before a change. Without `newStepAfter` the changes that follow join this one's undo step. `changes`
    /// is what the change may touch: an undo of a step that touched objects only repaints just those.
    void SetModified(bool newStepAfter = true, EVxStepChanges changes = EVxStepChanges::Anything);
    /// The next change opens an undo step of its own. Unlike SetModified(true) it never records one.
    void CloseUndoStep();
    [[nodiscard]] bool CanUndo() const { return ActiveEditor ? ActiveEditor->CanUndo() : UndoHistory.CanUndo(); }
    [[nodiscard]] bool CanRedo() const { return ActiveEditor ? ActiveEditor->CanRedo() : UndoHistory.CanRedo(); }
    /// These two answer whether the size of the plan changed.
    bool Undo();
    bool Redo();
    /// Undoes the last step so that it cannot be redone.
    void TakeBackLastStep();
    /// Runs a change that may take the project past a bound of Open, and takes it back with a message that names the
    /// bound when it did: what the program writes, it opens. True when the change stays.
    bool ChangeWithinOpenBounds(const std::function<void()>& change);
    /// Tells the user, when a floor of one layer or annotation stroke more would pass a bound of Open, and answers
    /// whether it may be added.
    bool MayGrowFloor(const CVxFloor& floor, int layers, size_t strokes);
    /// Ends a change that a dialog has recorded and shown on the plan.
    void EndPreviewChange(bool keep);
    /// Ends a running placing, object drag or handle drag where it stands, and closes its undo step. Called before
    /// anything that moves objects to other slots.
    void FinishGesture();

    // Floors, layers and transformations (AppDocFloors.cpp)

    bool SetCurrentFloor(int floorIndex);
    /// A new top floor with the current one's walls, doors and windows.
    void AddFloor();
    void SwapFloor(bool withHigher);
    void RemoveCurrentFloor();
    /// The layer becomes the active one. Without a name it is numbered.
    void AddLayer(const CVxString& name = {});
    void MoveLabelsToNewLayer();
    /// The two scales refuse, changing nothing, where a file could not hold the result.
    bool ConvertProjectUnit(EVxUnit from, EVxUnit to);
    void ShiftProject(double dx, double dy);
    bool ScaleProject(double factor);
    void RotateProject(int degrees);
    void MirrorProject(bool vertical);

    // Mouse and keyboard (AppDocMouseDown.cpp, AppDocMouse.cpp, AppDocKeys.cpp). Positions are canvas pixels.

    /// The view grabs the mouse when `grab` is left true.
    bool OnMouseDown(EVxMouseButton button, EVxModifiers modifiers, double x, double y, bool* grab = nullptr);
    bool OnMouseMove(EVxModifiers modifiers, double x, double y);
    bool OnMouseUp(EVxMouseButton button, EVxModifiers modifiers, double x, double y);
    bool OnDoubleClick(double x, double y);
    /// Sets the cursor's shape, and answers the object under it or -1.
    int UpdateCursor(EVxModifiers modifiers, double x, double y);
    void OnArrowKey(EVxKey key, EVxModifiers modifiers);
    void OnEscapeKey();
    /// Moves the free corner, given in plan-origin pixels.
    void UpdateRubberBand(int x, int y);
    /// In touch mode, which is the answer, rounds to the pixels of the displayed scale.
    bool RoundToDisplayScale(double& x, double& y) const;
    /// On the plan or the space around it.
    [[nodiscard]] bool IsInsidePlanArea(double x, double y) const;

    // Clipboard (AppDocClipboard.cpp)

    /// These two answer an empty text when nothing is selected.
    CVxString CopySelectionAsText();
    CVxString CutSelectionAsText();
    void PasteText(const CVxString& text);

    // Selection (AppDocSelection.cpp)

    [[nodiscard]] int GetSelectedCount() const;
    [[nodiscard]] int GetFirstSelectedIndex() const;
    /// The object that stands for a multiple selection in the properties dialog, or null.
    CVxPart* GetMultiSelectionReference();
    /// At a point in plan-origin pixels; -1 when there is none.
    [[nodiscard]] int FindPartAt(int x, int y, bool preferSelected = false) const;
    [[nodiscard]] CVxRect GetSelectionBounds() const;
    void PlanToUserCoords(double& x, double& y) const;
    void UserToPlanCoords(double& x, double& y) const;

    void SelectPart(int index, bool repaint);
    void DeselectPart(int index, bool repaint);
    void SelectOnly(int index, bool repaint);
    /// Even without `refresh` the handles go, and the colour panel lets go of its object.
    void DeselectAll(bool refresh);
    void SelectAll();
    /// `band` is in plan-origin pixels. With `partial` it is enough that an object touches it.
    void SelectInRect(CVxIntRect band, bool partial, bool repaint);
    void SelectSameColor();
    /// Brings the handles, the commands and the colour panel up to date.
    void OnSelectionChanged();
    void UpdateSelectionHandles();

    void SetCopyPropertiesMode(bool start, bool severalTargets = false);
    /// Ends the mouse mode and the touch interaction, or else the active mode's tool.
    void CancelCurrentMode(bool forAnotherAction);

    // Changing the selected objects (AppDocArrange.cpp, AppDocAlignment.cpp)

    void SetLayerVisible(int layer, bool visible);
    void MoveSelectionToLayer(int layer);
    void RemoveSelection();
    void RemoveAllLabels();
    void RemoveAllDimensionLines();
    void RemoveAllObjects();
    void SetSelectionLock(EVxPartLocks set, EVxPartLocks clear);
    void SetSelectionZToTerrain();
    void RotateSelectedParts(double degrees);
    /// The same, but nothing without a current object.
    void RotateSelection(double degrees);
    void MirrorSelection(bool horizontal);
    void AlignSelection(EVxAlignment alignment);
    void DistributeSelection(EVxDistribution distribution);
    void SnapOffsetToRoomWalls(double& dx, double& dy) const;
    /// Refreshes after an object or label dialog was accepted.
    void OnPartPropertiesChanged(bool userLibraryChanged = false);
    /// Takes over the rooms dialog's copy of the project, which is reset.
    void ApplyEditedProject(CVxProject& edited, int room);

    // Drawing order and complex objects (AppDocOrder.cpp)

    void BringToFront();
    void SendToBack();
    void BringForward();
    void SendBackward();
    void OrderSelectionByZ(bool refresh);
    void GroupSelection();
    void UngroupSelection();

    // New objects (AppDocPlacing.cpp)

    /// A copy of the library object, or without one a new object of that type, which then follows the mouse.
    void AddObjectAtCursor(const CVxPart* libraryObject, EVxPartType type = EVxPartType::Rectangle);
    /// Centred on a canvas point; false outside the plan area.
    bool DropLibraryObject(int libraryIndex, int x, int y, bool notify = true);
    void CopyLibraryObjectToPart(CVxPart& part, int libraryIndex) const;
    void AddLabel(bool atContextPoint);
    void AddMeasuredLine();
    /// The copies follow the mouse; in touch mode they land beside their originals.
    void DuplicateSelection();
    void CopyPropertiesToPart(int index);

    // Measuring (AppDocMeasuring.cpp)

    /// Moves the end of the line, given in canvas pixels.
    void UpdateMeasurement(EVxModifiers modifiers, int x, int y);
    /// `dirty` grows by what needs repainting.
    void UpdateWallDistanceLines(CVxIntRect* dirty);

    // Dimensions and rooms (AppDocRooms.cpp)

    [[nodiscard]] bool HasRoom(int room) const { return room >= 0 && room < static_cast<int>(RoomModel.Rooms.size()); }
    void DimensionWall(int wallIndex);
    /// The same, but nothing for a negative index.
    void DimensionThisWall(int wallIndex);
    void DimensionAllWalls();
    void DimensionSelectedObject();
    /// `EVxUnit::Project` stands for the project's area unit.
    void InsertRoomAreaLabels(EVxUnit areaUnit = EVxUnit::Project);
    void UpdateRoomAreaLabels();
    /// Joins the current floor's walls, traces its rooms and updates their labels.
    void RebuildRooms();
    /// The same after a change of the walls of the current floor, or of every floor, within the change's undo step: a
    /// label's room number names another room once the rooms are traced again, so each area label of those floors then
    /// names the room that its middle lies in. Of several in one room the first stays; one in no room goes.
    void RebuildRoomsAfterWallChange(bool everyFloor);
    EVxAnswer ShowRooms(int room = -1);
    [[nodiscard]] double GetSurfaceZAt(double x, double y, int floorIndex) const;
    /// Null stands for the project's viewpoints.
    void EnsureStartViewpoint(CVxViewpointSet* viewpoints = nullptr);
    /// Where a new "Start" viewpoint stands: the plan's centre, unless that lies in no room of the lowest floor while
    /// it has rooms; then the middle of its largest room. Only the rooms of the lowest floor as the current one count.
    [[nodiscard]] CVxPoint FindStartPosition() const;

    // The colour panel and the colour picker (AppDocAppearance.cpp)

    void SetAppearanceTarget(EVxAppearanceTarget kind, int index = -1);
    /// A picked appearance of an object goes to every selected object whose surface the panel shows alike, in one step.
    void ApplyAppearanceToTarget(const CVxString& title);
    void ShowTargetProperties();
    /// True when the picker was accepted.
    bool ChooseAppearance(CVxColorPickData& data);
    /// The same for a bare appearance and, unless null, its fill style. They change only when the picker is accepted.
    bool ChooseColorValues(const CVxString& title, EVxColorPickFlags flags, CVxAppearance& appearance,
                           bool withTransparency, EVxFillStyle* fillStyle = nullptr, uint32_t hatchColor = kColorUnset);
    /// Brings the chosen textures into the work folder, and puts the choice on top of the picker's recent materials.
    void AddRecentAppearance(CVxColorPickData& data);
    void ChooseRoomFloorAppearance(int room);
    /// Loads the object's picture again and adapts its proportions; a `width` above 0 is taken first.
    bool UpdatePictureObject(CVxPart& part, double width, bool refresh);
    void SetDefaultSkyBox();

    // View state (AppDocView.cpp)

    /// Follows a change of the zoom, the plan's size or the floor.
    void UpdateZoomScale();
    [[nodiscard]] EVxDrawFlags GetViewDrawFlags() const;
    CVxString GetWindowTitle(CVxString* shortTitle = nullptr) const;
    /// Replaces `rect` by the part's redraw rectangle in canvas pixels, or unites it with that.
    void GetPartScreenRect(CVxIntRect* rect, const CVxPart* part, bool replace) const;
    /// Neither records an undo step nor repaints; `dirty` grows by what needs repainting.
    void OffsetSelectedParts(double dx, double dy, CVxIntRect* dirty = nullptr);
    void RemoveDistanceLines();
    /// Builds FloorPlanImage from the picture, or without one from the current floor's file.
    bool LoadFloorPlanImage(const CVxBitmapRef& picture = nullptr, bool show = false);
    void ClearFloorPlanImage();

    // Painting and printing (AppDocPainting.cpp, AppDocPrinting.cpp)

    /// (x, y) is the device position of the canvas. With `bands`, a large area is painted in bands on several cores
    /// where the context allows it, with the same result.
    void PaintPlan(CVxDC& dc, int x, int y, const CVxIntRect& clip, EVxDrawFlags flags, CVxPlanBands* bands = nullptr);
    /// Pages count row by row. Without flags the view's are used, with captions.
    void PrintPage(CVxDC& dc, int pageIndex, const CVxPrintSetup& setup, std::optional<EVxDrawFlags> flags = {});

    // The 3D scene (AppDocScene.cpp)

    /// Writes the project as VRML 2.0; false when the scene is not whole. `libraryAddress` names the prototype library
    /// as "file://" and a path, or relatively, and is not yet percent-encoded. With a `textureFolder`, which must
    /// exist, the files that the scene refers to are copied there.
    [[nodiscard]] bool ExportVrmlScene(const CVxString& path, const CVxStringA& libraryAddress, bool pluginVariant,
                                       bool savedViewpoints, const CVxString& textureFolder = {});

    // The object library (AppDocLibrary.cpp)

    /// Starts reading the built-in library on a worker thread for the next LoadLibraries, which waits for it. Needs
    /// `AppFolder` and the options.
    void StartReadingBuiltInLibrary();
    void LoadLibraries();
    void LocalizeLibraryObjectNames();
    [[nodiscard]] CVxString GetLibraryObjectName(int libObjId) const override
    {
        return m_libraryObjects.GetName(libObjId);
    }
    [[nodiscard]] double GetLibraryObjectZHeight(int libObjId) const override;
    [[nodiscard]] CVxString GetLibraryObjectModelFile(int libObjId) const override;
    [[nodiscard]] std::optional<CVxLibraryObjectMaterial> GetLibraryObjectMaterial(int libObjId) const override;
    /// An empty name stands for the built-in strip.
    [[nodiscard]] const CVxIconStrip* FindIconStrip(const CVxString& fileName) const;
    [[nodiscard]] const CVxLibraryPage* FindLibraryPage(uint32_t typeBit, const CVxString& displayName) const;
    int FindOrAddLibraryPage(const CVxString& name) override;
    /// For a library object, whose sizes are centimetres.
    [[nodiscard]] CVxString GetPartDisplayName(const CVxPart& object, bool withSize, bool precise = false) const;
    /// These two act on the user's own objects only, ask first where something is lost, and save at once.
    void RemoveLibraryObject(int libraryIndex);
    void RenameLibraryObject(int libraryIndex, const CVxString& newName);
    /// As a project of its own. False after a message.
    bool ExportLibraryObject(int libraryIndex, const CVxString& path) const;
    /// Without `allowPictures` always the plan symbol. Defined in AppDocThumbnails.cpp.
    void DrawLibraryThumbnail(CVxDC& dc, const CVxPart& object, bool allowPictures, int x, int y, int width,
                              int height) const;

    // State

    CVxProject Project;
    CVxRoomModel RoomModel; ///< Of the current floor.
    CVxString FilePath;     ///< Empty while the project is untitled.
    CVxFileWatcher FileWatcher;
    CVxUndoHistory UndoHistory{Project};
    CVxUndoStepState UndoStep;

    int SelectedIndex = -1;     ///< The current object of the selection.
    CVxPartSelection Selection; ///< The grab handles.
    CVxGestureState Gesture;
    CVxViewState View;
    CVxAppearanceTarget AppearanceTarget;
    CVxPart FloorPlanImage; ///< The current floor's background picture; in use while it is shown.

    IVxSpecialEditor* ActiveEditor = nullptr; ///< Set and cleared by the mode itself.
    CVxUserLibrary Library;

    CVxString AppFolder;  ///< Ends in "/"; the shell sets it first of all.
    bool Ready = false;   ///< The shell has finished starting; until then mouse moves are ignored.
    bool Closing = false; ///< Nothing is painted any more.
    /// While the view is refreshed after an undo or redo, which has just rebuilt the rooms: RebuildRooms does nothing.
    bool RoomsAreCurrent = false;

private:
    static constexpr size_t kModeCount = static_cast<size_t>(EVxEditingMode::Terrain) + 1;

    using PartFilter = std::function<bool(const CVxPart&)>;

    uint64_t m_openedSteps = 0; ///< Undo steps that SetModified has opened, for ChangeWithinOpenBounds.

    /// Frees the slots of those objects and takes them out of the selection. Records no undo step.
    void RemovePartsIf(const PartFilter& doomed);
    /// Joins the current floor's walls and traces its rooms; the labels are left as they are.
    void TraceRooms();
    void RemoveAllOfType(EVxPartType type);
    void OnSelectionMoved();
    void RevealLayer(int layer);
    /// Puts the selection above the other objects of the slots before `slot`, and below the rest.
    void MoveSelectionInOrder(int slot);
    /// Lets the object follow the mouse, held `anchor` pixels from its position.
    void StartPlacing(int index, const CVxPoint& anchor);
    /// The same for the current object, held where the cursor is now (in plan-origin pixels).
    void StartPlacingSelection(const CVxPoint& cursor);
    void ShowNewPart(int index);
    void SetRoomFloorAppearance(int room, const CVxAppearance& appearance);
    void FollowRoomInColorPanel(int room);
    /// False, having painted nothing, when the paint is better done in one piece.
    bool PaintCanvasInBands(CVxPlanPainter& painter, CVxDC& dc, const CVxPlanPlacement& placement, EVxDrawFlags flags,
                            CVxPlanBands& bands);

    void InitObjectLibrary();
    void SetLibraryFolders() const;
    void LoadIconStrips();
    /// Waits for the strips that are still being decoded.
    [[nodiscard]] const std::vector<CVxIconStrip>& GetIconStrips() const;
    [[nodiscard]] CVxLibraryObjectTable::Model FindLibraryModel(int libObjId) const;

    std::array<std::unique_ptr<IVxSpecialEditor>, kModeCount> m_editors;
    CVxLibraryObjectTable m_libraryObjects;
    mutable std::mutex m_iconStripsMutex;
    mutable std::vector<CVxIconStrip> m_iconStrips; ///< The built-in one first; without it there are none.
    /// The strips decoded on a worker thread, from the libraries' loading until somebody first asks for them: the
    /// built-in strip is large, and the window is built meanwhile.
    mutable std::future<std::vector<CVxIconStrip>> m_iconStripsLoading;
    std::future<CVxBuiltInLibraryFile> m_builtInLibraryReading;
    std::shared_ptr<CVxPageLayoutFile> m_pageLayout; ///< The one last printed with.
    CVxAppDoc* const m_previousInstance;
};

/// Gives `target` the values of `source` for what undo and redo do not take back: comments, attachments, print and sun
/// settings, and each floor's local origins, print area and background picture. True when any of them differed.
/// Across a `step` that moved the whole plan, the target keeps its attachments, local origins and background pictures,
/// which lie on the plan and moved with it.
bool CopyUndoExemptSettings(CVxProject& target, const CVxProject& source,
                            EVxStepChanges step = EVxStepChanges::Anything);
