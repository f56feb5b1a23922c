#include "app/MainToolbar.h"

#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "widgets/Icons.h"
#include "widgets/ScreenScale.h"

#include <QGuiApplication>
#include <QMenu>
#include <QToolButton>

namespace {

using Cmd = EVxCommand;

constexpr bool kToggle = true;
constexpr bool kPush = false;
constexpr EVxToolbarModes kAll = EVxToolbarMode::All;
constexpr EVxToolbarModes kDesktop = EVxToolbarMode::Desktop;
constexpr EVxToolbarModes kTouch = EVxToolbarMode::Touch | EVxToolbarMode::Tablet;
constexpr EVxToolbarModes kNoTablet = EVxToolbarMode::Desktop | EVxToolbarMode::Touch;

// clang-format off
const std::initializer_list<CVxToolbarEntry> kLeadingEntries = {
    {Cmd::AcceptChanges, "tbOk"},
    {Cmd::DiscardChanges, "tbCancel"},
    {Cmd::SelectSide, "tbSideview"},
    {},
    {Cmd::NewProject, "tbFileNew", kPush, kDesktop},
    {Cmd::Open, "tbFileOpen", kPush, kDesktop},
    {Cmd::OpenOrNew, "tbFileOpen", kPush, kTouch},
    {Cmd::Save, "tbFileSave"},
    {Cmd::Print, "tbPrint", kPush, kDesktop},
    {Cmd::Undo, "tbUndo"},
    {Cmd::Redo, "tbRedo"},
    {Cmd::CopyProperties, "tbPaintFormat", kToggle, kDesktop},
    {},
    {Cmd::SelectionTool, "tbPointer", kToggle},
    {Cmd::NewWall, "tbWall", kToggle},
    {Cmd::NewWallPolygon, "tbWalls", kToggle},
    {Cmd::NewFloorOpening, "tbStairsRect", kToggle},
    {Cmd::NewEllipticalFloorOpening, "tbStairsCirc", kToggle},
    {Cmd::NewPolygonalFloorOpening, "tbStairsPoly", kToggle},
    {Cmd::AddAttachment, "tbPlus", kToggle},
    {Cmd::Pen1, "tbAnnotPenRed", kToggle},
    {Cmd::Pen2, "tbAnnotPenBlue", kToggle},
    {Cmd::Pen3, "tbAnnotPenBlack", kToggle},
    {Cmd::Highlighter, "tbAnnotHltr", kToggle},
    {Cmd::Eraser, "tbAnnotEraser", kToggle},
    {},
    {Cmd::RemoveAttachment, "tbMinus"},
    {Cmd::ClearAnnotations, "Clear10"},
    {},
    {Cmd::ProjectProperties, "tbProjProperties"},
    {Cmd::EditWalls, "tbWallEdit"},
    {Cmd::Rooms, "tbRooms", kPush, kTouch},
    {Cmd::AddObject, "tbAddObject", kPush, kTouch},
    {Cmd::SelectMoreObjects, "tbMultiSelect", kPush, kTouch},
    {Cmd::Layers, "tbLayers", kPush, kTouch},
    {Cmd::Group, "tbGroup", kPush, kDesktop},
    {Cmd::Ungroup, "tbUngroup"},
    {Cmd::EditFromSide, "tbSideview", kPush, kDesktop},
    {Cmd::NewMeasurement, "tbMeasure", kPush, kDesktop},
    {Cmd::Annotations, "tbAnnotations"},
    {},
    // A hidden action's shortcut is off too, so + and - do not zoom in the touch layout, which zooms with the fingers.
    {Cmd::BestFit, "tbZoomFit", kPush, kDesktop},
    {Cmd::ZoomIn, "tbZoomIn", kPush, kDesktop},
    {Cmd::ZoomOut, "tbZoomOut", kPush, kDesktop},
    {},
    {Cmd::ShowLibraryWindow, "tbLibraryWnd", kToggle, kDesktop},
    {Cmd::ShowObjectListing, "tbObjectListing", kToggle, kDesktop},
    {Cmd::ShoppingCart, "tbCart"},
    {Cmd::ModeTransformations, "tbTransform", kPush, kDesktop},
    {Cmd::MirrorPolygonHorizontally, "tbFlipV"},
    {Cmd::MirrorPolygonVertically, "tbFlipH"},
    {Cmd::RotatePolygonLeft, "arrowOrangeRotL"},
    {Cmd::RotatePolygonRight, "arrowOrangeRotR"},
    {Cmd::BuildOnFloorPlanImage, "tbWallsDraw", kToggle},
    {Cmd::ModeBuildOnFloorPlanImage, "tbWallsDraw"},
    {Cmd::MoreFunctions, "tbOtherFn", kPush, kTouch},
    {Cmd::Export, "tbExport", kPush, kTouch},
    {Cmd::Options, "tbSettings2", kPush, kTouch},
    {Cmd::ShowObjects, "tbViewObjects", kToggle},
    {},
    {Cmd::Explore3D, "tbView3D"},
    {Cmd::Explore3DSetup, "tbView3DGear", kPush, kDesktop},
};

/// At the far end of the bar.
const std::initializer_list<CVxToolbarEntry> kTrailingEntries = {
    {Cmd::TouchMode, "tbTouchMode", kToggle, kNoTablet},
    {Cmd::HelpOverlay, "tbInfo", kPush, kAll},
};
// clang-format on

[[nodiscard]] QIcon LoadToolbarIcon(const char* name)
{
    return LoadDeferredIcon(QStringLiteral(":/icons/svg/%1.svg").arg(name));
}

} // namespace

CVxAction* CreateCommandAction(EVxCommand command, int subIndex, const CVxString& text, QObject* parent)
{
    CVxMainWindow* window = CVxMainWindow::GetInstance();
    auto* action = new CVxAction(command, subIndex, text, parent ? parent : window);
    QObject::connect(action, &QAction::triggered, window, &CVxMainWindow::OnMainToolbarAction);
    return action;
}

CVxMainToolbar::CVxMainToolbar(QWidget* parent) : QToolBar(parent)
{
    setContextMenuPolicy(Qt::PreventContextMenu);
    FillBar(this, kLeadingEntries);
    auto* spacer = new QWidget(this);
    spacer->setObjectName("Spacer");
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);
    FillBar(this, kTrailingEntries);
    m_entries = actions();

    auto* imageMenu = new QMenu(this);
    imageMenu->addAction(GetCheckableAction(Cmd::ShowFloorPlanImage));
    AddCommands(imageMenu, {Cmd::SelectFloorPlanImage, Cmd::CalibrateFloorPlanImage, Cmd::RemoveFloorPlanImage});
    GetAction(Cmd::ModeBuildOnFloorPlanImage)->setMenu(imageMenu);
    ApplyLanguageToEntries();
}

void CVxMainToolbar::FillBar(QToolBar* bar, std::initializer_list<CVxToolbarEntry> entries)
{
    constexpr int kIconSize = 25;
    bar->setFloatable(false);
    bar->setMovable(false);
    bar->setIconSize(QSize(kIconSize, kIconSize) * GetDpiScaleFactor());
    for (const CVxToolbarEntry& entry : entries) {
        if (entry.Command == Cmd::None)
            bar->addSeparator();
        else
            bar->addAction(AddToolbarAction(entry));
    }
}

void CVxMainToolbar::AddCommands(QMenu* menu, std::initializer_list<EVxCommand> commands)
{
    for (const EVxCommand command : commands) {
        if (command == Cmd::None)
            menu->addSeparator();
        else
            menu->addAction(GetAction(command));
    }
}

CVxAction* CVxMainToolbar::GetAction(EVxCommand command, int subIndex)
{
    CVxAction*& action = m_actions[{command, subIndex}];
    if (!action)
        action = CreateCommandAction(command, subIndex, {});
    return action;
}

CVxAction* CVxMainToolbar::GetCheckableAction(EVxCommand command, int subIndex)
{
    CVxAction* action = GetAction(command, subIndex);
    action->setCheckable(true);
    return action;
}

CVxAction* CVxMainToolbar::FindAction(EVxCommand command, int subIndex) const
{
    const auto found = m_actions.find({command, subIndex});
    return found == m_actions.end() ? nullptr : found->second;
}

void CVxMainToolbar::RemoveAction(CVxAction* action)
{
    m_actions.erase({action->GetCommand(), action->GetSubIndex()});
}

CVxAction* CVxMainToolbar::AddToolbarAction(const CVxToolbarEntry& entry)
{
    CVxAction* action = GetAction(entry.Command);
    if (entry.Icon)
        action->setIcon(LoadToolbarIcon(entry.Icon));
    action->setCheckable(entry.Checkable);
    action->ModeMask = entry.Modes;
    return action;
}

void CVxMainToolbar::RefreshActionTexts()
{
    for (const auto& [key, action] : m_actions)
        action->SetActionTexts();
    ApplyLanguageToEntries();
}

void CVxMainToolbar::ApplyLanguageToEntries()
{
    const bool mirrored = QGuiApplication::isRightToLeft();
    GetAction(Cmd::Undo)->setIcon(LoadToolbarIcon(mirrored ? "tbRedo" : "tbUndo"));
    GetAction(Cmd::Redo)->setIcon(LoadToolbarIcon(mirrored ? "tbUndo" : "tbRedo"));
    GetAction(Cmd::CopyProperties)->SetOwnText(CVxAppDoc::GetInstance().GetCommandName(Cmd::CopyProperties, true));
}

void CVxMainToolbar::SetCommandChecked(EVxCommand command, bool checked)
{
    if (CVxAction* action = FindAction(command))
        action->setChecked(checked);
}

void CVxMainToolbar::SetCommandEnabled(EVxCommand command, bool enabled)
{
    if (CVxAction* action = FindAction(command))
        action->setEnabled(enabled);
}

void CVxMainToolbar::SetCommandVisible(EVxCommand command, bool visible)
{
    if (CVxAction* action = FindAction(command))
        action->setVisible(visible);
}

bool CVxMainToolbar::IsCommandVisible(EVxCommand command) const
{
    const CVxAction* action = FindAction(command);
    return action && action->isVisible();
}

QToolButton* CVxMainToolbar::GetToolButton(EVxCommand command) const
{
    return qobject_cast<QToolButton*>(widgetForAction(FindAction(command)));
}

std::vector<CVxAction*> CVxMainToolbar::GetEntries() const
{
    return GetCommandActions(m_entries);
}

void CVxMainToolbar::ShowActionsForMode(EVxToolbarMode mode)
{
    clear();
    for (QAction* entry : qAsConst(m_entries)) {
        const auto* action = qobject_cast<CVxAction*>(entry);
        if (!action || action->ModeMask.testFlag(mode))
            addAction(entry);
    }
}

void CVxMainToolbar::TidySeparators()
{
    // A separator waits here for a visible command behind it.
    QAction* pending = nullptr;
    bool seen = false;
    std::set<QAction*> shown;
    for (QAction* action : actions()) {
        if (action->isSeparator()) {
            if (std::exchange(seen, false))
                pending = action;
        } else if (!qobject_cast<CVxAction*>(action)) {
            pending = nullptr;
            seen = false;
        } else if (action->isVisible()) {
            shown.insert(std::exchange(pending, nullptr));
            seen = true;
        }
    }
    for (QAction* action : actions()) {
        if (action->isSeparator())
            action->setVisible(shown.count(action) > 0);
    }
}
