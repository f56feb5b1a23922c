#include "app/AppHelperQt.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "foundation/system/WebAddresses.h"
#include "view3d/ActiveXWnd.h"
#include "view3d/EngineLibrary.h"
#include "view3d/OpenGLInfo.h"
#include "view3d/SetupForm.h"
#include "view3d/Viewer.h"
#include "view3d/ViewerMessages.h"
#include "view3d/ViewerWindows.h"
#include "view3d/ViewpointPropDlg.h"

#include <QMessageBox>

namespace {

// Values of the option Open3DViewMode. Any other stands for the desktop's program.
constexpr int kOwnViewer = 0;
constexpr int kPluginViewer = 1;

bool WriteExplore3DScene(CVxString& path, int viewer)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const bool own = viewer == kOwnViewer;
    const CVxString folder = GetPrivateTempPath();
    path = folder + (own ? "Vintor_Explore3D_cs.wrl" : "Vintor_Explore3D.wrl");

    const CVxStringA library = GetAppHelper().ToNarrowPath(doc.AppFolder) + (own ? "library_cs.wrl" : "library.wrl");
    const CVxStringA scheme = library.StartsWith("/") || library.StartsWith("\\") ? "file://" : "file:///";
    return !folder.IsEmpty() && doc.ExportVrmlScene(path, scheme + library, !own, true);
}

bool ConfirmOwnViewerCanRun(QWidget* parent)
{
    if (!IsOpenGLAvailable()) {
        ReportMissingOpenGL(parent);
        return false;
    }
    // The viewer does not open without the engine, so the user who asks for it is told why each time.
    return Engine().ConfirmLoaded(parent, CVxEngineLibrary::EReport::EveryTime);
}

void WarnAboutDrivers(QWidget* parent)
{
    const QString text = "Incorrect graphics card drivers detected.<br>Please install the proper drivers.<br><br>";
    QMessageBox::warning(parent, LocalizeQ("Messages", 33, "Warning"),
                         text + QString("<a href=\"%1\">Hints on our wiki</a>").arg(kTroubleshootingUrl));
}

} // namespace

void CVxMainWindow::ExploreIn3D()
{
    if (m_doc.ActiveEditor)
        return;
    // Should a graphics driver take the program down, the project is safe.
    AutoSaveProject();

    const int viewer = std::max(CVxOptions::GetInstance()->Open3DViewMode, kOwnViewer);
    CVxVrmlViewers others;
    if (viewer != kOwnViewer) {
        others = m_panels.FindForm<CVx3dSetupForm>(EVxPanel::Setup3D)->DetectVrmlViewers();
        if (!others.Any()) {
            m_doc.ShowHelp(EVxHelpTopic::Explore3D);
            return;
        }
    } else if (!m_viewer && !ConfirmOwnViewerCanRun(this)) {
        return;
    }

    CVxString path;
    if (!WriteExplore3DScene(path, viewer)) {
        ReportUnwrittenFile(this, path);
        return;
    }
    m_doc.Project.EnsureWorkFolder();
    const CVxString projectId = m_doc.Project.WorkFolder.GetPath();
    const bool sameProject = std::exchange(m_projectShownIn3D, projectId) == projectId;
    if (viewer == kOwnViewer) {
        ShowIn3dViewer(path, sameProject);
    } else if (viewer == kPluginViewer && others.ActiveXControl) {
        CVx3dActiveXWnd& window = *Get3dActiveXWnd();
        window.ClearControl();
        window.SetScene(path);
        BringWindowUp(window);
    } else {
        GetAppHelper().OpenUrl(path);
    }
}

void CVxMainWindow::ShowIn3dViewer(const CVxString& scenePath, bool sameProject)
{
    // A closed viewer only waits for its deletion.
    const bool closed = m_viewer && m_viewer->isHidden();
    if (closed)
        delete m_viewer;
    if (closed || !m_viewer) {
        m_viewer = new CVx3dViewer;
        connect(this, &CVxMainWindow::languageChanged, m_viewer, &CVx3dViewer::ApplyLanguage);
        connect(this, &CVxMainWindow::touchModeChanged, m_viewer, &CVx3dViewer::UpdateTouchMode);
        sameProject = false;
        if (!IsAcceleratedOpenGL())
            WarnAboutDrivers(this);
    }
    BringWindowUp(*m_viewer);
    m_viewer->OpenScene(scenePath, sameProject);
}

CVx3dActiveXWnd* CVxMainWindow::Get3dActiveXWnd()
{
    if (!m_activeXWindow) {
        m_activeXWindow = new CVx3dActiveXWnd;
        connect(this, &CVxMainWindow::languageChanged, m_activeXWindow, &CVx3dActiveXWnd::ApplyLanguage);
    }
    return m_activeXWindow;
}

void CVxMainWindow::Close3dViewer()
{
    if (m_viewer)
        m_viewer->close();
}

void CVxMainWindow::Hide3dWindows()
{
    // They store their settings when they are hidden.
    for (QWidget* window : std::initializer_list<QWidget*>{m_activeXWindow, m_viewer}) {
        if (window)
            window->hide();
    }
}

void CVxMainWindow::Delete3dWindows()
{
    Hide3dWindows();
    delete m_activeXWindow;
    delete m_viewer;
}

void CVxAppHelperQt::RefreshViewpointList(int row)
{
    if (auto* form = m_window.GetPanels().FindForm<CVx3dSetupForm>(EVxPanel::Setup3D))
        form->RefreshViewpointList(row);
}

void CVxAppHelperQt::ShowViewpointDialog(const CVxViewpoint& viewpoint)
{
    CVxViewpointPropDlg(viewpoint, &m_window).exec();
}
