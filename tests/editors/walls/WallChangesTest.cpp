#include "support/WallEditorTest.h"

#include "foundation/text/LengthText.h"
#include "support/HouseBuilder.h"

#include <functional>
#include <map>
#include <set>

namespace {

using Cmd = EVxCommand;

/// What the walls of a plan become, in the wall editor or by a command of the plan.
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
            if (inPlace)
                EXPECT_EQ(place, placesBefore.at(slot));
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

} // namespace
