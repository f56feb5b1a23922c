#include "core/HelpTopics.h"

#include "foundation/text/Localize.h"

namespace {

constexpr char kDefaultHelpFile[] = "Vintor.html";

constexpr std::pair<EVxHelpTopic, const char*> kTopicAnchors[] = {
    {EVxHelpTopic::Installation, "#installation"},
    {EVxHelpTopic::Upgrade, "#upgrade"},
    {EVxHelpTopic::GettingStarted, "#gettingstarted"},
    {EVxHelpTopic::AddingObjects, "#addingobjects"},
    {EVxHelpTopic::Catalogue, "#catalogue"},
    {EVxHelpTopic::Saving, "#saving"},
    {EVxHelpTopic::Labels, "#labels"},
    {EVxHelpTopic::Localization, "#localization"},
    {EVxHelpTopic::Explore3D, "#explore3D"},
    {EVxHelpTopic::Layers, "#layers"},
    {EVxHelpTopic::WallEditor, "#walleditor"},
    {EVxHelpTopic::SideEditor, "#sideeditor"},
    {EVxHelpTopic::ProjectPropertiesDlg, "#RoomPropertiesDlg"},
    {EVxHelpTopic::EditWallsDlg, "#EditWallsDlg"},
    {EVxHelpTopic::LibraryDlg, "#LibraryDlg"},
    {EVxHelpTopic::ObjectPropertiesDlg, "#ObjectPropertiesDlg"},
    {EVxHelpTopic::LabelPropertiesDlg, "#LabelPropertiesDlg"},
    {EVxHelpTopic::PartsListDlg, "#PartsListDlg"},
    {EVxHelpTopic::Explore3DDlg, "#Explore3DDlg"},
    {EVxHelpTopic::LocalCoordDlg, "#LocalCoordDlg"},
    {EVxHelpTopic::PrintDlg, "#PrintDlg"},
    {EVxHelpTopic::OptionsDlg, "#OptionsDlg"},
    {EVxHelpTopic::MergeProjectsDlg, "#MergeRoomsDlg"},
    {EVxHelpTopic::TransformDlg, "#TransformDlg"},
    {EVxHelpTopic::RoomsDlg, "#EditRoomsDlg"},
    {EVxHelpTopic::Selections, "#selections"},
    {EVxHelpTopic::ExportHtmlDlg, "#ExportHTMLDlg"},
    {EVxHelpTopic::NewProjectWizard, "#NewProjectWizard"},
    {EVxHelpTopic::EditingWalls, "#EditWallsDlg"},
    {EVxHelpTopic::AdditionalLibrariesDlg, "#AdditionalLibraryDlg"},
    {EVxHelpTopic::ImportObjectsDlg, "#ImportObjectsDlg"},
};

constexpr std::pair<EVxEditingMode, const char*> kModeAnchors[] = {
    {EVxEditingMode::Wall, "#EditWallsDlg"},
    {EVxEditingMode::Side, "#sideeditor"},
    {EVxEditingMode::Polygon, "#polygons"},
};

template <typename Table, typename Key>
[[nodiscard]] CVxString FindAnchor(const Table& table, const Key& wanted)
{
    for (const auto& [key, anchor] : table) {
        if (key == wanted)
            return anchor;
    }
    return {};
}

} // namespace

CVxString GetHelpAnchor(EVxHelpTopic topic, std::optional<EVxEditingMode> activeMode)
{
    return topic == EVxHelpTopic::ActiveMode ? FindAnchor(kModeAnchors, activeMode) : FindAnchor(kTopicAnchors, topic);
}

void OpenHelp(const CVxString& programFolder, EVxHelpTopic topic, std::optional<EVxEditingMode> activeMode)
{
    const CVxString file = CVxLocalize::GetInstance().GetHelpFile();
    GetAppHelper().OpenDocument(programFolder + (file.IsEmpty() ? kDefaultHelpFile : file) +
                                GetHelpAnchor(topic, activeMode));
}
