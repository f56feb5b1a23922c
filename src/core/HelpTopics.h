#pragma once

#include "foundation/system/AppHelperCallback.h"

#include <optional>

/// A place in the help file.
enum class EVxHelpTopic {
    ActiveMode = 0, ///< The page of the active editing mode.
    Contents = 1,
    Installation = 2,
    Upgrade = 3,
    GettingStarted = 4,
    AddingObjects = 5,
    Catalogue = 6,
    Saving = 7,
    Labels = 8,
    Localization = 9,
    Explore3D = 10,
    Layers = 11,
    WallEditor = 12,
    SideEditor = 13,
    ProjectPropertiesDlg = 20,
    EditWallsDlg = 21,
    LibraryDlg = 22,
    ObjectPropertiesDlg = 23,
    LabelPropertiesDlg = 24,
    PartsListDlg = 25,
    Explore3DDlg = 26,
    LocalCoordDlg = 27,
    PrintDlg = 28,
    OptionsDlg = 29,
    MergeProjectsDlg = 30,
    TransformDlg = 31,
    RoomsDlg = 32,
    Selections = 33,
    ExportHtmlDlg = 34,
    NewProjectWizard = 35,
    EditingWalls = 36,
    AdditionalLibrariesDlg = 37,
    ImportObjectsDlg = 38,
};

/// "#name", or nothing for a topic that opens the file at its start.
[[nodiscard]] CVxString GetHelpAnchor(EVxHelpTopic topic, std::optional<EVxEditingMode> activeMode = {});

/// Opens the selected language's help file, which lies in `programFolder` (ending in "/"), at the topic.
void OpenHelp(const CVxString& programFolder, EVxHelpTopic topic, std::optional<EVxEditingMode> activeMode);
