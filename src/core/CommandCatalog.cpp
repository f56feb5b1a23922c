#include "core/CommandCatalog.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"

#include <algorithm>

namespace {

/// When "..." is appended to the name. Some texts bring their own, so that the language file decides.
enum class EDots { Never, OnDesktop, Always };

struct LanguageItem {
    const char* section; ///< Null for a text that is the same in every language.
    int number;
    const char* english;

    [[nodiscard]] CVxString Text() const { return section ? Localize(section, number, english) : english; }
};

struct CommandInfo {
    EVxCommand command;
    LanguageItem name;
    EDots dots = EDots::Never;
    CVxShortcut shortcut = {};
};

/// Builds the table's shortcuts: `Ctrl('N')`, `Plain(EVxKey::F12)`.
struct Modifier {
    EVxModifier modifier;

    constexpr CVxShortcut operator()(EVxKey key) const { return {modifier, key}; }
    constexpr CVxShortcut operator()(char character) const { return {modifier, CharacterKey(character)}; }
};

constexpr Modifier Plain{EVxModifier::None};
constexpr Modifier Shift{EVxModifier::Shift};
constexpr Modifier Ctrl{EVxModifier::Control};
constexpr Modifier Alt{EVxModifier::Alt};

constexpr CommandInfo kCommands[] = {
    {EVxCommand::NewProject, {"Messages", 134, "Start New Project"}, EDots::OnDesktop, Ctrl('N')},
    {EVxCommand::Open, {"Toolbar", 2, "Open"}, EDots::OnDesktop, Ctrl('O')},
    {EVxCommand::Save, {"Toolbar", 3, "Save"}, EDots::Never, Ctrl('S')},
    {EVxCommand::SaveAs, {"MainMenu", 6, "Save As..."}, EDots::Never, Plain(EVxKey::F12)},
    {EVxCommand::Print, {"Toolbar", 25, "Print"}, EDots::OnDesktop, Ctrl('P')},
    {EVxCommand::RecentFile1, {"MainMenu", 21, "Recent File"}},
    {EVxCommand::Comments, {"MainMenu", 97, "Comments"}, EDots::OnDesktop},
    {EVxCommand::Attachments, {"MainMenu", 94, "Attachments"}, EDots::OnDesktop},
    {EVxCommand::Annotations, {"Toolbar", 40, "Annotations"}},
    {EVxCommand::AcceptChanges, {"Toolbar", 19, "Accept Changes and Close"}, EDots::Never, Ctrl(EVxKey::Enter)},
    {EVxCommand::DiscardChanges, {"Toolbar", 20, "Discard Changes and Close"}, EDots::Never, Plain(EVxKey::Escape)},
    {EVxCommand::SelectSide, {"Messages", 103, "Select the side"}},
    {EVxCommand::Undo, {"Toolbar", 13, "Undo"}, EDots::Never, Ctrl('Z')},
    {EVxCommand::Redo, {"Toolbar", 16, "Redo"}, EDots::Never, Ctrl('Y')},
    {EVxCommand::CopyProperties, {"Toolbar", 38, "Copy Properties"}},
    {EVxCommand::ProjectProperties, {"Toolbar", 14, "Project Properties"}, EDots::OnDesktop, Ctrl('T')},
    {EVxCommand::EditWalls, {"Messages", 135, "Edit Walls"}, EDots::Never, Plain(EVxKey::F8)},
    {EVxCommand::Rooms, {"RoomMngDlg", 1, "Rooms in the Project"}, EDots::OnDesktop, Plain(EVxKey::F7)},
    {EVxCommand::TerrainEditor, {"Messages", 189, "Terrain Editor"}, EDots::OnDesktop},
    {EVxCommand::AddObject, {"MainMenu", 10, "Add Object"}},
    {EVxCommand::Group, {"Toolbar", 27, "Group / Create Complex Object"}, EDots::Never, Ctrl('G')},
    {EVxCommand::EditFromSide, {"Toolbar", 26, "Edit from Side"}, EDots::OnDesktop, Ctrl('K')},
    {EVxCommand::NewMeasurement, {"Toolbar", 15, "New Measurement"}, EDots::Never, Plain('M')},
    {EVxCommand::SelectMoreObjects, {"Toolbar", 35, "Select More Objects"}},
    {EVxCommand::BestFit, {"MainMenu", 32, "Best Fit"}, EDots::Never, Plain('*')},
    {EVxCommand::Zoom100, {"Toolbar", 6, "Zoom 100%"}, EDots::Never, Plain('/')},
    {EVxCommand::ZoomIn, {"Toolbar", 7, "Zoom In"}, EDots::Never, Plain('+')},
    {EVxCommand::ZoomOut, {"Toolbar", 8, "Zoom Out"}, EDots::Never, Plain('-')},
    {EVxCommand::ZoomToSelection, {"MainMenu", 96, "Zoom to Selected Objects"}, EDots::Never, Ctrl('+')},
    {EVxCommand::Layers, {"LayersWindow", 1, "Layers"}},
    {EVxCommand::Export, {"MainMenu", 24, "Export"}},
    {EVxCommand::MoreFunctions, {"Toolbar", 36, "More Functions"}},
    {EVxCommand::TouchMode, {"Toolbar", 37, "Touch Mode"}},
    {EVxCommand::SelectionTool, {"Toolbar", 21, "Selection Tool"}, EDots::Never, Plain('A')},
    {EVxCommand::NewWall, {"Toolbar", 22, "New Wall"}, EDots::Never, Plain('W')},
    {EVxCommand::NewWallPolygon, {"Toolbar", 23, "New Wall Polygon"}, EDots::Never, Plain('E')},
    {EVxCommand::NewFloorOpening, {"Toolbar", 28, "New Floor Opening"}},
    {EVxCommand::NewEllipticalFloorOpening, {"Toolbar", 29, "New Elliptical Floor Opening"}},
    {EVxCommand::NewPolygonalFloorOpening, {"Toolbar", 32, "New Polygonal Floor Opening"}},
    {EVxCommand::ModeTransformations, {"TransformDlg", 1, "Transformations"}, EDots::OnDesktop},
    {EVxCommand::NumericalEditor, {"Toolbar", 24, "Numerical Editor"}},
    {EVxCommand::MirrorPolygonHorizontally, {"TransformDlg", 10, "Horizontally"}},
    {EVxCommand::MirrorPolygonVertically, {"TransformDlg", 11, "Vertically"}},
    {EVxCommand::RotatePolygonLeft, {"ObjectPopupMenu", 7, "Rotate 90 Degrees Left"}},
    {EVxCommand::RotatePolygonRight, {"ObjectPopupMenu", 6, "Rotate 90 Degrees Right"}},
    {EVxCommand::AddAttachment, {"Toolbar", 33, "Add Attachment"}, EDots::Never, Plain('T')},
    {EVxCommand::RemoveAttachment, {"LayersWindow", 4, "Remove"}},
    {EVxCommand::BuildOnFloorPlanImage, {"Toolbar", 31, "Build on Image with Floor Plan"}},
    {EVxCommand::ModeBuildOnFloorPlanImage, {"Toolbar", 31, "Build on Image with Floor Plan"}},
    {EVxCommand::ShowObjects, {"Toolbar", 30, "Show Objects"}},
    {EVxCommand::Pen1, {"Toolbar", 41, "Pen"}},
    {EVxCommand::Pen2, {"Toolbar", 41, "Pen"}},
    {EVxCommand::Pen3, {"Toolbar", 41, "Pen"}},
    {EVxCommand::Highlighter, {"Toolbar", 42, "Highlighter"}},
    {EVxCommand::Eraser, {"Toolbar", 43, "Eraser"}},
    {EVxCommand::ClearAnnotations, {"Toolbar", 44, "Clear"}},
    {EVxCommand::ShowLibraryWindow, {"MainMenu", 72, "Show Library Window"}, EDots::Never, Ctrl('B')},
    {EVxCommand::ShowObjectListing, {"MainMenu", 63, "Show Object Listing"}, EDots::Never, Plain(EVxKey::F9)},
    {EVxCommand::LocalCoordinates, {"Toolbar", 17, "Local Coordinates"}, EDots::Never, Plain('L')},
    {EVxCommand::ShowLayersWindow, {"MainMenu", 39, "Show Layers Window"}, EDots::Never, Ctrl('I')},
    {EVxCommand::ShowAlignmentPalette, {"MainMenu", 62, "Show Alignment Palette"}, EDots::Never, Plain(EVxKey::F11)},
    {EVxCommand::ShoppingCart, {"Toolbar", 34, "Shopping Cart"}},
    {EVxCommand::Explore3D, {"Toolbar", 18, "Explore in 3D"}, EDots::Never, Plain(EVxKey::F5)},
    {EVxCommand::Explore3DSetup, {"Explore3DDlg", 1, "Explore in 3D - Setup"}, EDots::OnDesktop, Ctrl('W')},
    {EVxCommand::Options, {"OptionsDlg", 1, "Options"}, EDots::OnDesktop},
    {EVxCommand::Floor, {"Messages", 115, "Floor"}},
    {EVxCommand::AddFloor, {"MainMenu", 83, "Add New Floor"}},
    {EVxCommand::RemoveFloor, {"MainMenu", 84, "Remove Floor..."}},
    {EVxCommand::SwapWithHigherFloor, {"MainMenu", 87, "Swap with Higher Floor"}},
    {EVxCommand::SwapWithLowerFloor, {"MainMenu", 88, "Swap with Lower Floor"}},
    {EVxCommand::GoUpOneFloor, {"MainMenu", 85, "Go Up One Floor"}, EDots::Never, Plain(EVxKey::PageUp)},
    {EVxCommand::GoDownOneFloor, {"MainMenu", 86, "Go Down One Floor"}, EDots::Never, Plain(EVxKey::PageDown)},
    {EVxCommand::Transformations, {"TransformDlg", 1, "Transformations"}, EDots::OnDesktop},
    {EVxCommand::BrowseProjects, {"MergeRoomsDlg", 4, "Browse..."}, EDots::Never, Ctrl('J')},
    {EVxCommand::NewWindow, {"MainMenu", 61, "New Window"}},
    {EVxCommand::ObjectListing, {"PartsListDlg", 1, "Object Listing"}, EDots::Always},
    {EVxCommand::SaveAsImage, {"MainMenu", 7, "Save as Image..."}},
    {EVxCommand::CopyImageToClipboard, {"MainMenu", 25, "Copy to Clipboard"}},
    {EVxCommand::CopyListingToClipboard, {"MainMenu", 30, "Copy Object Listing to Clipboard..."}},
    {EVxCommand::CopyStatisticsToClipboard, {"RoomMngDlg", 15, "Export more statistics to clipboard"}},
    {EVxCommand::ExportWebPage, {"MainMenu", 67, "Web Page with 3D..."}},
    {EVxCommand::SendAsEmail, {"MainMenu", 65, "Send as E-mail..."}},
    {EVxCommand::MergeProjects, {"MainMenu", 58, "Merge Projects..."}},
    {EVxCommand::Cut, {"MainMenu", 43, "Cut"}, EDots::Never, Ctrl('X')},
    {EVxCommand::Copy, {"MainMenu", 44, "Copy"}, EDots::Never, Ctrl('C')},
    {EVxCommand::Paste, {"MainMenu", 45, "Paste"}, EDots::Never, Ctrl('V')},
    {EVxCommand::SelectAll, {"MainMenu", 46, "Select All"}, EDots::Never, Ctrl('A')},
    {EVxCommand::Deselect, {"MainMenu", 47, "Deselect"}, EDots::Never, Ctrl('D')},
    {EVxCommand::AddLabel, {"MainMenu", 34, "Add Label..."}, EDots::Never, Ctrl('E')},
    {EVxCommand::AddLine, {"MainMenu", 78, "Add Line"}, EDots::Never, Ctrl('H')},
    {EVxCommand::AddDimensionLine, {"MainMenu", 68, "Add Dimension Line"}, EDots::Never, Ctrl('M')},
    {EVxCommand::InsertAreas, {"RoomMngDlg", 12, "Insert Areas to Project"}, EDots::OnDesktop},
    {EVxCommand::DimensionAllWalls, {"MainMenu", 69, "Dimension All Walls"}},
    {EVxCommand::MoveLabelsToNewLayer, {"MainMenu", 66, "Move Labels to New Layer"}},
    {EVxCommand::RemoveAllObjects, {"MainMenu", 11, "Remove All Objects"}},
    {EVxCommand::RemoveAllLabels, {"MainMenu", 70, "Remove All Labels"}},
    {EVxCommand::RemoveAllDimensionLines, {"MainMenu", 71, "Remove All Dimension Lines"}},
    {EVxCommand::BrowseUserLibrary, {"MainMenu", 13, "Browse User Library..."}},
    {EVxCommand::DrawBlackAndWhite, {"MainMenu", 98, "Draw in Black & White"}},
    {EVxCommand::ShowAnnotations, {"MainMenu", 100, "Show Annotations"}},
    {EVxCommand::DrawFloorTextures, {"MainMenu", 95, "Draw Floor Textures"}},
    {EVxCommand::ShowGrid, {"MainMenu", 27, "Show Grid"}},
    {EVxCommand::ShowGridLabels, {"MainMenu", 64, "Show Grid Labels"}},
    {EVxCommand::ShowCaptions, {"MainMenu", 29, "Show Captions"}},
    {EVxCommand::Language, {"MainMenu", 20, "Language..."}},
    {EVxCommand::AdditionalLibraries, {"MainMenu", 77, "Additional Libraries..."}},
    {EVxCommand::Help, {"MainMenu", 22, "View Help File..."}, EDots::Never, Plain(EVxKey::F1)},
    {EVxCommand::WhatsNew, {"MainMenu", 41, "What's New"}},
    {EVxCommand::VisitWebSite, {"MainMenu", 40, "Visit Web Site"}},
    {EVxCommand::Wiki, {nullptr, 0, "Wiki"}},
    {EVxCommand::CheckForNewVersion, {"MainMenu", 81, "Check for New Version"}},
    {EVxCommand::About, {"MainMenu", 18, "About..."}},
    {EVxCommand::Exit, {"MainMenu", 8, "Exit"}},
    {EVxCommand::ShowFloorPlanImage, {"MainMenu", 90, "Show"}},
    {EVxCommand::SelectFloorPlanImage, {"ObjectAdvancedPropertiesDlg", 8, "Select Image"}, EDots::Always},
    {EVxCommand::CalibrateFloorPlanImage, {"MainMenu", 91, "Set Image Size and Position"}, EDots::Always},
    {EVxCommand::RemoveFloorPlanImage, {"LayersWindow", 4, "Remove"}},
    {EVxCommand::Remove, {"LayersWindow", 4, "Remove"}, EDots::Never, Plain(EVxKey::Delete)},
    {EVxCommand::ContextGroup, {"Toolbar", 27, "Group / Create Complex Object"}, EDots::Never, Ctrl('G')},
    {EVxCommand::Ungroup, {"ObjectPopupMenu", 13, "Ungroup"}},
    {EVxCommand::ContextEditFromSide, {"Toolbar", 26, "Edit from Side"}, EDots::OnDesktop, Ctrl('K')},
    {EVxCommand::Relocate, {"ObjectPopupMenu", 21, "Relocate"}},
    {EVxCommand::ContextCopyProperties, {"Toolbar", 38, "Copy Properties"}},
    {EVxCommand::Properties, {"ObjectPopupMenu", 1, "Properties"}, EDots::OnDesktop, Alt(EVxKey::Enter)},
    {EVxCommand::Lock, {"ObjectPopupMenu", 10, "Lock"}},
    {EVxCommand::LockSize, {"ObjectPopupMenu", 20, "Lock Size"}},
    {EVxCommand::Unlock, {"ObjectPopupMenu", 11, "Unlock"}},
    {EVxCommand::ContextCopy, {"MainMenu", 44, "Copy"}},
    {EVxCommand::Duplicate, {"ObjectPopupMenu", 5, "Duplicate Object"}, EDots::Never, Shift('D')},
    {EVxCommand::AlignOrDistribute, {"MainMenu", 48, "Align or Distribute"}},
    {EVxCommand::PlaceToLayer, {"ObjectPopupMenu", 8, "Place to Layer"}},
    {EVxCommand::EditPolygonPoints, {"ObjectPopupMenu", 18, "Edit Polygon Points"}},
    {EVxCommand::StraightSegment, {"WallPropertiesDlg", 9, "Straight Segment"}},
    {EVxCommand::CurvedSegment, {"WallPropertiesDlg", 10, "Curved Segment"}},
    {EVxCommand::AddControlPoint, {"WallPropertiesDlg", 6, "Add Control Point"}},
    {EVxCommand::DimensionWall, {"NewObjectPopupMenu", 3, "Dimension This Wall"}},
    {EVxCommand::DimensionObject, {"ObjectPopupMenu", 19, "Dimension Object"}},
    {EVxCommand::SelectObjectImage, {"ObjectAdvancedPropertiesDlg", 8, "Select Image"}, EDots::OnDesktop},
    {EVxCommand::FollowLink, {"Messages", 76, "Follow the Link"}},
    {EVxCommand::RotateLeft, {"ObjectPopupMenu", 7, "Rotate 90 Degrees Left"}, EDots::Never, Ctrl('L')},
    {EVxCommand::RotateRight, {"ObjectPopupMenu", 6, "Rotate 90 Degrees Right"}, EDots::Never, Ctrl('R')},
    {EVxCommand::Rotate180, {"ObjectPopupMenu", 9, "Rotate 180 Degrees"}},
    {EVxCommand::SelectSameColor, {"ObjectPopupMenu", 15, "Objects with Same Color"}},
    {EVxCommand::AddLabelHere, {"NewObjectPopupMenu", 2, "Add Label Here..."}},
    {EVxCommand::FloorColor, {"RoomPropertiesDlg", 4, "Floor color:"}, EDots::Always},
    {EVxCommand::ModeBringForward, {"ObjectPopupMenu", 16, "Bring Forward"}},
    {EVxCommand::ModeSendBackward, {"ObjectPopupMenu", 17, "Send Backward"}},
    {EVxCommand::SetZToTerrainLevel, {"ObjectPopupMenu", 22, "Set Z to Terrain Level"}},
    {EVxCommand::Close, {"Messages", 3, "Close"}},
    {EVxCommand::AlignRelativeToProject, {"MainMenu", 57, "Relative to Project"}},
    {EVxCommand::AlignRelativeToDrawing, {"MainMenu", 99, "Relative to Entire Drawing"}},
    {EVxCommand::AlignLeft, {"MainMenu", 49, "Align Left"}, EDots::Never, Alt(EVxKey::Left)},
    {EVxCommand::AlignHorizontalCenter, {"MainMenu", 50, "Align Horizontal Center"}},
    {EVxCommand::AlignRight, {"MainMenu", 51, "Align Right"}, EDots::Never, Alt(EVxKey::Right)},
    {EVxCommand::AlignTop, {"MainMenu", 52, "Align Top"}, EDots::Never, Alt(EVxKey::Up)},
    {EVxCommand::AlignVerticalCenter, {"MainMenu", 53, "Align Vertical Center"}},
    {EVxCommand::AlignBottom, {"MainMenu", 54, "Align Bottom"}, EDots::Never, Alt(EVxKey::Down)},
    {EVxCommand::DistributeHorizontally, {"MainMenu", 55, "Distribute Horizontally"}},
    {EVxCommand::DistributeVertically, {"MainMenu", 56, "Distribute Vertically"}},
    {EVxCommand::SnapHorizontally, {"MainMenu", 79, "Snap Horizontally"}},
    {EVxCommand::SnapVertically, {"MainMenu", 80, "Snap Vertically"}},
    {EVxCommand::BringToFront, {"ObjectPopupMenu", 3, "Bring to Front"}},
    {EVxCommand::BringForward, {"ObjectPopupMenu", 16, "Bring Forward"}},
    {EVxCommand::SendBackward, {"ObjectPopupMenu", 17, "Send Backward"}},
    {EVxCommand::SendToBack, {"ObjectPopupMenu", 4, "Send to Back"}},
    {EVxCommand::OrderByZPosition, {"ObjectPopupMenu", 14, "Order by Z-position"}},
};

constexpr std::pair<EVxModifier, const char*> kModifierNames[] = {
    {EVxModifier::Control, "Ctrl+"},
    {EVxModifier::Shift, "Shift+"},
    {EVxModifier::Alt, "Alt+"},
};

constexpr std::pair<EVxKey, const char*> kKeyNames[] = {
    {EVxKey::None, ""},       {EVxKey::Left, "left"},    {EVxKey::Right, "right"}, {EVxKey::Up, "up"},
    {EVxKey::Down, "down"},   {EVxKey::Escape, "Esc"},   {EVxKey::Enter, "Enter"}, {EVxKey::Delete, "Del"},
    {EVxKey::Shift, "Shift"}, {EVxKey::Control, "Ctrl"}, {EVxKey::PageUp, "PgUp"}, {EVxKey::PageDown, "PgDn"},
};

[[nodiscard]] const CommandInfo* FindCommand(EVxCommand command)
{
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [command](const CommandInfo& info) { return info.command == command; });
    return found == std::end(kCommands) ? nullptr : found;
}

[[nodiscard]] CVxString TextOf(EVxCommand command)
{
    const CommandInfo* info = FindCommand(command);
    return info ? info->name.Text() : CVxString();
}

[[nodiscard]] CVxString NameWithoutDots(EVxCommand command)
{
    switch (command) {
    case EVxCommand::OpenOrNew:
        return TextOf(EVxCommand::Open) + " / " + TextOf(EVxCommand::NewProject);
    case EVxCommand::MirrorHorizontally:
        return Localize("TransformDlg", 9, "Mirror") + " - " + Localize("TransformDlg", 10, "Horizontally");
    case EVxCommand::MirrorVertically:
        return Localize("TransformDlg", 9, "Mirror") + " - " + Localize("TransformDlg", 11, "Vertically");
    case EVxCommand::FloorColor: // Borrows the text of a field's label.
        return TextOf(command).ReplaceAll(":", "");
    default:
        return TextOf(command);
    }
}

bool ShowsDots(EVxCommand command)
{
    const CommandInfo* info = FindCommand(command);
    return info &&
           (info->dots == EDots::Always || (info->dots == EDots::OnDesktop && !GetAppHelper().IsTabletDevice()));
}

[[nodiscard]] CVxString KeyName(EVxKey key)
{
    for (const auto& [namedKey, name] : kKeyNames) {
        if (namedKey == key)
            return name;
    }
    if (key >= EVxKey::F1 && key <= EVxKey::F12)
        return CVxString::Formatted("F%d", static_cast<int>(key) - static_cast<int>(EVxKey::F1) + 1);
    return CVxString(static_cast<char16_t>(key));
}

} // namespace

CVxString GetDefaultCommandName(EVxCommand command, bool longForm)
{
    if (longForm && command == EVxCommand::Properties)
        return Localize("PartsListDlg", 5, "Properties...         DblClick");

    CVxString name = NameWithoutDots(command);
    if (ShowsDots(command))
        name += "...";
    if (longForm && (command == EVxCommand::CopyProperties || command == EVxCommand::ContextCopyProperties))
        name += " (" + Localize("Toolbar", 39, "Double-click to apply to multiple objects") + ")";
    return name;
}

CVxShortcut GetDefaultCommandShortcut(EVxCommand command)
{
    const CommandInfo* info = FindCommand(command);
    return info ? info->shortcut : CVxShortcut();
}

CVxString GetShortcutText(const CVxShortcut& shortcut)
{
    CVxString text;
    for (const auto& [modifier, name] : kModifierNames) {
        if (shortcut.Modifiers.testFlag(modifier))
            text += name;
    }
    return text + KeyName(shortcut.Key);
}

CVxString WithShortcutText(const CVxString& name, const CVxShortcut& shortcut)
{
    return shortcut.IsEmpty() ? name : name + " (" + GetShortcutText(shortcut) + ")";
}
