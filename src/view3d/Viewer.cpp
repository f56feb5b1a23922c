#include "view3d/Viewer.h"

#include "core/AppDoc.h"
#include "ui_Viewer.h"
#include "view3d/EngineLibrary.h"
#include "view3d/GLWidget.h"
#include "view3d/TimeAndPosDlg.h"
#include "view3d/ViewerMessages.h"
#include "view3d/ViewerWindows.h"
#include "view3d/ViewpointRuns.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/Shell.h"

#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>

#include <utility>

namespace {

constexpr int kSceneStretch = 10;

[[nodiscard]] QPixmap LoadReloadSign()
{
    return LoadIconPixmap(":/vn_3dview/img/over_reload.png");
}

[[nodiscard]] bool HasSunShadows()
{
    return CVxAppDoc::GetInstance().Project.GlobalShadow.Enabled;
}

} // namespace

CVx3dViewer::CVx3dViewer(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVx3dViewer>()),
      m_viewpointMenu(new QMenu(this)),
      m_gearMenu(new QMenu(this))
{
    m_ui->setupUi(this);
    m_ui->LbWaiter->setPixmap(LoadReloadSign());
    SetUpButtons();
    SetUpGearMenu();
    ApplyLanguage();
    RestoreSettings();
    CreateRenderWidget();
    setAttribute(Qt::WA_DeleteOnClose);

    connect(&m_runTimer, &QTimer::timeout, this, [this] {
        if (!m_run->Step())
            StopRun();
    });
    m_lostWindowWatch = std::make_unique<CVxLostWindowWatch>(*this, [this] { OnWindowLost(); });
}

CVx3dViewer::~CVx3dViewer()
{
    StopRun();
    delete std::exchange(m_renderWidget, nullptr);
}

void CVx3dViewer::SetUpButtons()
{
    const auto onClick = [this](QToolButton* button, auto slot) { connect(button, &QToolButton::clicked, this, slot); };
    onClick(m_ui->BtnNavWalk, [this] { SetNavigationType(kEngineNavigationWalk); });
    onClick(m_ui->BtnNavFly, [this] { SetNavigationType(kEngineNavigationFly); });
    onClick(m_ui->BtnNavExamine, [this] { SetNavigationType(kEngineNavigationTurntable); });
    onClick(m_ui->BtnViewPrev, [this] { MoveToViewpoint(m_currentViewpoint - 1, true); });
    onClick(m_ui->BtnViewpoints, &CVx3dViewer::BtnViewpointsClick);
    onClick(m_ui->BtnViewNext, [this] { MoveToViewpoint(m_currentViewpoint + 1, true); });
    onClick(m_ui->BtnViewPlay, &CVx3dViewer::BtnViewPlayClick);
    onClick(m_ui->BtnSnapshot, &CVx3dViewer::BtnSnapshotClick);
    onClick(m_ui->BtnVideo, &CVx3dViewer::BtnVideoClick);
    onClick(m_ui->BtnReload, &CVx3dViewer::BtnReloadClick);
    onClick(m_ui->BtnGear, [this] { m_gearMenu->popup(QCursor::pos()); });
    onClick(m_ui->BtnHelp, &CVx3dViewer::BtnHelpClick);

    if (isRightToLeft()) {
        m_ui->BtnViewPrev->setIcon(QIcon(":/icons/svg/v3dArr_fr.svg"));
        m_ui->BtnViewNext->setIcon(QIcon(":/icons/svg/v3dArr_fl.svg"));
        for (QToolButton* button : {m_ui->BtnNavWalk, m_ui->BtnViewPlay, m_ui->BtnVideo})
            MirrorButtonIcon(button);
    }
}

void CVx3dViewer::ApplyLanguage()
{
    LocalizeToolTips("Messages", {{m_ui->BtnViewPrev, 88, "< Back", " (F3)"},
                                  {m_ui->BtnViewNext, 87, "Next >", " (F4)"},
                                  {m_ui->BtnReload, 78, "Refresh", " (F5)"},
                                  {m_ui->BtnHelp, 4, "Help", " (F1)"}});
    LocalizeToolTips("Explore3DDlg", {{m_ui->BtnViewpoints, 13, "List of Viewpoints"},
                                      {m_ui->BtnViewPlay, 20, "Visit All Viewpoints"},
                                      {m_ui->BtnVideo, 21, "Capture Movie from Viewpoints"}});
    LocalizeToolTips("MainMenu", {{m_ui->BtnSnapshot, 7, "Save As Image..."}, {m_ui->BtnGear, 19, "Configure"}});
    LocalizeForm("Explore3DDlg", {{m_ui->MenuAddViewpoint, 12, "Add Viewpoint", "..."},
                                  {m_ui->MenuPauseMovie, 22, "Pause Movie at Viewpoints"},
                                  {m_ui->MenuSunShadowPos, 29, "Sun Position", "..."},
                                  {m_ui->MenuSoftShadows, 23, "Draw Soft Shadows"},
                                  {m_ui->MenuWalkingEffect, 24, "Walking Effect"},
                                  {m_ui->MenuMouseLook, 26, "Game-like navigation"},
                                  {m_ui->MenuSaveCPU, 25, "Save CPU"}});
    LocalizeForm("MainMenu", {{m_ui->MenuShowLog, 93, "Show Log"}});
    if (m_sunDialog)
        m_sunDialog->ApplyLanguage();
}

void CVx3dViewer::UpdateTouchMode()
{
    if (m_renderWidget)
        m_renderWidget->UpdateTouchMode();
}

void CVx3dViewer::OpenScene(const CVxString& path, bool keepView)
{
    StopRun();
    const bool hadScene = !std::exchange(m_scenePath, path).IsEmpty();
    if (keepView)
        m_viewBeforeReload.Save(m_renderWidget);
    else
        m_viewBeforeExamine.Valid = false;

    if (hadScene && (m_sceneHasShadows || HasSunShadows())) {
        ReleaseRenderWidget(true);
    } else if (hadScene && keepView) {
        CaptureFrozenFrame();
        ShowWaitPicture(true);
    }
    LoadScene();
}

void CVx3dViewer::LoadScene()
{
    CreateRenderWidget();
    if (m_renderWidget->LoadScene(m_scenePath)) {
        ShowWaitPicture(false);
        m_renderWidget->setFocus();
    } else {
        close();
        ReportMissingOpenGL(nullptr);
    }
}

void CVx3dViewer::OnSceneLoaded()
{
    FillViewpointMenu();
    MenuWalkingEffectClick();

    m_sceneHasShadows = HasSunShadows();
    m_ui->MenuSunShadowPos->setEnabled(m_sceneHasShadows);
    if (!m_sceneHasShadows)
        delete m_sunDialog;
    else if (m_sunDialog)
        m_sunDialog->SetShadow(CVxAppDoc::GetInstance().Project.GlobalShadow);

    m_viewBeforeReload.Restore(m_renderWidget, false);
    UpdateNavigationButtons();
}

void CVx3dViewer::OnModelsLeftOut(const QStringList& models)
{
    // The scene is loaded again after each change of the project, which would otherwise tell the same each time.
    if (std::exchange(m_modelsToldLeftOut, models) == models || models.isEmpty())
        return;
    QTimer::singleShot(0, this, [this, models] { ReportModelsLeftOut(this, models, kMostModelTriangles); });
}

void CVx3dViewer::CreateRenderWidget()
{
    if (m_renderWidget)
        return;
    if (m_logWindow)
        m_logWindow->SetText({});

    QGLFormat format;
    format.setSampleBuffers(m_ui->MenuAntiAliasing->isChecked());
    m_renderWidget = new GLWidget(format, this);
    m_renderWidget->hide();
    m_renderWidget->SetSaveCpu(m_ui->MenuSaveCPU->isChecked());
    m_renderWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_renderWidget->setGeometry(m_ui->LbWaiter->rect());
    m_renderWidget->makeCurrent();
    connect(m_renderWidget, &GLWidget::FpsUpdated, this, &CVx3dViewer::OnFpsCalculated);
}

void CVx3dViewer::ReleaseRenderWidget(bool keepFrame)
{
    StopRun();
    if (!m_renderWidget)
        return;
    if (keepFrame)
        CaptureFrozenFrame();
    else
        m_ui->LbWaiter->setPixmap(LoadReloadSign());
    ShowWaitPicture(true);
    delete std::exchange(m_renderWidget, nullptr);
}

void CVx3dViewer::OnWindowLost()
{
    // Not a frame more into the window that is gone. Closing deletes the viewer, so that the next one gets a window.
    if (m_renderWidget)
        m_renderWidget->OnWindowLost();
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CVx3dViewer::ShowWaitPicture(bool show)
{
    QWidget* current = m_ui->windowLayout->itemAt(0)->widget();
    QWidget* wanted = show || !m_renderWidget ? static_cast<QWidget*>(m_ui->LbWaiter) : m_renderWidget;
    if (wanted == current)
        return;
    wanted->setGeometry(current->geometry());
    m_ui->windowLayout->removeWidget(current);
    m_ui->windowLayout->insertWidget(0, wanted, kSceneStretch);
    current->hide();
    wanted->show();
    if (show)
        repaint();
}

void CVx3dViewer::CaptureFrozenFrame()
{
    const CVxString path = GetFramePicturePath();
    QImage frame;
    if (SaveScreenshot(path) && frame.load(path.ToQString())) {
        frame.setDevicePixelRatio(devicePixelRatioF());
        const QPixmap sign = LoadReloadSign();
        const QSize margin = (frame.size() / frame.devicePixelRatio() - sign.size() / sign.devicePixelRatio()) / 2;
        QPainter(&frame).drawPixmap(margin.width(), margin.height(), sign);
        m_ui->LbWaiter->setPixmap(QPixmap::fromImage(frame));
    }
    QFile::remove(path.ToQString());
}

void CVx3dViewer::OnFpsCalculated(double framesPerSecond)
{
    const QString rate = QString(" @ %1 fps").arg(framesPerSecond, 0, 'f', 1);
    setWindowTitle("3D Viewer - Vintora" + (m_showFrameRate ? rate : QString()));
}

void CVx3dViewer::BtnReloadClick()
{
    GetShell().ProcessCommand(EVxCommand::Explore3D);
}

void CVx3dViewer::BtnHelpClick()
{
    QDialog dialog(this);
    dialog.setWindowTitle(LocalizeQ("Messages", 4, "Help") + " - " + LocalizeQ("Messages", 48, "3D"));
    auto* picture = new QLabel;
    picture->setPixmap(LoadIconPixmap(":/vn_3dview/img/help.png"));
    FillDialog(dialog, picture);
    MakeFixedSizeDialog(&dialog);
    dialog.exec();
}

void CVx3dViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_renderWidget)
        m_renderWidget->setFocus();
}

void CVx3dViewer::hideEvent(QHideEvent* event)
{
    SaveSettings();
    QWidget::hideEvent(event);
}

void CVx3dViewer::closeEvent(QCloseEvent* event)
{
    ReleaseRenderWidget(false);
    delete m_logWindow;
    delete m_sunDialog;
    if (QWidget* mainWindow = GetShell().GetMainWindow(); mainWindow && !CVxAppDoc::GetInstance().Closing)
        mainWindow->activateWindow();
    QWidget::closeEvent(event);
}
