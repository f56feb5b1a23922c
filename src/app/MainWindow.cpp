#include "app/MainWindow.h"

#include "app/AppHelperQt.h"
#include "app/AutoSaver.h"
#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainStatusBar.h"
#include "app/MainToolbar.h"
#include "app/NativeEventFilter.h"
#include "app/OptionsKeeper.h"
#include "app/VersionCheck.h"
#include "core/AppDoc.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "foundation/system/Options.h"
#include "foundation/system/TerminationSignals.h"
#include "foundation/text/Localize.h"
#include "view3d/ViewerWindows.h"
#include "widgets/FitToScreen.h"

#include <QApplication>
#include <QDockWidget>
#include <QGridLayout>
#include <QSessionManager>
#include <QToolBar>
#include <QtEvents>
#include <tuple>

namespace {

constexpr QSize kMinimumSize(600, 400);
constexpr std::chrono::milliseconds kStartDelay(200);

CVxMainWindow* g_instance = nullptr;

/// The keys with which an editing mode ends, removes and takes back. They mean the same wherever the focus lies.
[[nodiscard]] bool IsEditingModeKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Delete:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Z:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modifiers == Qt::ControlModifier;
    default:
        return false;
    }
}

} // namespace

CVxMainWindow* CVxMainWindow::GetInstance()
{
    return g_instance;
}

CVxMainWindow::CVxMainWindow(const CVxCommandLine& commandLine, QWidget* parent)
    : QMainWindow(parent),
      m_commandLine(commandLine),
      m_appHelper(std::make_unique<CVxAppHelperQt>(*this)),
      m_doc(CVxAppDoc::GetInstance()),
      m_panels(*this),
      m_nativeFilter(std::make_unique<MyNativeEventFilter>(*this)),
      m_versionCheck(new CVxVersionCheck(this))
{
    g_instance = this;
    SetShell(this);
    m_doc.AppFolder = commandLine.AppFolder;
    if (commandLine.Log)
        OpenLogFile(GetUserDocsPath() + "vnerrlog.txt");
    SetNewInstanceFlag(commandLine.NewInstance);
    LoadOptionsAndLanguage();
    CleanTempFolders();
    // Read beside the building of the plan view and the menus, which do not need it.
    m_doc.StartReadingBuiltInLibrary();

    CreatePlanView();
    m_menus = std::make_unique<CVxMainMenus>(*this);
    m_autoSaver = std::make_unique<CVxAutoSaver>(*m_statusBar);
    m_optionsKeeper = std::make_unique<CVxOptionsKeeper>(
        [this] {
            m_panels.SaveState();
            GatherOptions();
        },
        *this);
    ReloadLibraries();
    m_panels.Create();
    // A small screen at a large scale has less room than the usual least size, and the window must not outgrow it.
    setMinimumSize(kMinimumSize.boundedTo(GetRoomOnScreen(this)));
    RestoreWindowGeometry();

    m_doc.NewProject();
    OpenFirstProject();
    FinishConstruction();

    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(m_nativeFilter.get());
    connect(m_doc.FileWatcher.GetWatcher(), &QFileSystemWatcher::fileChanged, this,
            &CVxMainWindow::OnOpenedFileChangedOnDisk);
    SetPictureDecodedHandler([this] { m_renderArea->update(); });
    m_terminationSignals = std::make_unique<CVxTerminationSignals>([this](int) { EndSession(); });
    ListenToSessionManager();
    // Nothing can be asked in a window that another program destroyed, and Qt would go on without it.
    m_lostWindowWatch = std::make_unique<CVxLostWindowWatch>(*this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { EndSession(); }, Qt::QueuedConnection);
    });
}

CVxMainWindow::~CVxMainWindow()
{
    // A decoding that ended after the application would announce itself to none.
    SetPictureDecodedHandler({});
    WaitForPicturesDecodedAside();
    m_optionsKeeper.reset();
    m_lostWindowWatch.reset();
    m_terminationSignals.reset();
    qApp->removeEventFilter(this);
    Delete3dWindows();
    m_doc.Shutdown();
    m_autoSaver->DeleteCopy();
    WriteOptions();
    SetShell(nullptr);
    g_instance = nullptr;
}

void CVxMainWindow::EndSession()
{
    // The signal may come while a dialog waits for an answer. Nothing returns there, so that no dialog takes its
    // closing for an answer, and nothing is destroyed on the way out.
    m_doc.FinishGesture();
    m_doc.EndEditingMode(false, true);
    if (m_doc.Project.IsModified())
        m_autoSaver->Save();
    else
        m_autoSaver->DeleteCopy();
    m_panels.SaveState();
    Hide3dWindows();
    WriteOptions();
    m_doc.DeleteTemporaryFiles();
    EndProcessNow(0);
}

void CVxMainWindow::ListenToSessionManager()
{
    // Qt's own answer closes the windows, which an editing mode refuses by discarding its work, and so cancels the
    // logout. The session's end itself comes as a Quit event to the application (eventFilter).
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    connect(
        qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { CommitSession(); },
        Qt::DirectConnection);
}

void CVxMainWindow::CommitSession()
{
    // Another program may refuse to end and the session go on, so this one goes on too, with nothing of its work lost.
    m_doc.FinishGesture();
    m_doc.EndEditingMode(false, true);
    if (m_doc.Project.IsModified())
        m_autoSaver->Save();
    m_panels.SaveState();
    WriteOptions();
}

void CVxMainWindow::CreatePlanView()
{
    m_scrollArea = new CVxMainScrollArea(this);
    m_renderArea = new CVxMainRenderArea(m_scrollArea);
    setCentralWidget(m_scrollArea);
    m_scrollArea->UpdateScrollBars();
    m_toolbar = new CVxMainToolbar(this);
    addToolBar(m_toolbar);
    m_statusBar = new CVxMainStatusBar(this);
    setStatusBar(m_statusBar);

    m_selectionBar = new QToolBar(m_renderArea);
    m_alignBar = new QToolBar(m_renderArea);
    m_floorBar = new QToolBar(m_renderArea);
    m_toolbar->FillSelectionBar(m_selectionBar);
    m_toolbar->FillAlignBar(m_alignBar);
    m_toolbar->FillFloorBar(m_floorBar);

    auto* grid = new QGridLayout(m_renderArea);
    // The render area takes the viewport's size, however long the bars are.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    grid->addWidget(m_floorBar, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(m_alignBar, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(m_selectionBar, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    grid->setColumnStretch(0, 1);
    m_alignBar->hide();
}

void CVxMainWindow::RestoreWindowGeometry()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    if (options.MainWndWidth > 0 && options.MainWndHeight > 0 && !isMaximized()) {
        setGeometry(options.MainWndLeft, options.MainWndTop, options.MainWndWidth, options.MainWndHeight);
        // Stored on a larger screen, or at a smaller scale, the window would reach beyond this one.
        FitWidgetToScreen(this);
    }
    if (options.MainWndMax)
        setWindowState(Qt::WindowMaximized);
}

void CVxMainWindow::StoreWindowGeometry() const
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.MainWndMax = windowState() == Qt::WindowMaximized;
    if (windowState() == Qt::WindowNoState)
        geometry().getRect(&options.MainWndLeft, &options.MainWndTop, &options.MainWndWidth, &options.MainWndHeight);
}

void CVxMainWindow::GatherOptions() const
{
    CVxOptions::GetInstance()->Language = CVxLocalize::GetInstance().GetLanguageID();
    StoreWindowGeometry();
}

void CVxMainWindow::WriteOptions() const
{
    GatherOptions();
    // On the way out nobody is left to tell, and a failed write keeps the old options file whole. The file names this
    // version by itself, and the one read at the start stays for the checks of the start.
    std::ignore = CVxOptions::GetInstance()->Save();
}

void CVxMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (std::exchange(m_firstShow, false)) {
        // The window comes onto the screen when this returns; the panels floating over it follow it.
        QTimer::singleShot(0, this, [this] { m_panels.ShowFloatingDocksOverWindow(); });
        QTimer::singleShot(kStartDelay, this, &CVxMainWindow::OnStartTimer);
        m_autoSaver->Start();
    }
}

void CVxMainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_doc.ActiveEditor) {
        m_doc.ExecuteCommand(EVxCommand::DiscardChanges);
        return;
    }
    if (!ConfirmClosingProject())
        return;
    m_panels.SaveState();
    CloseInteractionPanel();
    Delete3dWindows();
    emit closing();
    QMainWindow::closeEvent(event);
}

bool CVxMainWindow::IsPanelOrBar(const QObject* object) const
{
    return object->parent() == this &&
           (qobject_cast<const QDockWidget*>(object) || qobject_cast<const QToolBar*>(object));
}

bool CVxMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // While the window is shown, only the session manager asks the application to quit: closing the windows would ask
    // questions that nobody is left to answer.
    if (event->type() == QEvent::Quit && watched == qApp && isVisible())
        EndSession();
    if (event->type() == QEvent::FileOpen) {
        event->setAccepted(OpenProjectFile(static_cast<QFileOpenEvent*>(event)->file()));
        return true;
    }
    // An editing mode's keys reach it wherever the focus lies in the window, as long as the focused widget has no use
    // for them.
    if (event->type() == QEvent::KeyPress && m_doc.ActiveEditor && IsPanelOrBar(watched) &&
        IsEditingModeKey(*static_cast<QKeyEvent*>(event))) {
        QKeyEvent* key = static_cast<QKeyEvent*>(event);
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(m_scrollArea, &copy);
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_copyPropertiesButton &&
        m_copyPropertiesButton->isEnabled()) {
        m_doc.SetCopyPropertiesMode(true, true);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
