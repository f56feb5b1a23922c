#include "model/project/UndoHistory.h"
#include "foundation/graphics/Bitmap.h"
#include "model/walls/Wall.h"
#include "support/HouseBuilder.h"
#include "support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

/// The saved text with what a file does not keep but an undo gives back.
QByteArray DescribeState(const CVxProject& project)
{
    QByteArray text = GetProjectText(project);
    for (const CVxFloor& floor : project.Floors) {
        text += "\nselected:";
        for (int i = 0; i < floor.Parts.GetSlotCount(); ++i)
            text += floor.Parts.at(i).Selected ? QByteArray::number(i) + ' ' : QByteArray();
    }
    return text;
}

CVxPart MakeGroup()
{
    CVxPart group = MakePart(EVxPartType::ComplexObject, {100, 200, 180, 260}, "Group");
    group.SubParts = {MakePart(EVxPartType::Rectangle, {0, 0, 500, 500}, "First"),
                      MakePart(EVxPartType::Polygon, {500, 0, 1000, 500}, "Second")};
    group.SubParts[1].Polygon = CVxPolygon({{0, 0}, {1000, 0}, {500, 1000}});
    group.SubPartCount = 2;
    return group;
}

} // namespace

TEST(UndoHistory, GivesBackEveryStateExactlyAcrossFloorsPartsWallsAndTheLimit)
{
    CVxProject live = MakeFurnishedHouse();
    live.Floors[0].AddPart(MakeGroup());
    const int group = live.Floors[0].Parts.GetSlotCount() - 1;
    const std::function<void(CVxProject&, int)> edits[] = {
        [](CVxProject& p, int step) { p.Floors[0].Parts[HousePart::kBox].PosX += step; },
        [](CVxProject& p, int step) { p.Floors.back().Parts[0].Caption = CVxString(step); },
        [](CVxProject& p, int step) {
            p.Floors[0].Walls.Walls[0].Set(0, -step, 200, 0, EVxWallAlignment::Centre, 10, 265, 265);
            p.Floors[0].Walls.UpdateCorners();
        },
        [group](CVxProject& p, int step) { p.Floors[0].Parts[group].SubParts[1].Polygon.vertices[2].y = step; },
        [](CVxProject& p, int) { p.Floors[0].Parts[HousePart::kLabel].PosX = -0.0; },
        [](CVxProject& p, int step) { p.Floors[0].Parts[HousePart::kLabel].Selected = step % 2 == 0; },
        [](CVxProject& p, int) { p.InsertFloor(1, p.Floors[0]); },
        [](CVxProject& p, int) { std::swap(p.Floors[0], p.Floors[1]); },
        [](CVxProject& p, int) { p.Floors.erase(p.Floors.begin()); },
        [](CVxProject& p, int step) { p.Floors[0].Parts[step % p.Floors[0].Parts.GetSlotCount()].Used = false; },
        [](CVxProject& p, int) {
            p.Floors[0].AddPart(MakePart(EVxPartType::Ellipse, {10, 10, 50, 50}, "New"));
        },
        [](CVxProject& p, int step) { p.Floors[0].Parts[HousePart::kStairs].PosY += step; },
    };
    CVxUndoHistory history(live);
    history.SetLimit(CVxUndoHistory::kUsualLimit);
    std::vector<QByteArray> states = {DescribeState(live)};
    constexpr int kSteps = 50;
    for (int step = 1; step <= kSteps; ++step) {
        history.Push(live);
        edits[step % std::size(edits)](live, step);
        states.push_back(DescribeState(live));
        // Undone as the document undoes, which tells the restore what the live project shares with the state it
        // goes back to, and redone.
        const CVxUndoSnapshot* liveState = nullptr;
        history.Undo(&live, &liveState).CopyTo(live, {}, liveState);
        ASSERT_NE(liveState, nullptr);
        ASSERT_EQ(DescribeState(live), states[step - 1]) << "step " << step << " undone as stored";
        history.Redo().CopyTo(live);
        ASSERT_EQ(DescribeState(live), states[step]) << "step " << step << " redone";
    }
    ASSERT_NE(states[kSteps], states[kSteps - 1]);

    // The limit keeps the present state and the 39 before it.
    int back = 0;
    while (history.CanUndo()) {
        history.Undo(&live).CopyTo(live);
        ++back;
        ASSERT_EQ(DescribeState(live), states[kSteps - back]) << back << " steps back";
    }
    EXPECT_EQ(back, CVxUndoHistory::kUsualLimit - 1);
    while (history.CanRedo()) {
        history.Redo().CopyTo(live);
        --back;
        ASSERT_EQ(DescribeState(live), states[kSteps - back]) << back << " steps back, redone";
    }
    EXPECT_EQ(back, 0);

    // A new step after going back drops what could have been redone, and what was shared with it stays right.
    for (int i = 0; i < 5; ++i)
        history.Undo(&live).CopyTo(live);
    history.Push(live);
    live.Floors[0].Parts[0].PosZ = 33;
    const QByteArray changed = DescribeState(live);
    history.Undo(&live).CopyTo(live);
    EXPECT_EQ(DescribeState(live), states[kSteps - 5]);
    history.Redo().CopyTo(live);
    EXPECT_EQ(DescribeState(live), changed);
    EXPECT_FALSE(history.CanRedo());
}

TEST(UndoHistory, RestoredStatesStayApartFromTheLiveProject)
{
    CVxProject live = MakeFurnishedHouse();
    const QByteArray before = DescribeState(live);
    CVxUndoHistory history(live);
    history.Push(live);
    CVxPart& box = live.Floors[0].Parts[HousePart::kBox];
    box.PosX += 5;
    const QByteArray after = DescribeState(live);
    const CVxFloor* const floorBefore = &live.Floors[0];

    history.Undo(&live).CopyTo(live);
    EXPECT_EQ(&live.Floors[0], floorBefore) << "a floor held across an undo stays valid";
    // A change that was not recorded must not reach the snapshots that share the part.
    live.Floors[0].Parts[HousePart::kBox].Caption = "Changed";
    live.Floors[0].Parts[HousePart::kDoor].PosY = 1;
    CVxProject other;
    history.Redo().CopyTo(other);
    EXPECT_EQ(DescribeState(other), after);
    history.Undo(&live).CopyTo(other);
    EXPECT_EQ(DescribeState(other), before);
}

TEST(UndoHistory, NewStepsFromTheFirstStateGiveBackWhatItHeld)
{
    // The first state is stored again at each new step taken from it, sharing with what it held.
    CVxProject live = MakeFurnishedHouse();
    CVxUndoHistory history(live);
    const std::function<void(CVxProject&)> edits[] = {
        [](CVxProject& p) { p.Floors[0].Parts[HousePart::kBox].PosX += 7; },
        [](CVxProject& p) { p.InsertFloor(0, p.Floors.back()); },
        [](CVxProject& p) { p.Floors.back().Parts[0].Caption = "Changed"; },
        [](CVxProject& p) {
            p.Floors[0].AddPart(MakePart(EVxPartType::Ellipse, {10, 10, 50, 50}, "New"));
        },
    };
    for (const auto& edit : edits) {
        const QByteArray first = DescribeState(live);
        history.Push(live);
        edit(live);
        const QByteArray edited = DescribeState(live);
        history.Undo(&live).CopyTo(live);
        ASSERT_EQ(DescribeState(live), first);
        history.Redo().CopyTo(live);
        ASSERT_EQ(DescribeState(live), edited);
        history.Undo(&live).CopyTo(live);
        // What is not recorded reaches the state stored at the next step, and only that one.
        live.Floors[0].Parts[HousePart::kDoor].PosY += 3;
    }
    const QByteArray unrecorded = DescribeState(live);
    history.Push(live);
    live.Floors[0].Parts[HousePart::kBox].PosY += 1;
    history.Undo(&live).CopyTo(live);
    EXPECT_EQ(DescribeState(live), unrecorded);
}

TEST(UndoHistory, PartsAreIdenticalOnlyWhenEveryMemberIs)
{
    const CVxPart group = MakeGroup();
    EXPECT_TRUE(CVxPart(group).IsIdentical(group));
    CVxPart unset = group;
    unset.Rotation3D = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(CVxPart(unset).IsIdentical(unset)) << "a NaN that stays is no change";
    const std::function<void(CVxPart&)> changes[] = {
        [](CVxPart& p) { p.Selected = true; },
        [](CVxPart& p) { p.PosX = -0.0; },
        [](CVxPart& p) { p.SavedPlanRotation = 90; },
        [](CVxPart& p) { p.WallIndex = 3; },
        [](CVxPart& p) { p.LineThick = 2; },
        [](CVxPart& p) { p.WrlProtoOffZ = 1; },
        [](CVxPart& p) { p.Caption = "Other"; },
        [](CVxPart& p) { p.Locked = EVxPartLock::Position; },
        [](CVxPart& p) { p.AppearFill.Reserved = 1; },
        [](CVxPart& p) { p.AppearFill.TextureId = "wood"; },
        [](CVxPart& p) { p.AppearFront.Second.Color = 1; },
        [](CVxPart& p) { p.AppearFront.TileWidth = 3; },
        [](CVxPart& p) { p.GroupStyle.AppearFill.TintedImage = "tint.png"; },
        [](CVxPart& p) { p.GroupStyle.MatShininess = 1; },
        [](CVxPart& p) { p.Font = CVxFontDef(); },
        [](CVxPart& p) {
            p.SubParts[1].Polygon.curvedFlags = {false, true, false};
        },
        [](CVxPart& p) { p.SubParts[1].Polygon.vertices[1].x = 999; },
        [](CVxPart& p) { p.SubParts[0].Caption = "Member"; },
        [](CVxPart& p) { p.SubParts.pop_back(); },
        [](CVxPart& p) { p.Picture = CVxBitmap::Create(); },
        [](CVxPart& p) { p.Payload = CVxPartPayload::CreateById(LibObj::kStairs); },
    };
    RegisterPartPayloads();
    for (size_t i = 0; i < std::size(changes); ++i) {
        CVxPart changed = group;
        changes[i](changed);
        EXPECT_FALSE(changed.IsIdentical(group)) << "change " << i;
        EXPECT_FALSE(group.IsIdentical(changed)) << "change " << i;
    }
    // A payload is never looked into, so it always counts as a change.
    const CVxPart stairs = MakeLibraryPart(LibObj::kStairs, {0, 0, 90, 230});
    EXPECT_FALSE(CVxPart(stairs).IsIdentical(stairs));
}

TEST(UndoHistory, EachStepKeepsWhatItsEditsDeclaredWidenedByAnyThatDeclaredNothing)
{
    using Changes = EVxStepChanges;
    CVxProject live = MakeFurnishedHouse();
    CVxUndoHistory history(live);
    history.SetLimit(CVxUndoHistory::kUsualLimit);
    history.Push(live, Changes::ObjectsOnly);
    history.NoteChanges(Changes::ObjectsOnly);
    history.Push(live, Changes::ObjectsOnly);
    history.NoteChanges(Changes::Anything);
    history.Push(live);
    history.NoteChanges(Changes::ObjectsOnly);
    // A move of the whole plan takes in any other change.
    history.Push(live, Changes::WholePlan);
    history.NoteChanges(Changes::Anything);
    history.Push(live);
    history.NoteChanges(Changes::WholePlan);

    for (const Changes expected :
         {Changes::WholePlan, Changes::WholePlan, Changes::Anything, Changes::Anything, Changes::ObjectsOnly}) {
        history.Undo(&live);
        EXPECT_EQ(history.GetLastMoveChanges(), expected);
    }
    history.Undo(&live);
    EXPECT_EQ(history.GetLastMoveChanges(), Changes::Anything) << "no step was undone";
    for (const Changes expected :
         {Changes::ObjectsOnly, Changes::Anything, Changes::Anything, Changes::WholePlan, Changes::WholePlan}) {
        history.Redo();
        EXPECT_EQ(history.GetLastMoveChanges(), expected);
    }
    history.Redo();
    EXPECT_EQ(history.GetLastMoveChanges(), Changes::Anything) << "no step was redone";
}

TEST(UndoHistory, MeasuresTheSavedTextAsAWholeWriteDoesAfterEveryKindOfChange)
{
    // The history writes again only the objects that changed; a copy measured whole tells what a save would write.
    const CVxTestFolder folder;
    const CVxString wood = folder.Write("wood.jpg", "wood");
    CVxProject live = MakeFurnishedHouse();
    CVxUndoHistory history(live);
    history.SetLimit(CVxUndoHistory::kUsualLimit);
    const auto measureWhole = [](CVxProject project) { return project.MeasureSavedExtent(); };
    const struct {
        const char* What;
        bool NewStep;
        std::function<void(CVxProject&)> Change;
    } changes[] = {
        {"nothing", false, [](CVxProject&) {}},
        {"the selection, which is not saved", false,
         [](CVxProject& p) {
             for (CVxPart& part : p.Floors[0].Parts)
                 part.Selected = true;
         }},
        {"a number that writes longer", true, [](CVxProject& p) { p.Floors[0].Parts[HousePart::kBox].PosX = -0.0; }},
        {"a number that writes longer still", true,
         [](CVxProject& p) { p.Floors[0].Parts[HousePart::kBox].PosX = 123456.789; }},
        {"objects whose slots write more digits", true,
         [](CVxProject& p) {
             for (int i = 0; i < 120; ++i)
                 p.Floors[0].AddPart(MakePart(EVxPartType::Ellipse, {10, 10, 50, 50.0 + i}, "New"));
         }},
        {"a slot left free", true, [](CVxProject& p) { p.Floors[0].Parts[HousePart::kLabel].Used = false; }},
        {"a group in that slot", true, [](CVxProject& p) { p.Floors[0].AddPart(MakeGroup()); }},
        {"a picture that a save embeds", true,
         [&](CVxProject& p) { p.Floors[0].Parts[HousePart::kBox].AppearFill.Main.TexturePath = wood; }},
        {"the same picture named twice", true,
         [&](CVxProject& p) { p.Floors[1].Parts[0].AppearFill.Main.TexturePath = wood; }},
        {"a sound that is named and not embedded", true,
         [&](CVxProject& p) { p.Floors[0].Parts[HousePart::kStairs].SoundClip = folder.Path("none/sound.wav"); }},
        {"a wall side and a room that show the picture", true,
         [&](CVxProject& p) {
             CVxAppearance look;
             look.Main.TexturePath = wood;
             p.Floors[0].Walls.Walls[1].AppearIndex1 = p.Floors[0].Walls.AddAppearance(look);
             p.Floors[0].FloorPlanDef.Rooms[0].FloorAppear = look;
         }},
        {"the picture gone from the disk, the objects unchanged", false,
         [&](CVxProject&) { ASSERT_TRUE(QFile::remove(wood.ToQString())); }},
        {"the picture back, named by the objects only", false,
         [&](CVxProject& p) {
             ASSERT_EQ(folder.Write("wood.jpg", "more wood"), wood);
             p.Floors[0].Walls.Walls[1].AppearIndex1 = CVxWall::kNoAppearance;
             p.Floors[0].Walls.PruneAppearances();
             p.Floors[0].FloorPlanDef.Rooms[0].FloorAppear = {};
         }},
        {"a work folder, against which paths are written", false, [](CVxProject& p) { p.EnsureWorkFolder(); }},
        {"walls and a room", true,
         [](CVxProject& p) {
             p.Floors[0].Walls.Walls[0].Thickness = 12.345;
             p.Floors[0].FloorPlanDef.Rooms[0].Name = "A longer name of the room";
         }},
        {"a copy of a floor", true, [](CVxProject& p) { p.InsertFloor(1, p.Floors[0]); }},
        {"floors in another order", true, [](CVxProject& p) { std::swap(p.Floors[0], p.Floors[2]); }},
        {"a floor fewer", true, [](CVxProject& p) { p.Floors.erase(p.Floors.begin() + 1); }},
        {"a step undone", false, [&](CVxProject& p) { history.Undo(&p).CopyTo(p); }},
        {"two more undone", false,
         [&](CVxProject& p) {
             history.Undo(&p).CopyTo(p);
             history.Undo(&p).CopyTo(p);
         }},
        {"a step redone", false, [&](CVxProject& p) { history.Redo().CopyTo(p); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.What);
        if (change.NewStep)
            history.Push(live);
        change.Change(live);
        const CVxProjectExtent whole = measureWhole(live);
        const CVxProjectExtent measured = history.MeasureSavedExtent(live);
        EXPECT_EQ(measured.TextSize, whole.TextSize);
        EXPECT_EQ(measured.FileCount, whole.FileCount);
        EXPECT_EQ(measured.FilesSize, whole.FilesSize);
        EXPECT_EQ(measured.LargestFile, whole.LargestFile);
        EXPECT_EQ(measured.MostLayers, whole.MostLayers);
        EXPECT_EQ(measured.MostStrokes, whole.MostStrokes);
        EXPECT_EQ(history.MeasureSavedExtent(live).TextSize, whole.TextSize) << "measured again";
    }
}
