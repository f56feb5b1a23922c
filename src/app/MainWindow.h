#pragma once

#include "app/CommandLine.h"
#include "app/panels/Panels.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "widgets/Shell.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class CVx3dViewer;
class CVxAppDoc;
class CVxAppHelperQt;
class CVxAutoSaver;
class CVxLostWindowWatch;
class CVxMainMenus;
class CVxMainRenderArea;
class CVxMainScrollArea;
class CVxMainStatusBar;
class CVxMainToolbar;
class CVxOptionsKeeper;
class CVxTerminationSignals;
class CVxVersionCheck;
class MyNativeEventFilter;
class QDialog;
class QToolBar;

/// The program's one main window. It starts the program up, owns the plan view, the bars, the menus and the panels, and
/// runs the commands that need widgets; all others it hands to the document.
class CVxMainWindow : public QMainWindow, public IVxShell {
    Q_OBJECT

public:
    // Life cycle (MainWindow.cpp, MainWindowStartUp.cpp)

    /// Null while there is none.
    [[nodiscard]] static CVxMainWindow* GetInstance();

    /// Performs the whole start-up and opens the first project.
    explicit CVxMainWindow(const CVxCommandLine& commandLine, QWidget* parent = nullptr);
    /// Shuts the document down, deletes the autosave file and writes the options.
    ~CVxMainWindow() override;
    /// Ends the program as the end of the desktop session does, without a question: the project goes into the autosave
    /// copy, which the next start offers to recover, and the options are written. Does not return.
    [[noreturn]] void EndSession();
    /// The session manager's request before the end of the session: the editing mode's work goes into the project, and
    /// a modified project into the autosave copy. Asks nothing and refuses nothing.
    void CommitSession();

    QMainWindow* GetMainWindow() override { return this; }
    [[nodiscard]] CVxMainScrollArea* GetScrollArea() const { return m_scrollArea; }
    [[nodiscard]] CVxMainRenderArea* GetRenderArea() const { return m_renderArea; }
    [[nodiscard]] CVxMainStatusBar* GetStatusBar() const { return m_statusBar; }
    [[nodiscard]] CVxMainToolbar* GetToolbar() const { return m_toolbar; }
    [[nodiscard]] QToolBar* GetSelectionBar() const { return m_selectionBar; }
    [[nodiscard]] QToolBar* GetAlignBar() const { return m_alignBar; }
    [[nodiscard]] QToolBar* GetFloorBar() const { return m_floorBar; }
    [[nodiscard]] CVxMainMenus& GetMenus() const { return *m_menus; }
    [[nodiscard]] CVxAutoSaver& GetAutoSaver() const { return *m_autoSaver; }
    CVxPanels& GetPanels() { return m_panels; }

    // Commands (MainWindowCommands.cpp)

    /// `subIndex` is the layer of PlaceToLayer, and for AddObject a library index or -10 less a part type.
    void ProcessCommand(EVxCommand command, int subIndex = -1) override;
    /// For the `triggered` signal of a CVxAction.
    void OnMainToolbarAction();
    void AddLibraryObjectAtViewCenter(int libraryIndex) override;
    void ReloadLibraries() override;
    void CheckForNewVersion();
    CVxAction* FindAction(EVxCommand command, int subIndex = -1) override;
    CVxAction* GetAction(EVxCommand command, int subIndex = -1) override;

    // Project files (MainWindowFiles.cpp)

    /// Asks for the file when `path` is empty. False when nothing was opened.
    bool OpenProjectFile(const CVxString& path, bool atStartUp = false) override;
    void OpenRecentFile(int number);
    bool Save();
    bool SaveAs();
    /// Offers to save a modified project that is about to be replaced. False when it must stay.
    [[nodiscard]] bool ConfirmClosingProject();
    /// Writes the autosave file now, whatever the interval.
    void AutoSaveProject();

    // The view of the plan (MainWindowView.cpp)

    void BestFit();
    /// Keeps the point under the cursor, or else the centre, in its place.
    void ZoomTo(double scale, bool atCursor);
    void ZoomIn();
    void ZoomOut();
    void ZoomToSelection();
    /// Brings the scroll offset into range, and the scroll bars in step with it.
    void UpdateScrollPosition();
    /// After the plan's size has changed at the same zoom, every point of the plan stays where it is on the screen.
    void KeepPlanInPlace();
    /// No part of the plan lies outside the view.
    [[nodiscard]] bool ShowsWholePlan() const;
    void FitWindowToPlan();
    [[nodiscard]] bool IsSnappedToHalfScreen() const;
    /// Called before the side and page layout modes start; their end restores it.
    void SaveViewState() override;
    void RestoreViewState();

    // Pictures of the plan (PlanImage.cpp)

    void SaveAsImage();
    QImage RenderPlanImage() override;
    QSize GetPlanImageSize() override;

    // Pictures of objects (launchers/LibraryDialogs.cpp)

    /// Lets the user choose the picture that the object in that slot shows.
    void SelectPictureImage(int index);

    // Project texts (launchers/ProjectDialogs.cpp)

    void ShowWhatsNew();
    /// In the comments panel, or in a dialog where there is none.
    void EditProjectComments();

    // Language and editing modes (MainWindowLanguage.cpp, MainWindowModes.cpp)

    /// Pushes the selected language into everything that the window shows.
    void ApplyLanguage() override;
    /// The selected language's direction, and its texts for what Qt draws itself (file dialogs, edit menus).
    static void ApplyLanguageToQt();
    void AdaptToEditingMode(EVxEditingMode mode, bool started, bool discarded);
    /// Whether the wall, polygon or terrain mode draws the other objects.
    void ToggleShowObjects();

    // The states of commands and menus (MainWindowStates.cpp)

    /// Every enabled, checked and shown state that the window keeps of its commands, from the document as it is now.
    /// Each way in which a project or a change arrives ends with it; it is cheap, unlike a refill of the listing.
    void RefreshCommandStates() override;
    void UpdateToolbarVisibility() override;
    /// Group and Ungroup share one place on the tool bar.
    void UpdateGroupButtons();
    void UpdateFloorCommands();
    void UpdateFloorPlanImageCommands();
    void UpdateSelectionBar();
    /// `menuIndex` is an object's slot, or one of CVxMainMenus::kPlanMenu and kEditingModeMenu. Answers that menu.
    QMenu* UpdatePopupMenu(int menuIndex) override;
    void RefreshLibraryMenuAndPanel(bool full);

    // Touch and desktop layout (MainWindowTouch.cpp)

    void ToggleTouchMode();
    void ApplyTouchMode();
    void ShowInteractionPanel(const CVxString& text);
    void CloseInteractionPanel();
    /// Runs the dialog as a frameless pop-up, with a pointer towards `anchor` unless that is null.
    int ExecPopupDialog(QDialog* dialog, QWidget* anchor) override;

    // The help overlay (HelpOverlay.cpp)

    void ShowHelpOverlay();

    // Settings, new projects and information (launchers/SettingsDialogs.cpp)

    void NewProject();
    void ShowAbout();
    void ShowOptions();
    /// Asks for the country as soon as the dialog is up when `askForCountry` is set.
    void ShowLanguageDialog(bool askForCountry = false);
    /// Of the room area labels; false when the user cancels.
    [[nodiscard]] bool AskAreaLabelPrecision();

    // The 3D view (launchers/View3D.cpp)

    void ExploreIn3D();
    CVx3dActiveXWnd* Get3dActiveXWnd() override;
    void Close3dViewer() override;

signals:
    /// These three are for the windows that live beside the main one, such as the 3D viewers.
    void languageChanged();
    void touchModeChanged();
    /// The window is certain to close; the options are written afterwards.
    void closing();

    /// The last step of the start-up, with its questions, is over.
    void started();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    enum class EOpenResult { Opened, Cancelled, Failed };

    struct ViewState {
        Qt::WindowStates WindowState;
        QRect Frame;
        QPoint ScrollOffset;
        double Zoom = 0;
    };

    void LoadOptionsAndLanguage();
    void ListenToSessionManager();
    /// A dock of the window, floating or not, or its main tool bar: a key that their widgets leave unused ends there.
    [[nodiscard]] bool IsPanelOrBar(const QObject* object) const;
    void CreatePlanView();
    void RestoreWindowGeometry();
    void StoreWindowGeometry() const;
    /// Brings the language and the window's place into the options.
    void GatherOptions() const;
    void WriteOptions() const;
    void OpenFirstProject();
    void FinishConstruction();
    void OnStartTimer();
    void AskForLanguageAndCountry();

    EOpenResult TryOpenProjectFile(const CVxString& path, bool atStartUp);
    bool OfferInterruptedProject(const CVxString& path, const CVxString& autoSaveCopy);
    bool OfferAutoSaveRecovery(const CVxString& copy);
    bool OpenAutoSaveCopy(const CVxString& copy);
    void OfferObjectImport(const CVxString& path);
    void OnOpenedFileChangedOnDisk();
    void OfferReload();

    void SetZoom(double scale);
    void ShowNewZoom();
    void EnablePanels(EVxEditingMode mode, bool enabled);
    void EnableFloorCommands();
    void ApplyToolBarStyle();
    void SetUpToolButtons();
    void OnInteractionViewFinishPressed();
    void ShowIn3dViewer(const CVxString& scenePath, bool sameProject);
    void Hide3dWindows();
    void Delete3dWindows();

    const CVxCommandLine m_commandLine;
    const std::unique_ptr<CVxAppHelperQt> m_appHelper; ///< Registers itself, and so comes before the document.
    CVxAppDoc& m_doc;
    CVxPanels m_panels;
    const std::unique_ptr<MyNativeEventFilter> m_nativeFilter;
    CVxVersionCheck* const m_versionCheck;

    CVxMainScrollArea* m_scrollArea = nullptr;
    CVxMainRenderArea* m_renderArea = nullptr;
    CVxMainStatusBar* m_statusBar = nullptr;
    CVxMainToolbar* m_toolbar = nullptr;
    QToolBar* m_selectionBar = nullptr;
    QToolBar* m_alignBar = nullptr;
    QToolBar* m_floorBar = nullptr;
    std::unique_ptr<CVxMainMenus> m_menus;
    std::unique_ptr<CVxAutoSaver> m_autoSaver;
    std::unique_ptr<CVxOptionsKeeper> m_optionsKeeper;
    std::unique_ptr<CVxTerminationSignals> m_terminationSignals; ///< Last, as it may end the program at any time.
    std::unique_ptr<CVxLostWindowWatch> m_lostWindowWatch;
    QPointer<QDialog> m_interactionPanel;
    QPointer<QWidget> m_copyPropertiesButton; ///< Its double click copies to several objects.

    QPointer<CVx3dViewer> m_viewer;
    QPointer<CVx3dActiveXWnd> m_activeXWindow;
    CVxString m_projectShownIn3D; ///< By its work folder.

    ViewState m_savedView;
    bool m_firstRun = false;
    bool m_firstShow = true;
    bool m_reloadPending = false; ///< The reload question is on the screen or waits for its turn.
    CVxFileStamp m_cutShortStamp; ///< Of the open file when it was last found still being written.
};
