#include "view3d/Viewer.h"

#include "core/AppDoc.h"
#include "editors/ViewpointsEditor.h"
#include "ui_Viewer.h"
#include "view3d/EngineLibrary.h"
#include "view3d/GLWidget.h"
#include "view3d/ViewerMessages.h"
#include "view3d/ViewpointRuns.h"
#include "widgets/Action.h"

#include <QMenu>

void CVx3dViewer::UpdateNavigationButtons()
{
    const int type = Engine().CGE_GetNavigationType();
    m_ui->BtnNavWalk->setChecked(type == kEngineNavigationWalk);
    m_ui->BtnNavFly->setChecked(type == kEngineNavigationFly);
    m_ui->BtnNavExamine->setChecked(type == kEngineNavigationExamine || type == kEngineNavigationTurntable);
}

void CVx3dViewer::SetNavigationType(int type)
{
    if (m_renderWidget)
        m_renderWidget->Wake();
    const bool examining = Engine().CGE_GetNavigationType() == kEngineNavigationTurntable;
    if (type == kEngineNavigationTurntable && !examining) {
        m_viewBeforeExamine.Save(m_renderWidget);
        MoveToOverview();
    } else if (type == kEngineNavigationWalk && examining) {
        m_viewBeforeExamine.Restore(m_renderWidget, true);
    }
    Engine().CGE_SetNavigationType(type);
    UpdateNavigationButtons();
}

void CVx3dViewer::MoveToOverview()
{
    const QString frontView = LocalizeQ("Messages", 50, "Front View");
    for (int index = 0; index < m_viewpointCount; ++index) {
        if (GetSceneViewpointName(index) == frontView) {
            MoveToViewpoint(index, true);
            return;
        }
    }
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    Engine().CGE_GetBoundingBox(&minX, &maxX, &minY, &maxY, &minZ, &maxZ);
    CVx3dSavedView above{{(minX + maxX) / 2, maxY + 1.23f, maxZ - 9.2f},
                         {0, -0.84f, -0.54f},
                         {0, 0.54f, -0.84f},
                         {0, 1, 0},
                         kEngineNavigationTurntable,
                         true};
    above.Restore(m_renderWidget, true);
}

void CVx3dViewer::MoveToViewpoint(int index, bool animated)
{
    if (m_renderWidget)
        m_renderWidget->Wake();
    m_currentViewpoint = index < 0 ? m_viewpointCount - 1 : index < m_viewpointCount ? index : 0;
    Engine().CGE_MoveToViewpoint(m_currentViewpoint, animated);
    MenuWalkingEffectClick();
}

QAction* CVx3dViewer::MakeViewpointAction(int index, const QString& name)
{
    auto* action = new QAction(EscapeMenuText(name), m_viewpointMenu);
    connect(action, &QAction::triggered, this, [this, index] { MoveToViewpoint(index, true); });
    return action;
}

void CVx3dViewer::FillViewpointMenu()
{
    m_viewpointMenu->clear();
    m_viewpointCount = Engine().CGE_GetViewpointsCount();
    m_currentViewpoint = 0;
    for (int index = 0; index < m_viewpointCount; ++index)
        m_viewpointMenu->addAction(MakeViewpointAction(index, GetSceneViewpointName(index)));
    if (m_viewpointCount > 0)
        m_viewpointMenu->addSeparator();
    m_viewpointMenu->addAction(m_ui->MenuAddViewpoint);
}

void CVx3dViewer::BtnViewpointsClick()
{
    // Adding needs the viewpoints mode, which cannot start beside another.
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    m_ui->MenuAddViewpoint->setEnabled(!doc.ActiveEditor || doc.IsModeActive(EVxEditingMode::Viewpoints));
    m_viewpointMenu->popup(QCursor::pos());
}

void CVx3dViewer::MenuAddViewpointClick()
{
    CVxString name;
    if (!AskForViewpointName(this, name))
        return;
    Engine().CGE_AddViewpointFromCurrentView(CVxStringA(name).c_str());
    m_currentViewpoint = m_viewpointCount++;
    m_viewpointMenu->insertAction(m_viewpointMenu->actions().value(m_currentViewpoint),
                                  MakeViewpointAction(m_currentViewpoint, name.ToQString()));

    CVx3dSavedView view;
    view.Save(m_renderWidget);
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (doc.IsModeActive(EVxEditingMode::Viewpoints) || doc.SetViewpointEditing(true))
        doc.GetEditor<CVxViewpointsEditor>().AddViewpoint(MakeViewpoint(view, doc.Project, name));
}

bool CVx3dViewer::SaveScreenshot(const CVxString& path) const
{
    return m_renderWidget && m_renderWidget->IsEngineStarted() && !path.IsEmpty() &&
           Engine().CGE_SaveScreenshotToFile(GetAppHelper().ToNarrowPath(path).c_str());
}

void CVx3dViewer::BtnSnapshotClick()
{
    if (const CVxString path = AskForSnapshotFile(this); !path.IsEmpty() && !SaveScreenshot(path))
        ReportUnwrittenFile(this, path);
}

void CVx3dViewer::StartRun(std::unique_ptr<IVxViewpointRun> run)
{
    m_run = std::move(run);
    if (m_run)
        m_runTimer.start(m_run->GetStepInterval());
}

bool CVx3dViewer::StopRun()
{
    m_runTimer.stop();
    return std::exchange(m_run, nullptr) != nullptr;
}

void CVx3dViewer::BtnViewPlayClick()
{
    if (!StopRun())
        StartRun(StartTour(*this, m_ui->MenuPauseMovie->isChecked()));
}

void CVx3dViewer::BtnVideoClick()
{
    if (!StopRun())
        StartRun(StartRecording(*this, m_ui->MenuPauseMovie->isChecked(), m_ui->BtnVideo->toolTip()));
}
