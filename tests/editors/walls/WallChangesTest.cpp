#include "support/WallEditorTest.h"

#include "foundation/text/LengthText.h"
#include "support/HouseBuilder.h"

#include <functional>
#include <map>
#include <set>

namespace {

using Cmd = EVxCommand;

/// What the walls of a plan become, in the wall editor or by a command of the plan.
struct CWallChange {
    const char* name;
    std::function<void()> change;
};

struct CLabelledRoomsChange {
    const char* name;
    std::function<void()> change;
    size_t labelsLeft;
    bool inPlace; ///< The labels that stay keep their places.
};

class WallChanges : public CVxWallEditorTest {
protected:
    void InEditor(const std::function<void()>& change)
    {
        Start();
        change();
        Accept();
    }
    void RemoveWallAt(const CVxPoint& point)
    {
        RightClick(point);
        doc.ExecuteCommand(Cmd::Remove);
    }

    /// Kitchen, hall and living room side by side, parted at x = 200 and x = 350.
    static CVxProject MakeThreeRoomFlat()
    {
        CVxProject project;
        CVxFloor& floor = project.GetCurrentFloor();
        SetWallOutline(floor, {{0, 0}, {200, 0}, {350, 0}, {500, 0}, {500, 300}, {350, 300}, {200, 300}, {0, 300}});
        AddStraightWall(floor, {200, 0}, {200, 300});
        AddStraightWall(floor, {350, 0}, {350, 300});
        floor.Walls.UpdateCorners();
        DefineRoomAt(floor, {100, 150}, "Kitchen", 0xE0E0C0);
        DefineRoomAt(floor, {275, 150}, "Hall", 0xC0C0C0);
        DefineRoomAt(floor, {425, 150}, "Living room", 0xA0D0F0);
        return project;
    }

    [[nodiscard]] std::map<int, CVxPoint> GetAreaLabelPlaces()
    {
        std::map<int, CVxPoint> places;
        for (int slot = 0; slot < doc.GetFloor().Parts.GetSlotCount(); ++slot) {
            const CVxPart& part = PartAt(slot);
            if (part.Used && part.Type == EVxPartType::Label && part.SnapRegion != -1)
                places[slot] = {part.PosX, part.PosY};
        }
        return places;
    }

    /// Each label shows the name and the area of the room its middle lies in, and no room has two.
    void ExpectLabelsNameTheirRooms(const std::map<int, CVxPoint>& placesBefore, bool inPlace)
    {
        const EVxUnit areaUnit = doc.Project.GetAreaUnit();
        const double factor = ConvertUnits(1, doc.Project.Unit, areaUnit);
        std::set<int> labelled;
        for (const auto& [slot, place] : GetAreaLabelPlaces()) {
            const CVxPart& label = PartAt(slot);
            SCOPED_TRACE(label.Caption.ToQString().toStdString());
            const int room = doc.RoomModel.FindRoomAt(label.GetBoundingRect().Center());
            ASSERT_TRUE(doc.HasRoom(room));
            EXPECT_EQ(label.SnapRegion, room);
            EXPECT_TRUE(labelled.insert(room).second) << "two labels in one room";
            const CVxRoom& shown = doc.RoomModel.Rooms[room];
            const CVxString area = FormatArea(shown.Outline.GetArea() * factor * factor, areaUnit);
            EXPECT_EQ(label.Caption, shown.Name.IsEmpty() ? area : shown.Name + "\r\n" + area);
            ASSERT_EQ(placesBefore.count(slot), 1u) << "a label that was not there";
            if (inPlace) {
                EXPECT_EQ(place, placesBefore.at(slot));
            }
        }
    }
};

TEST_F(WallChanges, AreaLabelsNameTheRoomTheyLieInAndOneUndoBringsThemBack)
{
    const CLabelledRoomsChange changes[] = {
        {"removing the wall between kitchen and hall", [&] { InEditor([&] {
                                                                 RemoveWallAt({200, 150});
                                                             }); }, 2, true},
        {"removing both walls between the rooms",
         [&] {
             InEditor([&] {
                 RemoveWallAt({200, 150});
                 RemoveWallAt({350, 150});
             });
         },
         1, true},
        {"adding a wall across the kitchen", [&] { InEditor([&] {
                                                       Draw(Cmd::NewWall, {60, 0}, {60, 300});
                                                   }); }, 3,
         true},
        {"moving the kitchen's wall past its label", [&] { InEditor([&] {
                                                               Drag({200, 150}, {80, 150});
                                                           }); }, 2, true},
        {"moving the hall's wall a little", [&] { InEditor([&] {
                                                      Drag({350, 150}, {380, 150});
                                                  }); }, 3, true},
        {"turning the plan", [&] { doc.RotateProject(90); }, 3, false},
        {"mirroring the plan", [&] { doc.MirrorProject(false); }, 3, false},
    };
    for (const CLabelledRoomsChange& row : changes) {
        SCOPED_TRACE(row.name);
        UseProject(MakeThreeRoomFlat());
        doc.InsertRoomAreaLabels();
        ASSERT_EQ(GetAreaLabelPlaces().size(), 3u);
        const std::map<int, CVxPoint> placesBefore = GetAreaLabelPlaces();
        const QByteArray before = GetProjectText(doc.Project);

        row.change();
        ExpectLabelsNameTheirRooms(placesBefore, row.inPlace);
        EXPECT_EQ(GetAreaLabelPlaces().size(), row.labelsLeft);

        doc.Undo();
        const QByteArray undone = GetProjectText(doc.Project);
        EXPECT_EQ(undone, before) << FirstDifferingLine(before, undone);
    }
}

TEST_F(WallChanges, TheLabelsOfAFloorEditedAwayFromTheCurrentOneFollowTheirRoomsToo)
{
    CVxProject project = MakeThreeRoomFlat();
    project.InsertFloor(1, project.GetCurrentFloor());
    UseProject(project);
    ASSERT_TRUE(doc.SetCurrentFloor(1));
    doc.InsertRoomAreaLabels();
    ASSERT_TRUE(doc.SetCurrentFloor(0));
    const QByteArray before = GetProjectText(doc.Project);

    InEditor([&] {
        doc.SetCurrentFloor(1);
        RemoveWallAt({350, 150});
        doc.SetCurrentFloor(0);
    });
    ASSERT_EQ(doc.Project.GetCurrentFloorIndex(), 0);
    CVxFloor& upper = doc.Project.GetFloor(1);
    CVxRoomModel rooms;
    rooms.Rebuild(upper, doc.Project.Unit);
    ASSERT_EQ(rooms.Rooms.size(), 2u);
    std::set<int> labelled;
    for (const CVxPart& part : upper.Parts) {
        if (part.Used && part.Type == EVxPartType::Label) {
            const int room = rooms.FindRoomAt(part.GetBoundingRect().Center());
            ASSERT_GE(room, 0);
            EXPECT_EQ(part.SnapRegion, room);
            EXPECT_TRUE(part.Caption.StartsWith(rooms.Rooms[room].Name + "\r\n"))
                << part.Caption.ToQString().toStdString();
            labelled.insert(room);
        }
    }
    EXPECT_EQ(labelled, std::set<int>({0, 1}));

    doc.Undo();
    const QByteArray undone = GetProjectText(doc.Project);
    EXPECT_EQ(undone, before) << FirstDifferingLine(before, undone);
}

TEST_F(WallChanges, TheEditorSplitsWallsThatLiePartlyOnEachOtherSoThatTheirRoomsTraceApart)
{
    // Two rooms drawn apart; the right one's left wall is dragged onto the lower half of the left one's right wall, and
    // reaches beyond it.
    CVxProject project;
    CVxFloor& floor = project.GetCurrentFloor();
    SetWallOutline(floor, {{0, 0}, {0, 300}, {500, 300}, {500, 0}});
    for (const auto& [from, to] : {std::pair<CVxPoint, CVxPoint>({540, 150}, {900, 150}),
                                   {{900, 150}, {900, 450}},
                                   {{900, 450}, {540, 450}},
                                   {{540, 450}, {540, 150}}})
        AddStraightWall(floor, from, to);
    floor.Walls.UpdateCorners();
    UseProject(project);

    InEditor([&] { Drag({540, 400}, {500, 400}); });
    EXPECT_TRUE(HasWall({500, 0}, {500, 150}) && !HasWall({500, 0}, {500, 300})) << "split where the other begins";
    EXPECT_TRUE(HasWall({500, 300}, {500, 450}) && !HasWall({500, 150}, {500, 450})) << "split where the other ends";
    const CVxRoomModel& rooms = doc.RoomModel;
    ASSERT_EQ(rooms.Rooms.size(), 2u);
    const int left = rooms.FindRoomAt({250, 150});
    const int right = rooms.FindRoomAt({700, 300});
    ASSERT_TRUE(doc.HasRoom(left) && doc.HasRoom(right));
    EXPECT_NE(left, right);
    const double halfWall = CVxFloor::kDefaultWallThickness / 2;
    EXPECT_NEAR(rooms.Rooms[left].GetFloorArea(), (500 - 2 * halfWall) * (300 - 2 * halfWall), 1e-6);
    EXPECT_NEAR(rooms.Rooms[right].GetFloorArea(), (400 - 2 * halfWall) * (300 - 2 * halfWall), 1e-6);
}

TEST_F(WallChanges, AFitOfThePlanToItsWallsLeavesNoObjectBeyondItsEdges)
{
    // As a merge leaves a friend's room beside the open one, 1000 to the right, with furniture in it.
    const auto addRoomBeside = [&] {
        SetWallOutline(doc.GetFloor(), {{0, 0}, {500, 0}, {500, 300}, {0, 300}});
        for (const auto& [from, to] : {std::pair<CVxPoint, CVxPoint>({1000, 0}, {1500, 0}),
                                       {{1500, 0}, {1500, 300}},
                                       {{1500, 300}, {1000, 300}},
                                       {{1000, 300}, {1000, 0}}})
            AddStraightWall(doc.GetFloor(), from, to);
        doc.GetFloor().Walls.UpdateCorners();
        doc.Project.Width = 1500;
        doc.Project.SpaceAround = CVxSpaceAround::Uniform(60);
        AddBox({1100, 100, 1250, 200});
        AddPart(MakePart(EVxPartType::Label, {1300, 40, 1420, 70}, "Sofa"));
        CVxPart line = MakePart(EVxPartType::MeasLine, {1440, 20, 1460, 280});
        line.Caption = "~";
        AddPart(line);
    };
    const CWallChange changes[] = {
        {"removing the room beside in the wall editor",
         [&] {
             addRoomBeside();
             InEditor([&] {
                 for (const CVxPoint& wall : {CVxPoint(1250, 0), {1500, 150}, {1250, 300}, {1000, 150}})
                     RemoveWallAt(wall);
             });
         }},
        {"dragging a wall over the furniture",
         [&] {
             AddBox({420, 100, 480, 200});
             InEditor([&] { Drag({500, 150}, {300, 150}); });
         }},
        {"turning the plan with furniture beside it",
         [&] {
             doc.Project.SpaceAround.Right = 300;
             AddBox({600, 100, 700, 200});
             doc.RotateProject(90);
         }},
    };
    for (const CWallChange& row : changes) {
        SCOPED_TRACE(row.name);
        UseProject(CVxProject());
        doc.GetFloor().Walls.SetRectangle(500, 300, 10, 265);
        row.change();

        const CVxProject& project = doc.Project;
        EXPECT_EQ(project.Width, project.GetWallsBounds().right) << "the plan still ends where the walls do";
        const CVxSpaceAround& space = project.SpaceAround;
        const CVxRect plan(-space.Left, -space.Top, project.Width + space.Right, project.Height + space.Bottom);
        int inside = 0;
        for (const CVxPart& part : doc.GetFloor().Parts) {
            if (!part.Used)
                continue;
            const CVxRect bounds = part.GetBoundingRect();
            EXPECT_TRUE(bounds.left >= plan.left && bounds.top >= plan.top && bounds.right <= plan.right &&
                        bounds.bottom <= plan.bottom)
                << part.Caption.ToQString().toStdString() << " reaches " << bounds.right << ", " << bounds.bottom
                << " beyond the plan's " << plan.right << ", " << plan.bottom;
            ++inside;
        }
        EXPECT_GT(inside, 0);
    }
}

} // namespace
