#include "view3d/SetupForm.h"

#include "core/AppDoc.h"
#include "editors/ViewpointsEditor.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/system/Options.h"
#include "ui_SetupForm.h"
#include "view3d/ActiveXWnd.h"
#include "view3d/TimeAndPosDlg.h"
#include "view3d/ViewerMessages.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"
#include "widgets/Shell.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QScopedValueRollback>
#include <QToolBar>

namespace {

constexpr int kIconSize = 14;
constexpr int kButtonSize = 20;
constexpr int kTouchButtonSize = 26;

constexpr double kLowestEye = 1;
constexpr double kNarrowestView = 10;
constexpr double kWidestView = 180;

[[nodiscard]] CVxAppDoc& Doc()
{
    return CVxAppDoc::GetInstance();
}

[[nodiscard]] CVxViewpointsEditor& Editor()
{
    return Doc().GetEditor<CVxViewpointsEditor>();
}

} // namespace

CVx3dSetupForm::CVx3dSetupForm(QWidget* parent)
    : QWidget(parent),
      m_ui(std::make_unique<Ui::CVx3dSetupForm>()),
      m_toolBar(new QToolBar(this)),
      m_listMenu(new QMenu(this))
{
    m_ui->setupUi(this);
    SetUpList();
    SetUpOptions();
    UpdateToolBarButtonSize();
    ApplyLanguage();
}

CVx3dSetupForm::~CVx3dSetupForm() = default;

void CVx3dSetupForm::SetUpList()
{
    QListWidget* list = m_ui->LsCoords;
    const auto addButton = [this](QAction* action, const char* icon, auto slot) {
        action->setIcon(LoadIconPixmap(icon, kIconSize));
        m_toolBar->addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addButton(m_ui->BtnItemAdd, ":/icons/svg/LayerAdd.svg", &CVx3dSetupForm::BtnItemAddClick);
    addButton(m_ui->BtnItemRemove, ":/icons/svg/LayerRemove.svg",
              [list] { Editor().RemoveViewpoint(list->currentRow()); });
    addButton(m_ui->BtnItemUp, ":/icons/svg/LayerUp.svg", [list] { Editor().MoveViewpoint(list->currentRow(), true); });
    addButton(m_ui->BtnItemDown, ":/icons/svg/LayerDown.svg",
              [list] { Editor().MoveViewpoint(list->currentRow(), false); });
    m_toolBar->setIconSize(QSize(ScaleToDpi(kIconSize), ScaleToDpi(kIconSize)));
    m_toolBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ui->titleLayout->insertWidget(1, m_toolBar);

    m_listMenu->addAction(GetShell().GetAction(EVxCommand::Properties));
    connect(list, &QWidget::customContextMenuRequested, this, [this] { m_listMenu->popup(QCursor::pos()); });
    connect(list, &QListWidget::doubleClicked, [] { Doc().ExecuteCommand(EVxCommand::Properties); });
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_refillingList && Doc().IsModeActive(EVxEditingMode::Viewpoints))
            Editor().SelectViewpoint(row);
    });
}

void CVx3dSetupForm::SetUpOptions()
{
    connect(m_ui->ChkAllFloors, &QCheckBox::clicked, [](bool on) {
        Doc().Project.Viewpoints.AllFloors = on;
        GetAppHelper().RepaintPlan();
    });
    connect(m_ui->ChkIncludeStdViews, &QCheckBox::clicked, [](bool on) { Doc().Project.Viewpoints.IncludeStd = on; });
    connect(m_ui->ChkGlobalShadow, &QCheckBox::clicked, [](bool on) { Doc().Project.GlobalShadow.Enabled = on; });
    connect(m_ui->BtnShadowPos, &QPushButton::clicked, this, &CVx3dSetupForm::BtnShadowPosClick);
    connect(m_ui->CbOpenTarget, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int viewer) {
        // Only our own viewer knows the sun.
        m_ui->ChkGlobalShadow->setEnabled(viewer == 0);
        m_ui->BtnShadowPos->setEnabled(viewer == 0);
    });
    ConnectHelpButton(m_ui->BtnHelp, EVxHelpTopic::Explore3DDlg);
}

void CVx3dSetupForm::ApplyLanguage()
{
    LocalizeForm("Explore3DDlg", {{this, 1, "Explore in 3D - Setup"},
                                  {m_ui->LbList, 13, "List of Viewpoints"},
                                  {m_ui->BtnItemAdd, 12, "Add Viewpoint"},
                                  {m_ui->BoxOptions, 7, "Options"},
                                  {m_ui->ChkAllFloors, 18, "All floors"},
                                  {m_ui->ChkIncludeStdViews, 17, "Include top views"},
                                  {m_ui->ChkGlobalShadow, 28, "Sun shadow"},
                                  {m_ui->BtnShadowPos, 29, "Location and Time", "..."},
                                  {m_ui->LbWallsTransp, 2, "Walls transparency:"},
                                  {m_ui->LbAvararHeight, 11, "Look from height: "},
                                  {m_ui->LbFieldOfView, 27, "Field of view:"},
                                  {m_ui->LbZoom, 6, "Zoom:"}});
    LocalizeForm(
        "LayersWindow",
        {{m_ui->BtnItemRemove, 4, "Remove"}, {m_ui->BtnItemUp, 8, "Move Up"}, {m_ui->BtnItemDown, 9, "Move Down"}});
    LocalizeForm("OptionsDlg", {{m_ui->ChkRotate3dViewDown, 30, "Tilt 3D viewpoints 10 deg down"}});
    LocalizeForm("Messages", {{m_ui->BtnHelp, 4, "Help"}});
    m_ui->CbWallsTransp->setItemText(0, LocalizeQ("Explore3DDlg", 3, "Solid"));
    m_ui->CbWallsTransp->setItemText(1, LocalizeQ("Explore3DDlg", 4, "Invisible"));
    AlignUnitLabels({m_ui->LbHeightUnit, m_ui->LbAngleUnit, m_ui->LbZoomUnit});
}

void CVx3dSetupForm::UpdateToolBarButtonSize()
{
    SetToolBarButtonSize(m_toolBar, kButtonSize, kTouchButtonSize);
}

void CVx3dSetupForm::ShowDock(bool show)
{
    ShowDockOf(this, show);
}

QSize CVx3dSetupForm::sizeHint() const
{
    return {CVxOptions::GetInstance()->RightDockWidth, QWidget::sizeHint().height()};
}

void CVx3dSetupForm::RefreshViewpointList(int row)
{
    const QScopedValueRollback refilling(m_refillingList, true);
    QListWidget* list = m_ui->LsCoords;
    const int count = Doc().IsModeActive(EVxEditingMode::Viewpoints) ? int(Doc().Project.Viewpoints.Items.size()) : 0;
    while (list->count() > count)
        delete list->item(list->count() - 1);
    while (list->count() < count)
        list->addItem(QString());
    for (int index = 0; index < count; ++index)
        list->item(index)->setText(Editor().GetViewpointLabel(index).ToQString());
    if (row > kKeepRow)
        list->setCurrentRow(row);
}

const CVxVrmlViewers& CVx3dSetupForm::DetectVrmlViewers()
{
    if (!m_viewers) {
        CVx3dActiveXWnd* window = GetShell().Get3dActiveXWnd();
        m_viewers = {window && window->IsControlAvailable(), DetectVrmlPlugin(Doc().AppFolder + "library.wrl")};
    }
    return *m_viewers;
}

void CVx3dSetupForm::FillViewerChoice()
{
    QComboBox* choice = m_ui->CbOpenTarget;
    choice->clear();
    choice->addItem("Vintora 3D Viewer");
    if (DetectVrmlViewers().Any())
        choice->addItem("VRML plugin");
    choice->addItem(LocalizeQ("Explore3DDlg", 19, "Open in web browser"));
    choice->setCurrentIndex(std::clamp(CVxOptions::GetInstance()->Open3DViewMode, 0, choice->count() - 1));
}

void CVx3dSetupForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    RefreshViewpointList(kKeepRow);
    FillViewerChoice();

    const CVxProject& project = Doc().Project;
    m_ui->ChkAllFloors->setChecked(project.Viewpoints.AllFloors);
    m_ui->ChkIncludeStdViews->setChecked(project.Viewpoints.IncludeStd);
    m_ui->ChkGlobalShadow->setChecked(project.GlobalShadow.Enabled);

    const CVxOptions& options = *CVxOptions::GetInstance();
    m_ui->CbWallsTransp->setCurrentIndex(options.View3DWallsTransp);
    m_ui->ChkRotate3dViewDown->setChecked(options.View3DRotatedDown);
    ShowNumber(m_ui->EdZoom, options.View3DZoom);
    ShowNumber(m_ui->EdAvatarHeight, options.View3DAvatarHeight);
    ShowNumber(m_ui->EdFieldOfView, options.View3DFieldOfView);
}

void CVx3dSetupForm::hideEvent(QHideEvent* event)
{
    CVxOptions& options = *CVxOptions::GetInstance();
    options.Open3DViewMode = m_ui->CbOpenTarget->currentIndex();
    options.View3DWallsTransp = m_ui->CbWallsTransp->currentIndex();
    options.View3DRotatedDown = m_ui->ChkRotate3dViewDown->isChecked();
    options.View3DAvatarHeight = std::max(ReadNumber(m_ui->EdAvatarHeight, options.View3DAvatarHeight), kLowestEye);
    options.View3DFieldOfView =
        std::clamp(ReadNumber(m_ui->EdFieldOfView, options.View3DFieldOfView), kNarrowestView, kWidestView);
    if (const int zoom = ClampToInt(ReadNumber(m_ui->EdZoom, options.View3DZoom)); zoom > 0)
        options.View3DZoom = zoom;
    QWidget::hideEvent(event);
}

void CVx3dSetupForm::BtnItemAddClick()
{
    CVxViewpoint viewpoint;
    viewpoint.Floor = Doc().Project.GetCurrentFloorIndex();
    if (AskForViewpointName(GetShell().GetMainWindow(), viewpoint.Name))
        Editor().AddViewpoint(viewpoint);
}

void CVx3dSetupForm::BtnShadowPosClick()
{
    CVxTimeAndPosDlg dialog(Doc().Project.GlobalShadow, false, this);
    if (dialog.exec() == QDialog::Accepted)
        Doc().Project.GlobalShadow = dialog.GetShadow();
}

CVx3dSetupForm* Create3dSetupDock()
{
    auto* form = new CVx3dSetupForm;
    CreateDockFor(form, Qt::RightDockWidgetArea, Qt::RightDockWidgetArea)->hide();
    return form;
}
