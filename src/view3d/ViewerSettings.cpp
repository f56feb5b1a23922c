#include "view3d/Viewer.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "ui_Viewer.h"
#include "view3d/EngineLibrary.h"
#include "view3d/GLWidget.h"
#include "view3d/OpenGLInfo.h"
#include "view3d/TimeAndPosDlg.h"
#include "view3d/ViewerWindows.h"

#include <QMenu>

namespace {

constexpr QSize kLogSize(600, 500);
constexpr int kSunDialogTop = 20;
constexpr char kSunNode[] = "VX_THE_SUN";

[[nodiscard]] bool IsOn(EVxEngineVariable variable)
{
    return Engine().CGE_GetVariableInt(variable) == 1;
}

/// Warnings that say nothing about the user's project.
[[nodiscard]] bool IsNoise(const QString& warning)
{
    return warning.startsWith("Triangulator:", Qt::CaseInsensitive) || warning.contains("Remopoint");
}

/// `value` is in the plan's axes, where z is up.
void SetSunField(const char* field, const CVxPoint3D& value)
{
    Engine().CGE_SetNodeFieldValue(kSunNode, field, float(value.x), float(value.z), float(value.y), 0);
}

} // namespace

void CVx3dViewer::SetUpGearMenu()
{
    const auto add = [this](QAction* action, auto slot) {
        m_gearMenu->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    m_gearMenu->addAction(m_ui->MenuPauseMovie);
    m_gearMenu->addSeparator();
    add(m_ui->MenuSunShadowPos, &CVx3dViewer::MenuSunShadowPosClick);
    add(m_ui->MenuSoftShadows, &CVx3dViewer::ApplyShadowAndOcclusion);
    add(m_ui->MenuWalkingEffect, &CVx3dViewer::MenuWalkingEffectClick);
    add(m_ui->MenuMouseLook, &CVx3dViewer::MenuMouseLookClick);
    m_gearMenu->addSeparator();
    add(m_ui->MenuAntiAliasing, &CVx3dViewer::MenuAntiAliasingClick);
    add(m_ui->MenuOcclusionQuery, &CVx3dViewer::ApplyShadowAndOcclusion);
    add(m_ui->MenuSaveCPU, &CVx3dViewer::MenuSaveCPUClick);
    add(m_ui->MenuShowLog, [this] { BringWindowUp(CreateLogWindow()); });
    add(m_ui->MenuOpenGLInfo, &CVx3dViewer::MenuOpenGLInfoClick);
    connect(m_ui->MenuAddViewpoint, &QAction::triggered, this, &CVx3dViewer::MenuAddViewpointClick);
}

std::vector<QAction*> CVx3dViewer::GetStoredSwitches() const
{
    return {m_ui->MenuPauseMovie,    m_ui->MenuSoftShadows, m_ui->MenuAntiAliasing,
            m_ui->MenuWalkingEffect, m_ui->MenuSaveCPU,     m_ui->MenuOcclusionQuery};
}

void CVx3dViewer::RestoreSettings()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    CVxStringTokenizer flags(options.Viewer3DOptions, "|");
    const bool maximized = flags.NextToken() == "1";
    for (QAction* action : GetStoredSwitches()) {
        if (flags.HasMoreTokens())
            action->setChecked(flags.NextToken() == "1");
    }
    RestoreWindowPlace(*this, options.Viewer3DWndSize);
    if (maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CVx3dViewer::SaveSettings() const
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.Viewer3DOptions = isMaximized() ? "1|" : "0|";
    for (const QAction* action : GetStoredSwitches())
        options.Viewer3DOptions += action->isChecked() ? "1|" : "0|";
    StoreWindowPlace(*this, options.Viewer3DWndSize);
}

bool CVx3dViewer::HandleKey(int key)
{
    switch (key) {
    case Qt::Key_F:
        m_showFrameRate = !m_showFrameRate;
        return true;
    case Qt::Key_H:
        if (m_sceneHasShadows)
            MenuSunShadowPosClick();
        return m_sceneHasShadows;
    case Qt::Key_L:
        Engine().CGE_SetVariableInt(kEngineVariableStoredToggle, !IsOn(kEngineVariableStoredToggle));
        return true;
    case Qt::Key_O:
        m_ui->MenuSoftShadows->trigger();
        return true;
    case Qt::Key_Q:
        m_ui->MenuOcclusionQuery->trigger();
        return true;
    case Qt::Key_G:
        MenuMouseLookClick();
        return true;
    case Qt::Key_Escape:
        if (!IsOn(kEngineVariableMouseLook))
            return StopRun();
        MenuMouseLookClick();
        return true;
    default:
        return false;
    }
}

void CVx3dViewer::ApplyShadowAndOcclusion()
{
    Engine().CGE_SetVariableInt(kEngineVariableOcclusionCulling, m_ui->MenuOcclusionQuery->isChecked());
    Engine().CGE_SetVariableInt(kEngineVariableSoftShadows, m_ui->MenuSoftShadows->isChecked());
}

void CVx3dViewer::MenuAntiAliasingClick()
{
    m_viewBeforeReload.Save(m_renderWidget);
    ReleaseRenderWidget(true);
    LoadScene();
}

void CVx3dViewer::MenuWalkingEffectClick()
{
    Engine().CGE_SetVariableInt(kEngineVariableWalkingEffect, m_ui->MenuWalkingEffect->isChecked());
}

void CVx3dViewer::MenuMouseLookClick()
{
    const bool on = !IsOn(kEngineVariableMouseLook);
    Engine().CGE_SetVariableInt(kEngineVariableMouseLook, on);
    Engine().CGE_SetVariableInt(kEngineVariableAimAtCentre, on);
}

void CVx3dViewer::MenuSaveCPUClick()
{
    if (m_renderWidget)
        m_renderWidget->SetSaveCpu(m_ui->MenuSaveCPU->isChecked());
}

void CVx3dViewer::MenuOpenGLInfoClick()
{
    char text[8192] = {};
    Engine().CGE_GetOpenGLInformation(text, sizeof text);
    ShowOpenGLInfoDialog(QString::fromUtf8(text), this);
}

CVxTextWindow& CVx3dViewer::CreateLogWindow()
{
    if (!m_logWindow)
        m_logWindow = new CVxTextWindow("Log - Warnings", kLogSize, this);
    return *m_logWindow;
}

void CVx3dViewer::AddLogText(const QString& text)
{
    if (!IsNoise(text))
        CreateLogWindow().AddParagraph(text);
}

void CVx3dViewer::MenuSunShadowPosClick()
{
    if (!m_sunDialog) {
        m_sunDialog = new CVxTimeAndPosDlg(CVxAppDoc::GetInstance().Project.GlobalShadow, true, this);
        connect(m_sunDialog, &CVxTimeAndPosDlg::timeOrPosChanged, this, &CVx3dViewer::OnSunShadowTimeOrPosChanged);
        m_sunDialog->adjustSize();
        // At the viewer's far side from where lines begin, clear of its menu, as a mirrored window has it.
        const int side = isRightToLeft() ? x() : x() + width() - m_sunDialog->width();
        m_sunDialog->move(side, y() + kSunDialogTop);
    }
    m_sunDialog->show();
}

void CVx3dViewer::OnSunShadowTimeOrPosChanged(CVxGlobalShadow* settings)
{
    CVxProject& project = CVxAppDoc::GetInstance().Project;
    if (!settings->Enabled || !project.GlobalShadow.Enabled)
        return;
    const CVxPoint3D towardsSun = project.GetSunDirection(settings);
    const CVxPoint plan = CVxPoint(project.GetTotalWidth(), project.GetTotalHeight()) * GetSceneScale(project);
    SetSunField("projectionLocation", towardsSun * ((plan.x + plan.y) * 10) + CVxPoint3D(plan / 2, 0));
    SetSunField("direction", towardsSun * -1);
    project.GlobalShadow = *settings;
}
