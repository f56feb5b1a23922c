#include "support/DocumentTest.h"

namespace {

using Cmd = EVxCommand;
using Type = EVxPartType;
using AppDocCommandsTest = CVxDocumentTest;

TEST_F(AppDocCommandsTest, ObjectCommandsNeedAnObjectAndTheShellsAreRefused)
{
    AddBox({0, 0, 10, 10});
    for (const Cmd command : {Cmd::Remove, Cmd::Lock, Cmd::FollowLink, Cmd::RotateLeft, Cmd::AlignTop})
        EXPECT_TRUE(doc.ExecuteCommand(command));
    for (const Cmd command : {Cmd::None, Cmd::Save, Cmd::ZoomIn, Cmd::NewWall})
        EXPECT_FALSE(doc.ExecuteCommand(command));
    EXPECT_FALSE(doc.Project.Modified);
}

TEST_F(AppDocCommandsTest, TogglesExcludeTheirCounterparts)
{
    Select({AddBox({0, 0, 10, 10})});
    doc.ExecuteCommand(Cmd::LockSize);
    doc.ExecuteCommand(Cmd::Lock);
    EXPECT_EQ(PartAt(0).Locked, EVxPartLocks(EVxPartLock::Position));
    bool checked = false;
    EXPECT_TRUE(doc.GetCommandState(Cmd::Lock, &checked) && checked);
    doc.ExecuteCommand(Cmd::Lock);
    EXPECT_EQ(PartAt(0).Locked, EVxPartLocks());

    doc.ExecuteCommand(Cmd::AlignRelativeToDrawing);
    doc.ExecuteCommand(Cmd::AlignRelativeToProject);
    EXPECT_TRUE(options.AlignWithRespectToRoom);
    EXPECT_FALSE(options.AlignWithRespectToDrawing);

    doc.ExecuteCommand(Cmd::AddLine);
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::MeasurementArmed);
    EXPECT_EQ(helper.StatusText, "Click to start measurement.");
    doc.ExecuteCommand(Cmd::NewMeasurement);
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
    EXPECT_EQ(helper.StatusText, "");
}

TEST_F(AppDocCommandsTest, ContextMenuOffersWhatSuitsTheSelection)
{
    const struct {
        std::vector<Type> Selected;
        std::vector<Cmd> Offered;
        std::vector<Cmd> Withheld;
    } cases[] = {
        {{}, {Cmd::ZoomIn, Cmd::EditWalls, Cmd::FloorColor}, {Cmd::Remove, Cmd::Lock, Cmd::DimensionWall}},
        {{Type::Label}, {Cmd::Lock, Cmd::CopyProperties}, {Cmd::LockSize, Cmd::DimensionObject, Cmd::Unlock}},
        {{Type::Polygon}, {Cmd::EditPolygonPoints, Cmd::MirrorVertically}, {Cmd::ContextGroup, Cmd::FollowLink}},
        {{Type::ComplexObject}, {Cmd::Ungroup, Cmd::Duplicate}, {Cmd::PlaceToLayer, Cmd::SelectObjectImage}},
        {{Type::PageArea}, {Cmd::Properties}, {Cmd::Duplicate}},
        {{Type::Logo, Type::Polygon}, {Cmd::ContextGroup, Cmd::OrderByZPosition}, {Cmd::EditPolygonPoints}},
    };
    doc.Gesture.MouseDown = {250, 150};
    for (const auto& [selected, offered, withheld] : cases) {
        doc.DeselectAll(true);
        for (const Type type : selected)
            doc.SelectPart(AddPart(MakePart(type, {0, 0, 50, 50})), false);
        for (const Cmd command : offered)
            EXPECT_TRUE(doc.GetCommandState(command)) << doc.GetCommandName(command);
        for (const Cmd command : withheld)
            EXPECT_FALSE(doc.GetCommandState(command)) << doc.GetCommandName(command);
    }
    doc.GetCurrentPart()->AppTag = PartTag::kCalibrationLine;
    EXPECT_FALSE(doc.GetCommandState(Cmd::Remove));
}

TEST_F(AppDocCommandsTest, PropertiesAreThoseOfTheObjectThatStandsForTheSelection)
{
    const int label = AddPart(MakePart(Type::Label, {0, 0, 50, 50}));
    const int box = AddBox({100, 100, 150, 150});
    const CVxPart* shown = nullptr;
    helper.OnPartDialog = [&](CVxPart& part) {
        shown = &part;
        return EVxAnswer::Ok;
    };
    doc.Gesture.MouseDown = {300, 200};
    EXPECT_FALSE(doc.ShowPartProperties());

    Select({box, label});
    EXPECT_TRUE(doc.ShowPartProperties());
    EXPECT_EQ(shown, &PartAt(box));
}

} // namespace
