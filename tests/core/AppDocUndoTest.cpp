#include "support/DocumentTest.h"

namespace {

using AppDocUndoTest = CVxDocumentTest;

TEST_F(AppDocUndoTest, GesturesJoinIntoOneStepAndOldStepsAreDropped)
{
    for (const bool newStepAfter : {true, false, false, true, true})
        doc.SetModified(newStepAfter);
    EXPECT_EQ(UndoAll(), 3);
    EXPECT_FALSE(doc.Project.Modified);

    for (int step = 0; step < 50; ++step)
        doc.SetModified();
    EXPECT_EQ(UndoAll(), 39);
}

TEST_F(AppDocUndoTest, ReportsAChangeOfSizeAndDoesNothingAtTheEnds)
{
    doc.ScaleProject(2);
    doc.SetModified();
    AddBox({0, 0, 10, 10});
    EXPECT_FALSE(doc.Redo());
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 1);

    EXPECT_FALSE(doc.Undo());
    EXPECT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Project.Width, 500);
    EXPECT_TRUE(doc.Redo());

    doc.EndPreviewChange(false);
    EXPECT_EQ(doc.Project.Width, 500);
    EXPECT_FALSE(doc.CanRedo());
}

TEST_F(AppDocUndoTest, KeptSettingsSurviveAndStillNeedSaving)
{
    void (*const edits[])(CVxProject&) = {
        [](CVxProject& p) { p.Comments = "south wall is damp"; },
        [](CVxProject& p) { p.PrintNote2 = "draft"; },
        [](CVxProject& p) { p.PrintTitleFont = "Liberation Serif|14|1|0|1"; },
        [](CVxProject& p) { p.GlobalShadow.Day = 100; },
        [](CVxProject& p) { p.Attachments.Items.emplace_back().Caption = "photo"; },
        [](CVxProject& p) {
            p.Floors[0].LocalCoords.Items.push_back({{5, 5}, 0, "door"});
        },
        [](CVxProject& p) {
            p.Floors[0].PrintArea = {0, 0, 50, 50};
        },
    };
    for (const auto edit : edits) {
        UseProject(MakeTwoRoomFlat());
        CVxProject expected = doc.Project;
        edit(expected);
        doc.SetModified();
        AddBox({0, 0, 10, 10});
        edit(doc.Project);

        doc.Undo();
        EXPECT_EQ(GetProjectText(doc.Project), GetProjectText(expected));
        EXPECT_TRUE(doc.Project.Modified);
    }
}

TEST_F(AppDocUndoTest, FloorsKeepTheirOwnSettingsWhenTheyChangePlaces)
{
    for (const EVxCommand command : {EVxCommand::SwapWithHigherFloor, EVxCommand::RemoveFloor}) {
        UseProject(MakeFurnishedHouse());
        doc.Project.Floors[0].PrintArea.right = 100;
        doc.Project.Floors[1].PrintArea.right = 200;
        doc.ExecuteCommand(command);
        ASSERT_EQ(doc.Project.Floors[0].PrintArea.right, 200);

        doc.Undo();
        EXPECT_EQ(doc.Project.Floors[0].PrintArea.right, 100);
        EXPECT_EQ(doc.Project.Floors[1].PrintArea.right, 200);
    }
}

TEST_F(AppDocUndoTest, UndoAndFloorChangesEndWhatMouseAndArrowKeysWereDoing)
{
    for (const EVxCommand command : {EVxCommand::Undo, EVxCommand::Redo, EVxCommand::GoUpOneFloor}) {
        UseProject(MakeFurnishedHouse());
        doc.SetModified(false);
        doc.UndoStep.ArrowTarget = doc.Gesture.DraggedIndex = HousePart::kBox;
        doc.Gesture.Mode = EVxMouseMode::Placing;

        doc.ExecuteCommand(command);
        EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
        EXPECT_EQ(doc.Gesture.DraggedIndex, -1);
        EXPECT_EQ(doc.UndoStep.ArrowTarget, -1);
        EXPECT_TRUE(doc.UndoStep.NewStepPending);
    }
}

TEST_F(AppDocUndoTest, WorkFolderMadeAfterASnapshotIsNotForgotten)
{
    doc.SetModified();
    doc.Project.EnsureWorkFolder();
    const CVxString workFolder = doc.Project.WorkFolder.GetPath();
    doc.Undo();
    EXPECT_EQ(doc.Project.WorkFolder.GetPath(), workFolder);
}

} // namespace
