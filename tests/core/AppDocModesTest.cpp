#include "support/DocumentTest.h"

namespace {

template <EVxEditingMode Mode>
class PlainEditor : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = Mode;

    bool Start() { return !BeginWithBackup(); }
    bool End(bool discard) override
    {
        if (discard)
            RestoreSavedProject();
        return IVxSpecialEditor::End(discard);
    }
    bool OnCommand(EVxCommand command) override { return command == EVxCommand::AddFloor; }
    std::optional<CVxShortcut> GetCommandShortcut(EVxCommand) const override { return {{{}, EVxKey::F2}}; }
};

class AppDocModesTest : public CVxDocumentTest {
protected:
    template <EVxEditingMode Mode>
    bool Start()
    {
        return doc.SwitchMode(Mode, true, false, [this] { return doc.GetEditor<PlainEditor<Mode>>().Start(); });
    }
    void AddBoxAsStep()
    {
        doc.SetModified();
        AddBox({0, 0, 10, 10});
    }
    int CountParts() const { return doc.GetFloor().Parts.GetUsedCount(); }

    template <EVxEditingMode Mode>
    void ExpectKeptWork(bool modified, int undoSteps)
    {
        SCOPED_TRACE(static_cast<int>(Mode));
        UseProject(MakeTwoRoomFlat());
        ASSERT_TRUE(Start<Mode>());
        AddBoxAsStep();
        AddBoxAsStep();
        EXPECT_TRUE(doc.EndEditingMode(false));
        EXPECT_EQ(helper.ModeChanges.back().Mode, Mode);
        EXPECT_FALSE(helper.ModeChanges.back().Started);
        EXPECT_EQ(doc.Project.Modified, modified);
        EXPECT_EQ(UndoAll(), undoSteps);
        EXPECT_EQ(CountParts(), undoSteps > 0 ? 0 : 2);
    }
};

TEST_F(AppDocModesTest, KeptWorkBecomesAtMostOneUndoStep)
{
    ExpectKeptWork<EVxEditingMode::Wall>(true, 1);
    ExpectKeptWork<EVxEditingMode::Side>(true, 1);
    ExpectKeptWork<EVxEditingMode::Terrain>(true, 1);
    ExpectKeptWork<EVxEditingMode::Annotations>(true, 0);
    ExpectKeptWork<EVxEditingMode::PageLayout>(false, 0);
}

TEST_F(AppDocModesTest, ActiveModeHasFirstRefusalAndAHistoryOfItsOwn)
{
    AddBoxAsStep();
    AddBoxAsStep();
    doc.Undo();
    ASSERT_TRUE(Start<EVxEditingMode::Polygon>());
    EXPECT_FALSE(Start<EVxEditingMode::Wall>());
    EXPECT_FALSE(doc.CanUndo());

    EXPECT_TRUE(doc.ExecuteCommand(EVxCommand::AddFloor));
    EXPECT_EQ(doc.Project.GetFloorCount(), 1);
    EXPECT_EQ(doc.GetCommandName(EVxCommand::Undo, true), "Undo (F2)");
    doc.ShowHelp();
    EXPECT_TRUE(helper.Opened.at(0).EndsWith("#polygons"));

    AddBoxAsStep();
    AddBoxAsStep();
    doc.TakeBackLastStep();
    EXPECT_EQ(CountParts(), 2);
    EXPECT_FALSE(doc.CanRedo());

    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    EXPECT_FALSE(doc.EndEditingMode(true));
    EXPECT_TRUE(doc.IsModeActive(EVxEditingMode::Polygon));
    EXPECT_TRUE(doc.EndEditingMode(true));
    EXPECT_EQ(CountParts(), 1);
    EXPECT_TRUE(doc.CanRedo()) << "the document's history is as it was";
}

TEST_F(AppDocModesTest, WindowLearnsThatTheSideEditorCouldNotRestart)
{
    ASSERT_TRUE(Start<EVxEditingMode::Side>());
    AddBoxAsStep();
    EXPECT_FALSE(doc.RestartSideEditor([] { return false; }));
    EXPECT_FALSE(doc.GetActiveMode());
    EXPECT_FALSE(helper.ModeChanges.back().Started);
    EXPECT_TRUE(doc.Project.Modified);
    EXPECT_EQ(UndoAll(), 1);
}

} // namespace
