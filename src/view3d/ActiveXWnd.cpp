#include "view3d/ActiveXWnd.h"

#include "foundation/system/FileStream.h"
#include "foundation/system/Options.h"
#include "ui_ActiveXWnd.h"
#include "view3d/ViewerMessages.h"
#include "view3d/ViewerWindows.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Shell.h"

#include <QBuffer>
#include <QScreen>

namespace {

constexpr char kControlClassId[] = "{86a88967-7a20-11d2-8eda-00600818edb1}";

/// Shorter texts hold no usable place.
constexpr int kShortestPlaceText = 10;

} // namespace

CVx3dActiveXWnd::CVx3dActiveXWnd(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::CVx3dActiveXWnd>())
{
    m_ui->setupUi(this);
    m_ui->ToolBar->addActions({m_ui->BtnCapture, m_ui->BtnExport, m_ui->BtnRefresh});
    connect(m_ui->BtnCapture, &QAction::triggered, this, &CVx3dActiveXWnd::BtnCaptureClick);
    connect(m_ui->BtnExport, &QAction::triggered, [] { GetShell().ProcessCommand(EVxCommand::ExportWebPage); });
    connect(m_ui->BtnRefresh, &QAction::triggered, [] { GetShell().ProcessCommand(EVxCommand::Explore3D); });
    ApplyLanguage();

    const CVxOptions& options = *CVxOptions::GetInstance();
    if (options.View3DFormSize.GetLength() >= kShortestPlaceText)
        RestoreWindowPlace(*this, options.View3DFormSize);
    if (const std::vector<int> flags = ParseStateText(options.View3DFormOptions); flags.size() > 1 && flags[1] > 0)
        setWindowState(windowState() | Qt::WindowMaximized);
}

CVx3dActiveXWnd::~CVx3dActiveXWnd() = default;

void CVx3dActiveXWnd::ApplyLanguage()
{
    setWindowTitle(LocalizeQ("Messages", 48, "3D") + " @ Vintora - " + m_controlName);
    LocalizeForm("MainMenu", {{m_ui->BtnCapture, 7, "Capture"}});
    LocalizeForm("ExportHTMLDlg", {{m_ui->BtnExport, 1, "Export"}});
    LocalizeForm("Messages", {{m_ui->BtnRefresh, 78, "Refresh"}});
}

void CVx3dActiveXWnd::CreateControl()
{
    m_controlTried = true;
    try {
        m_control = GetViewerHost().CreateControl(kControlClassId, m_ui->Container);
    } catch (...) {
        // A foreign control that fails counts as one that is not installed.
    }
    if (m_control)
        m_controlName = "Cortona ActiveX";
}

bool CVx3dActiveXWnd::IsControlAvailable()
{
    if (!m_controlTried)
        CreateControl();
    return m_control != nullptr;
}

void CVx3dActiveXWnd::ClearControl()
{
    m_control.reset();
    m_controlTried = false;
}

void CVx3dActiveXWnd::SetScene(const CVxString& path)
{
    if (!m_control)
        CreateControl();
    try {
        if (m_control)
            m_control->DynamicCall("SetScene(const QString&)", path.ToQString());
    } catch (...) {
        // The control shows its own errors, and must not take the program down with it.
    }
}

void CVx3dActiveXWnd::BtnCaptureClick()
{
    // The control draws past Qt, so only the screen has its picture.
    const QRect area = m_ui->Container->geometry();
    const QPixmap picture = screen()->grabWindow(winId(), area.x(), area.y(), area.width(), area.height());
    const CVxString path = AskForSnapshotFile(this);
    if (path.IsEmpty())
        return;
    QBuffer jpeg;
    if (!picture.save(&jpeg, "jpg") || !WriteBufferToFile(jpeg.data().constData(), jpeg.data().size(), path))
        ReportUnwrittenFile(this, path);
}

void CVx3dActiveXWnd::SaveSettings() const
{
    CVxOptions& options = *CVxOptions::GetInstance();
    StoreWindowPlace(*this, options.View3DFormSize);
    options.View3DFormOptions = FormatStateText({0, isMaximized()});
}

void CVx3dActiveXWnd::hideEvent(QHideEvent* event)
{
    SaveSettings();
    ClearControl();
    QWidget::hideEvent(event);
}
