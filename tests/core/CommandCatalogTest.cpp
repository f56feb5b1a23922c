#include "core/CommandCatalog.h"
#include "core/HelpTopics.h"
#include "support/FakeAppHelper.h"

#include <gmock/gmock.h>

namespace {

CVxString ToolTipOf(EVxCommand command)
{
    return WithShortcutText(GetDefaultCommandName(command, true), GetDefaultCommandShortcut(command));
}

TEST(CommandCatalogTest, NamesCommandsForMenusTabletsAndToolTips)
{
    const struct {
        EVxCommand command;
        const char* onDesktop;
        const char* onTablet;
        const char* toolTip;
    } cases[] = {
        {EVxCommand::NewProject, "Start New Project...", "Start New Project", "Start New Project... (Ctrl+N)"},
        {EVxCommand::OpenOrNew, "Open / Start New Project", "Open / Start New Project", "Open / Start New Project"},
        {EVxCommand::SaveAs, "Save As...", "Save As...", "Save As... (F12)"},
        {EVxCommand::FloorColor, "Floor color...", "Floor color...", "Floor color..."},
        {EVxCommand::MirrorVertically, "Mirror - Vertically", "Mirror - Vertically", "Mirror - Vertically"},
        {EVxCommand::AlignLeft, "Align Left", "Align Left", "Align Left (Alt+left)"},
        {EVxCommand::Wiki, "Wiki", "Wiki", "Wiki"},
        {EVxCommand::Properties, "Properties...", "Properties", "Properties...         DblClick (Alt+Enter)"},
        {EVxCommand::ContextCopyProperties, "Copy Properties", "Copy Properties",
         "Copy Properties (Double-click to apply to multiple objects)"},
    };

    CVxFakeAppHelper helper;
    for (const auto& [command, onDesktop, onTablet, toolTip] : cases) {
        helper.TabletDevice = false;
        EXPECT_EQ(GetDefaultCommandName(command), onDesktop);
        EXPECT_EQ(ToolTipOf(command), toolTip);
        helper.TabletDevice = true;
        EXPECT_EQ(GetDefaultCommandName(command), onTablet);
    }
}

TEST(CommandCatalogTest, OnlyTheKnownCommandsLackAName)
{
    std::vector<int> nameless;
    for (int id = 0; id <= 176; ++id) {
        if (ToolTipOf(static_cast<EVxCommand>(id)).IsEmpty())
            nameless.push_back(id);
    }
    EXPECT_THAT(nameless, testing::ElementsAre(0, 8, 9, 10, 70, 117, 118, 176));
}

TEST(CommandCatalogTest, WritesModifiersInAFixedOrder)
{
    const EVxModifiers all = EVxModifier::Alt | EVxModifier::Shift | EVxModifier::Control;
    EXPECT_EQ(GetShortcutText({all, CharacterKey('+')}), "Ctrl+Shift+Alt++");
    EXPECT_EQ(GetShortcutText({EVxModifier::Shift, EVxKey::None}), "Shift+");
    EXPECT_EQ(GetShortcutText({{}, EVxKey::F1}), "F1");
}

TEST(HelpTopicsTest, OpensTheHelpAtTheTopicOrAtTheActiveMode)
{
    CVxFakeAppHelper helper;
    OpenHelp("/opt/", EVxHelpTopic::RoomsDlg, EVxEditingMode::Wall);
    OpenHelp("/opt/", EVxHelpTopic::ActiveMode, EVxEditingMode::Polygon);
    OpenHelp("/opt/", EVxHelpTopic::ActiveMode, EVxEditingMode::Terrain);
    OpenHelp("/opt/", EVxHelpTopic::ActiveMode, {});

    EXPECT_THAT(helper.Opened, testing::ElementsAre("/opt/Vintor.html#EditRoomsDlg", "/opt/Vintor.html#polygons",
                                                    "/opt/Vintor.html", "/opt/Vintor.html"));
}

} // namespace
