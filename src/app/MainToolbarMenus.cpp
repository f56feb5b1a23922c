#include "app/MainToolbar.h"

#include <QMenu>

namespace {

using Cmd = EVxCommand;

constexpr Cmd kSeparator = Cmd::None;

QMenu* AddSubmenu(QMenu* menu)
{
    return menu->addMenu(QString());
}

} // namespace

void CVxMainToolbar::FillProjectMenu(QMenu* menu, QMenu*& importMenu, QMenu*& exportMenu, QMenu*& samplesMenu)
{
    AddCommands(menu, {Cmd::ProjectProperties, Cmd::EditWalls, Cmd::Rooms, Cmd::TerrainEditor, Cmd::Transformations});
    menu->addAction(GetCheckableAction(Cmd::Comments));
    AddCommands(menu, {Cmd::Attachments, kSeparator, Cmd::NewWindow, Cmd::NewProject, Cmd::Open, Cmd::BrowseProjects,
                       Cmd::Save, Cmd::SaveAs, Cmd::Print, kSeparator});
    importMenu = AddSubmenu(menu);
    AddCommands(importMenu, {Cmd::ObjectListing});
    exportMenu = AddSubmenu(menu);
    AddCommands(exportMenu, {Cmd::SaveAsImage, Cmd::CopyImageToClipboard, Cmd::CopyListingToClipboard,
                             Cmd::CopyStatisticsToClipboard, Cmd::ExportWebPage});
    AddCommands(menu, {kSeparator, Cmd::MergeProjects, kSeparator, Cmd::RecentFile1, Cmd::RecentFile2, Cmd::RecentFile3,
                       Cmd::RecentFile4});
    samplesMenu = AddSubmenu(menu);
    AddCommands(menu, {kSeparator, Cmd::Exit});
    GetAction(Cmd::Exit)->setMenuRole(QAction::QuitRole);
}

void CVxMainToolbar::FillEditMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::Undo, Cmd::Redo, kSeparator, Cmd::Cut, Cmd::Copy, Cmd::Paste, kSeparator, Cmd::SelectAll,
                       Cmd::Deselect});
}

void CVxMainToolbar::FillFloorMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::AddFloor, Cmd::RemoveFloor, Cmd::SwapWithHigherFloor, Cmd::SwapWithLowerFloor, kSeparator,
                       Cmd::GoUpOneFloor, Cmd::GoDownOneFloor});
}

void CVxMainToolbar::FillObjectsMenu(QMenu* menu, QMenu*& addObjectMenu, QMenu*& alignMenu)
{
    addObjectMenu = AddSubmenu(menu);
    AddCommands(menu, {Cmd::AddLabel, Cmd::AddLine, kSeparator, Cmd::AddDimensionLine, Cmd::DimensionAllWalls,
                       Cmd::InsertAreas, kSeparator});
    alignMenu = AddSubmenu(menu);
    AddCommands(alignMenu, {Cmd::AlignLeft, Cmd::AlignHorizontalCenter, Cmd::AlignRight, Cmd::AlignTop,
                            Cmd::AlignVerticalCenter, Cmd::AlignBottom, kSeparator});
    AddCommands(alignMenu, {Cmd::DistributeHorizontally, Cmd::DistributeVertically, kSeparator, Cmd::SnapHorizontally,
                            Cmd::SnapVertically, kSeparator});
    AddOrderCommands(alignMenu);
    AddCommands(alignMenu, {kSeparator, Cmd::AlignRelativeToDrawing, Cmd::AlignRelativeToProject, kSeparator,
                            Cmd::ShowAlignmentPalette});
    AddCommands(menu, {Cmd::MoveLabelsToNewLayer, kSeparator, Cmd::RemoveAllObjects, Cmd::RemoveAllLabels,
                       Cmd::RemoveAllDimensionLines, kSeparator, Cmd::BrowseUserLibrary});
}

void CVxMainToolbar::AddOrderCommands(QMenu* menu)
{
    AddCommands(menu,
                {Cmd::BringToFront, Cmd::BringForward, Cmd::SendBackward, Cmd::SendToBack, Cmd::OrderByZPosition});
}

void CVxMainToolbar::FillViewMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::Zoom100, Cmd::ZoomIn, Cmd::ZoomOut, Cmd::BestFit, Cmd::ZoomToSelection, kSeparator,
                       Cmd::Explore3D, Cmd::Explore3DSetup});
    for (const Cmd panel :
         {Cmd::ShowLibraryWindow, Cmd::ShowObjectListing, Cmd::ShowLayersWindow, Cmd::ShowAlignmentPalette})
        menu->addAction(GetCheckableAction(panel));
    menu->addSeparator();
    for (const Cmd toggle : {Cmd::ShowAnnotations, Cmd::DrawBlackAndWhite, Cmd::DrawFloorTextures, Cmd::ShowGrid,
                             Cmd::ShowGridLabels, Cmd::ShowCaptions})
        menu->addAction(GetCheckableAction(toggle));
}

void CVxMainToolbar::FillConfigureMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::Options, kSeparator, Cmd::AdditionalLibraries});
    GetAction(Cmd::Options)->setMenuRole(QAction::PreferencesRole);
}

void CVxMainToolbar::FillHelpMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::Help, Cmd::Wiki, kSeparator, Cmd::WhatsNew, Cmd::VisitWebSite, Cmd::CheckForNewVersion,
                       kSeparator, Cmd::About});
    GetAction(Cmd::About)->setMenuRole(QAction::AboutRole);
}

void CVxMainToolbar::FillObjectMenu(QMenu* menu, QMenu*& layerMenu)
{
    AddCommands(menu, {Cmd::Properties, Cmd::EditPolygonPoints, Cmd::SelectObjectImage, Cmd::FollowLink, Cmd::Duplicate,
                       Cmd::Remove, Cmd::DimensionObject, Cmd::SelectSameColor, kSeparator});
    AddCommands(menu, {Cmd::Lock, Cmd::LockSize, kSeparator, Cmd::ContextGroup, Cmd::Ungroup, kSeparator});
    layerMenu = AddSubmenu(menu);
    AddOrderCommands(menu);
    AddCommands(menu, {Cmd::SetZToTerrainLevel, kSeparator, Cmd::RotateRight, Cmd::RotateLeft, Cmd::Rotate180});
    menu->addAction(AddToolbarAction({Cmd::MirrorHorizontally, "tbFlipV"}));
    menu->addAction(AddToolbarAction({Cmd::MirrorVertically, "tbFlipH"}));

    // This menu hides the order commands that do not apply, but the Objects menu shares their actions.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        for (const Cmd command :
             {Cmd::BringToFront, Cmd::BringForward, Cmd::SendBackward, Cmd::SendToBack, Cmd::OrderByZPosition})
            SetCommandVisible(command, true);
    });
}

void CVxMainToolbar::FillPlanMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::AddLabelHere, Cmd::DimensionWall, kSeparator, Cmd::FloorColor, Cmd::Rooms, Cmd::EditWalls,
                       Cmd::ProjectProperties});
}

void CVxMainToolbar::FillEditingModeMenu(QMenu* menu)
{
    for (const Cmd command : {Cmd::Properties, Cmd::ContextCopy, Cmd::Remove})
        menu->addAction(GetAction(command)->GetShortcutlessTwin());
    AddCommands(menu, {Cmd::AddControlPoint, Cmd::DimensionWall, Cmd::StraightSegment, Cmd::CurvedSegment});
}

void CVxMainToolbar::FillImageMenu(QMenu* menu)
{
    AddCommands(menu, {Cmd::SelectObjectImage});
}

void CVxMainToolbar::AddPasteAction(QWidget* widget)
{
    widget->addAction(GetAction(Cmd::Paste)->GetShortcutlessTwin());
}
