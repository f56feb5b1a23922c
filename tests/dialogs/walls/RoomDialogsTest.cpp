#include "dialogs/walls/NewRoomDlg.h"
#include "dialogs/walls/RoomMngDlg.h"
#include "model/rooms/WallSideAppearances.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/WallPlans.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr uint32_t kGreen = 0x00C000;

class RoomDialogsTest : public CVxDocumentTest {
protected:
    /// Clicks the swatch and confirms that choice in the picker.
    void Choose(QDialog& dialog, const char* swatch, const CVxColorTexture& choice)
    {
        helper.OnChooseColor = [&](CVxColorPickData& data) {
            data.Appearance.Main = choice;
            doc.AddRecentAppearance(data);
            data.Delegate->OnColorChosen(data);
            return EVxAnswer::Handled;
        };
        QTest::mouseClick(&Child<QWidget>(dialog, swatch), Qt::LeftButton);
    }
};

TEST_F(RoomDialogsTest, EveryLetterOfEveryShapeResizesTheRoomAndCancelRestoresTheProject)
{
    AddBox({10, 10, 50, 50});
    doc.View.Zoom = 3;
    CVxNewRoomDlg dialog(EVxUnit::Centimetre);
    auto& shapes = Child<QComboBox>(dialog, "CbShape");
    ASSERT_EQ(shapes.count(), 13);
    for (int shape = 0; shape < shapes.count(); ++shape) {
        shapes.setCurrentIndex(shape);
        const int letters = shape == 0 ? 2 : shape < 9 ? 4 : 6;
        for (int letter = 0; letter < 6; ++letter) {
            const std::string name = std::string("Edit") + char('A' + letter);
            SCOPED_TRACE(name + " of shape " + std::to_string(shape));
            auto& edit = Child<QLineEdit>(dialog, name.c_str());
            ASSERT_EQ(edit.isEnabled(), letter < letters);
            if (letter >= letters)
                continue;
            // Key by key, so the room passes through lengths that fold it over itself.
            const int length = edit.text().toInt() + 20;
            edit.selectAll();
            QTest::keyClicks(&edit, QString::number(length));
            EXPECT_NEAR(PartAt(letter).Height, length, 0.01);
            EXPECT_EQ(doc.RoomModel.Rooms.size(), 1u);
        }
    }

    ClickButton(dialog, QDialogButtonBox::Cancel);
    EXPECT_FALSE(doc.ActiveEditor);
    EXPECT_EQ(doc.View.Zoom, 3);
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 1);
    EXPECT_EQ(doc.GetFloor().Walls.Walls.size(), 4u);
}

TEST_F(RoomDialogsTest, TheNewRoomBecomesAnUntitledProjectThatOwnsItsTextures)
{
    const QTemporaryDir folder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("oak.png")));
    doc.FilePath = "/old.vnp";
    doc.SetModified();

    CVxNewRoomDlg dialog(EVxUnit::Metre);
    TypeInto(dialog, "EdName", "Study");
    Choose(dialog, "ImgFloorColor", CVxColorTexture(kGreen, 0, folder.filePath("oak.png")));
    Child<QComboBox>(dialog, "CbShape").setCurrentIndex(1);
    TypeInto(dialog, "EditA", "6");
    TypeInto(dialog, "EditB", "-1");
    ClickButton(dialog, QDialogButtonBox::Ok);

    EXPECT_TRUE(doc.FilePath.IsEmpty());
    EXPECT_FALSE(doc.ActiveEditor || doc.CanUndo());
    EXPECT_EQ(doc.Project.Unit, EVxUnit::Metre);
    EXPECT_EQ(doc.GetFloor().Parts.GetUsedCount(), 0);
    EXPECT_DOUBLE_EQ(doc.GetFloor().Walls.Walls[0].Thickness, 0.1);
    const CVxRoom& room = doc.RoomModel.Rooms.at(0);
    EXPECT_NEAR(room.GetFloorArea(), 15, 1e-6);
    EXPECT_TRUE(room.Name == "Study");
    EXPECT_TRUE(doc.Project.WorkFolder.Contains(room.FloorAppear.Main.TexturePath));
    EXPECT_TRUE(QFileInfo::exists(room.FloorAppear.Main.TexturePath.ToQString()));
}

TEST_F(RoomDialogsTest, TheNewRoomsWallsKnowTheirRunsAtOnce)
{
    CVxNewRoomDlg dialog(EVxUnit::Centimetre);
    Child<QComboBox>(dialog, "CbShape").setCurrentIndex(9); // The recess in the top wall.
    ClickButton(dialog, QDialogButtonBox::Ok);

    // Doors and windows keep to the run of walls they are dropped on, which these numbers tell.
    const auto numbers = [](const CVxRoomWalls& walls) {
        std::vector<uint64_t> found;
        for (const CVxWall& wall : walls.Walls)
            found.push_back(wall.RoomNumber);
        return found;
    };
    CVxFloor reopened = doc.GetFloor();
    reopened.UpdateWallSnapping();
    const std::vector<uint64_t> expected = numbers(reopened.Walls);
    EXPECT_EQ(numbers(doc.GetFloor().Walls), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), 0u), 0);
}

TEST_F(RoomDialogsTest, EditsOnSeveralFloorsAreOneUndoStepAndNothingWithoutOk)
{
    CVxProject project;
    project.InsertFloor(1, MakeTwoRoomFloor());
    UseProject(project);

    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        EXPECT_FALSE(doc.Project.IsModified());
        CVxRoomMngDlg dialog;
        TypeInto(dialog, "EdName", "Hall");
        ClickButton(dialog, "BtnFloorUp");
        dialog.SelectRecord(1);
        EXPECT_TRUE(Child<QListWidget>(dialog, "LsRooms").currentItem()->text() == "Room 2");
        ClickButton(dialog, "ChkCrownMolding");
        const CVxDialogAnswers answers({[](QDialog& molding) {
            TypeInto(molding, "EdHeight", "12");
            ClickButton(molding, QDialogButtonBox::Ok);
        }});
        ClickButton(dialog, "BtnCrownMolding");
        ClickButton(dialog, button);
    }

    EXPECT_TRUE(doc.RoomModel.Rooms.at(0).Name == "Hall");
    const CVxMoldingDef& crown = doc.Project.Floors[1].FloorPlanDef.Rooms.at(1).CrownMold;
    EXPECT_TRUE(crown.On);
    EXPECT_EQ(crown.Height, 12);
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(RoomDialogsTest, OnlyOkAfterAnEditHandsOverTheSidesThatTheWallsWereGiven)
{
    // The flat's walls take their appearance from the rooms, as older files have it.
    UseProject(MakeTwoRoomFlat());
    ASSERT_TRUE(doc.GetFloor().Walls.Appearances.empty());
    const QByteArray asOpened = GetProjectText(doc.Project);
    for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
        CVxRoomMngDlg dialog;
        ClickButton(dialog, button);
        EXPECT_FALSE(doc.Project.IsModified());
        EXPECT_EQ(GetProjectText(doc.Project), asOpened);
    }
    {
        CVxRoomMngDlg dialog;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(GetProjectText(doc.Project), asOpened);
    }

    CVxRoomMngDlg dialog;
    TypeInto(dialog, "EdName", "Hall");
    ClickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_FALSE(doc.GetFloor().Walls.Appearances.empty());
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(GetProjectText(doc.Project), asOpened);
}

TEST_F(RoomDialogsTest, AWallPickedInAPreviewIsRecolouredAlone)
{
    CVxRoomMngDlg dialog;
    dialog.show();
    dialog.grab();
    auto& side = Child<QWidget>(dialog, "ImgPreviewSide");
    const auto& statistics = Child<QLabel>(dialog, "LbStatistics");

    QTest::mouseClick(&side, Qt::LeftButton, {}, side.rect().center() - QPoint(20, 0));
    EXPECT_TRUE(statistics.text().contains("Selected Wall"));
    Choose(dialog, "ImgSelWallColor", CVxColorTexture(kGreen));
    QTest::mouseClick(&Child<QWidget>(dialog, "ImgPreview"), Qt::LeftButton);
    EXPECT_FALSE(statistics.text().contains("Selected Wall"));
    ClickButton(dialog, QDialogButtonBox::Ok);

    const CVxRoom& room = doc.RoomModel.Rooms.at(0);
    int greenSides = 0;
    for (int edge = 0; edge < room.EdgeCount(); ++edge) {
        const CVxAppearance* own = GetRoomWallSideAppearance(doc.GetFloor().Walls, room, edge);
        greenSides += (own ? *own : room.WallsAppear).Main.Color == kGreen;
    }
    EXPECT_EQ(greenSides, 1);
}

} // namespace
