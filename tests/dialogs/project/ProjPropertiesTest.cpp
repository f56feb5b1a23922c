#include "dialogs/project/OptionsDlg.h"
#include "dialogs/project/ProjPropertiesDlg.h"
#include "dialogs/walls/NewRoomDlg.h"
#include "foundation/ini/IniWriter.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"
#include "support/WallPlans.h"
#include "widgets/ColorPickerLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr uint32_t kGreen = 0x00C000;

/// The lines of one text that the other lacks, for a readable failure.
std::string DiffLines(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    std::string diff;
    for (const QByteArray& line : old) {
        if (!now.contains(line))
            diff += "- " + line.trimmed().toStdString() + "\n";
    }
    for (const QByteArray& line : now) {
        if (!old.contains(line))
            diff += "+ " + line.trimmed().toStdString() + "\n";
    }
    return diff;
}

QByteArray GetOptionsText()
{
    CVxStringWriter writer;
    CVxOptions::GetInstance()->WriteKeys(writer);
    return writer.GetText().ToQByteArray();
}

/// The two-room flat in another unit, with walls that no longer form the plain rectangle.
CVxProject MakeFlatIn(EVxUnit unit, double wallThickness)
{
    CVxProject project = MakeTwoRoomFlat();
    const double factor = ConvertUnits(1, EVxUnit::Centimetre, unit);
    project.Scale(factor, factor, factor, false, false);
    project.Unit = unit;
    project.SetUnitDefaults(unit);
    CVxRoomWalls& walls = project.GetCurrentFloor().Walls;
    walls.SetAllThickness(wallThickness);
    walls.Walls.front().Thickness = 0; // Old files hold such walls; OK must not give them a body.
    walls.UpdateCorners();
    const CVxRect bounds = project.GetWallsBounds();
    project.Width = bounds.right;
    project.Height = bounds.bottom;
    return project;
}

class ProjPropertiesTest : public CVxDocumentTest {
protected:
    /// A new project's sky box lies beside the program, in a folder that these tests do not have.
    ProjPropertiesTest() { doc.AppFolder = folder.Path(); }

    CVxFakeShell shell;
    const CVxTestFolder folder;

    /// Clicks the swatch and confirms that choice in the picker.
    void Choose(QDialog& dialog, const char* swatch, const CVxColorPickData& choice)
    {
        helper.OnChooseColor = [&](CVxColorPickData& data) {
            CVxColorPickData result = choice;
            result.Opener = data.Opener;
            data.Delegate->OnColorChosen(result);
            return EVxAnswer::Handled;
        };
        QTest::mouseClick(&Child<QWidget>(dialog, swatch), Qt::LeftButton);
    }

    void PressOk(QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); }
};

TEST_F(ProjPropertiesTest, OkWithoutTouchingAnythingChangesNothingInAnyUnit)
{
    struct Case {
        const char* Name;
        EVxUnit Unit;
        bool Apartment; ///< Else the flat with edited walls.
    };
    const Case cases[] = {
        {"cm apartment", EVxUnit::Centimetre, true}, {"cm flat", EVxUnit::Centimetre, false},
        {"m apartment", EVxUnit::Metre, true},       {"m flat", EVxUnit::Metre, false},
        {"inch apartment", EVxUnit::Inch, true},     {"inch flat", EVxUnit::Inch, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        options.DefaultUnit = GetUnitKey(row.Unit);
        options.AutoSaveInterval = -15;
        if (row.Apartment)
            doc.StartNewProject(ConvertUnits(500, EVxUnit::Centimetre, row.Unit),
                                ConvertUnits(300, EVxUnit::Centimetre, row.Unit), row.Unit, false);
        else
            UseProject(MakeFlatIn(row.Unit, ConvertUnits(12.5, EVxUnit::Centimetre, row.Unit)));
        doc.Project.GridSize = 1.0 / 3; // Rounded when shown.
        CVxFloor& floor = doc.Project.GetCurrentFloor();
        floor.FloorThickness = 0.123;
        // What OK takes from the fields and the rooms is stored already: the walls' thickness, rounded when shown,
        // and their height are the floor's for new walls, and the rooms are traced.
        floor.WallThickness = floor.Walls.GetCommonThickness();
        floor.WallZHeight = floor.Walls.GetCommonHeight();
        CVxRoomModel rooms;
        rooms.Rebuild(floor, row.Unit);
        floor.FloorPlanDef = CVxFloorPlanDef(rooms);
        const QByteArray projectBefore = GetProjectText(doc.Project);
        const QByteArray optionsBefore = GetOptionsText();

        {
            CVxProjPropertiesDlg dialog;
            PressOk(dialog);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        {
            CVxOptionsDlg dialog;
            PressOk(dialog);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(DiffLines(projectBefore, GetProjectText(doc.Project)), "");
        EXPECT_EQ(DiffLines(optionsBefore, GetOptionsText()), "");
        EXPECT_TRUE(helper.Messages.empty());
    }
}

TEST_F(ProjPropertiesTest, CancelLeavesTheProjectItsHistoryAndItsSkyBox)
{
    doc.Project.SkyBoxTop = folder.Write("top.png", "png");
    const QByteArray before = GetProjectText(doc.Project);
    CVxProjPropertiesDlg dialog;
    TypeInto(dialog, "EdWidth", "900");
    ClickButton(dialog, "BtnSkyBoxClear");
    EXPECT_FALSE(Child<QPushButton>(dialog, "BtnSkyBoxClear").isEnabled());
    ClickButton(dialog, QDialogButtonBox::Cancel);
    EXPECT_EQ(GetProjectText(doc.Project), before);
    EXPECT_FALSE(doc.Project.IsModified() || doc.CanUndo());
}

TEST_F(ProjPropertiesTest, TheSizeOfTheWallsDecidesWhetherToAsk)
{
    struct Case {
        const char* Name;
        bool EditedWalls;
        const char* Width;
        EVxAnswer Answer; ///< `None` when no question may come.
        double PlanWidth; ///< Afterwards, or the width that the field is reset to.
        bool StaysOpen;
    };
    const Case cases[] = {
        {"rectangle follows", false, "700", EVxAnswer::None, 700, false},
        {"edited walls, No", true, "700", EVxAnswer::No, 500, true},
        {"edited walls, Yes", true, "700", EVxAnswer::Yes, 700, false},
        {"edited walls, walls' own size", true, "500", EVxAnswer::None, 500, false},
        {"typed 0 counts as unreadable", true, "0", EVxAnswer::None, 500, false},
        {"negative is its size", false, "-600", EVxAnswer::None, 600, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        doc.StartNewProject(500, 300, EVxUnit::Centimetre, false);
        if (row.EditedWalls)
            UseProject(MakeTwoRoomFlat());
        helper.Messages.clear();
        helper.Answers = {row.Answer};
        const QByteArray before = GetProjectText(doc.Project);

        CVxProjPropertiesDlg dialog;
        dialog.show();
        TypeInto(dialog, "EdWidth", row.Width);
        PressOk(dialog);

        const bool asked = row.Answer != EVxAnswer::None;
        ASSERT_EQ(helper.Messages.size(), asked ? (row.Answer == EVxAnswer::No ? 2u : 1u) : 0u);
        EXPECT_EQ(dialog.isVisible(), row.StaysOpen);
        if (row.StaysOpen) {
            EXPECT_TRUE(Child<QLineEdit>(dialog, "EdWidth").text() == "500");
            EXPECT_FALSE(doc.Project.IsModified());
            helper.Messages.clear();
            PressOk(dialog); // The walls' size passes without a question now.
            EXPECT_TRUE(helper.Messages.empty());
        }
        EXPECT_DOUBLE_EQ(doc.Project.Width, row.PlanWidth);
        CVxRect walls;
        ASSERT_TRUE(doc.GetFloor().Walls.GetBounds(walls));
        EXPECT_DOUBLE_EQ(walls.right, row.PlanWidth);
        EXPECT_EQ(doc.GetFloor().Walls.WallCount(), row.Answer == EVxAnswer::Yes || !row.EditedWalls ? 4 : 7);
        // An OK that leaves the project as it was records nothing.
        EXPECT_EQ(UndoAll(), GetProjectText(doc.Project) == before ? 0 : 1);
    }
}

/// The section of the walls, as the file holds it.
QByteArray GetWallsSection(const CVxProject& project)
{
    const QByteArray text = GetProjectText(project);
    const int start = text.indexOf("[RoomWalls]");
    return text.mid(start, text.indexOf("\r\n\r\n", start) - start);
}

TEST_F(ProjPropertiesTest, TheNewRectangleIsTheOneANewProjectOfThatSizeHas)
{
    struct Case {
        const char* Name;
        EVxUnit Unit;
        bool EditedWalls; ///< Turned back into the rectangle by the answer Yes.
    };
    const Case cases[] = {
        {"cm apartment", EVxUnit::Centimetre, false},
        {"inch apartment", EVxUnit::Inch, false},
        {"edited walls", EVxUnit::Centimetre, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        doc.StartNewProject(500, 300, row.Unit, false);
        if (row.EditedWalls)
            UseProject(MakeTwoRoomFlat());
        helper.Answers = {EVxAnswer::Yes};
        {
            CVxProjPropertiesDlg dialog;
            TypeInto(dialog, "EdWidth", "640");
            TypeInto(dialog, "EdHeight", "420");
            PressOk(dialog);
        }
        const QByteArray changed = GetWallsSection(doc.Project);
        doc.StartNewProject(640, 420, row.Unit, false);
        EXPECT_EQ(DiffLines(GetWallsSection(doc.Project), changed), "");
        // The one-room wizard, its sizes typed key by key: the walls pass through 6 and 64 wide on the way.
        {
            CVxNewRoomDlg wizard(row.Unit);
            for (const auto& [field, size] : {std::pair("EditA", "640"), std::pair("EditB", "420")}) {
                auto& edit = Child<QLineEdit>(wizard, field);
                edit.selectAll();
                QTest::keyClicks(&edit, size);
            }
            ClickButton(wizard, QDialogButtonBox::Ok);
        }
        EXPECT_EQ(DiffLines(GetWallsSection(doc.Project), changed), "") << "from the wizard";
    }
}

TEST_F(ProjPropertiesTest, APlanLargerThanItsWallsShrinksToThemAndTheMarginTakesTheRest)
{
    CVxProject project = MakeTwoRoomFlat();
    project.Width = 640;
    project.Height = 350;
    project.SpaceAround = CVxSpaceAround::Uniform(20);
    UseProject(project);
    CVxProjPropertiesDlg dialog;
    PressOk(dialog);
    EXPECT_DOUBLE_EQ(doc.Project.Width, 500);
    EXPECT_DOUBLE_EQ(doc.Project.SpaceAround.Right, 160);
    EXPECT_DOUBLE_EQ(doc.Project.SpaceAround.Bottom, 70);
    EXPECT_DOUBLE_EQ(doc.Project.GetTotalWidth(), 680);
}

TEST_F(ProjPropertiesTest, WallFieldsTouchTheWallsOnlyWhenTyped)
{
    struct Case {
        const char* Name;
        bool NoWalls;
        bool TwoThicknesses;
        const char* Thickness; ///< Null to leave the field.
        const char* Shown;
        double FloorDefault;  ///< WallThickness afterwards.
        double WallThickness; ///< Of the last wall afterwards; -1 without walls.
    };
    const Case cases[] = {
        {"differ. survives OK", false, true, nullptr, "differ.", 10, 20},
        {"differ. overtyped", false, true, "15", "differ.", 15, 15},
        {"no walls keep the defaults", true, false, nullptr, "0", 10, -1},
        {"no walls, typed", true, false, "8", "0", 8, -1},
        {"unreadable keeps", false, false, "abc", "10", 10, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        CVxProject project = MakeTwoRoomFlat();
        CVxFloor& floor = project.GetCurrentFloor();
        if (row.NoWalls)
            floor.Walls.Walls.clear();
        if (row.TwoThicknesses)
            floor.Walls.Walls.back().Thickness = 20;
        UseProject(project);

        CVxProjPropertiesDlg dialog;
        EXPECT_TRUE(Child<QLineEdit>(dialog, "EdThick").text() == row.Shown);
        if (row.NoWalls) {
            EXPECT_TRUE(Child<QLineEdit>(dialog, "EdWallZHeight").text() == "0");
        }
        if (row.Thickness)
            TypeInto(dialog, "EdThick", row.Thickness);
        PressOk(dialog);
        EXPECT_DOUBLE_EQ(doc.GetFloor().WallThickness, row.FloorDefault);
        EXPECT_DOUBLE_EQ(doc.GetFloor().WallZHeight, CVxFloor::kDefaultWallHeight);
        if (row.WallThickness >= 0) {
            EXPECT_DOUBLE_EQ(doc.GetFloor().Walls.Walls.back().Thickness, row.WallThickness);
            EXPECT_DOUBLE_EQ(doc.GetFloor().Walls.Walls.front().Thickness, row.Thickness ? row.WallThickness : 10);
        }
    }
}

TEST_F(ProjPropertiesTest, OkTakesTheShownWallsAndTheLookOfAllRoomsIntoTheFloor)
{
    CVxProject project = MakeTwoRoomFlat();
    CVxFloor& floor = project.GetCurrentFloor();
    floor.Walls.SetAllThickness(20.00004); // Shown as 20.
    floor.Walls.SetAllHeights(250);
    floor.WallThickness = 10;
    floor.WallZHeight = 265;
    floor.FloorAppear.Main.Color = kGreen;
    const size_t traced = [&floor] {
        CVxRoomModel rooms = TraceFloor(floor);
        for (CVxRoom& room : rooms.Rooms)
            room.FloorAppear.Main.Color = 0x0000FF;
        floor.FloorPlanDef = CVxFloorPlanDef(rooms);
        return floor.FloorPlanDef.Rooms.size();
    }();
    CVxRoomDef gone; // Of a room whose walls are no more.
    gone.EdgeStart = {900, 900};
    gone.EdgeEnd = {950, 900};
    floor.FloorPlanDef.Rooms.push_back(gone);
    UseProject(project);

    CVxProjPropertiesDlg dialog;
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdThick").text(), "20");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdWallZHeight").text(), "250");
    PressOk(dialog);
    const CVxFloor& applied = doc.GetFloor();
    EXPECT_DOUBLE_EQ(applied.WallThickness, 20.00004);
    EXPECT_DOUBLE_EQ(applied.WallZHeight, 250);
    EXPECT_EQ(applied.FloorAppear.Main.Color, 0x0000FFu);
    EXPECT_EQ(applied.FloorPlanDef.Rooms.size(), traced);
    EXPECT_DOUBLE_EQ(applied.Walls.Walls.front().Thickness, 20.00004);
}

TEST_F(ProjPropertiesTest, NumbersUnitsAndContourAreStoredAsTheRulesSay)
{
    struct Case {
        const char* Name;
        const char* Field;
        const char* Text;
        double CVxProject::*Member;
        double Expected;
    };
    const Case cases[] = {
        {"zoom 0 becomes 1", "EdBaseZoom", "0", &CVxProject::BaseZoom, 1},
        {"negative zoom becomes 1", "EdBaseZoom", "-3", &CVxProject::BaseZoom, 1},
        {"unreadable zoom is refused", "EdBaseZoom", "x", &CVxProject::BaseZoom, 1.5},
        {"negative grid is kept", "EdGridSize", "-20", &CVxProject::GridSize, -20},
        {"ground keeps its sign", "EdGroundPosZ", "-4", &CVxProject::GroundPosZ, -4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        doc.Project.BaseZoom = 1.5;
        CVxProjPropertiesDlg dialog;
        TypeInto(dialog, row.Field, row.Text);
        PressOk(dialog);
        EXPECT_DOUBLE_EQ(doc.Project.*row.Member, row.Expected);
    }

    {
        CVxProjPropertiesDlg dialog;
        TypeInto(dialog, "EdFloorThickness", "-20");
        PressOk(dialog);
        EXPECT_DOUBLE_EQ(doc.GetFloor().FloorThickness, 20);
    }

    doc.GetFloor().WallsContour = 0x123456;
    for (const bool drawn : {false, true}) {
        CVxProjPropertiesDlg dialog;
        Child<QCheckBox>(dialog, "ChkWallContour").setChecked(drawn);
        const QString unitLabel = Child<QLabel>(dialog, "LbUnit1").text();
        Child<QComboBox>(dialog, "CbUnitText").setCurrentIndex(static_cast<int>(EVxUnit::Metre));
        EXPECT_EQ(Child<QLabel>(dialog, "LbUnit1").text(), unitLabel); // Relabelled only on opening.
        PressOk(dialog);
        EXPECT_EQ(doc.GetFloor().WallsContour, drawn ? 0x123456u : 0xEF123456u);
    }
    EXPECT_EQ(doc.Project.Unit, EVxUnit::Metre);
    EXPECT_DOUBLE_EQ(doc.Project.Width, 500); // The unit is a name; nothing is converted.
}

TEST_F(ProjPropertiesTest, AWidthIsReadWholeInTheDesktopsFormatOrRefused)
{
    const QLocale before;
    const struct {
        QLocale Locale;
        const char* Typed;
        std::optional<double> Width;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "1200.5", 1200.5},
        {QLocale(QLocale::German, QLocale::Germany), "1.200,5", 1200.5},
        {QLocale(QLocale::German, QLocale::Germany), "1,200.5", std::nullopt},
        {QLocale(QLocale::English), "80,5", 80.5},
        {QLocale(QLocale::English), "1.299,50", std::nullopt},
        {QLocale(QLocale::English), "nan", std::nullopt},
        {QLocale(QLocale::English), "inf", std::nullopt},
        {QLocale::c(), "80,5", 80.5},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Locale.name().toStdString() + " " + row.Typed);
        QLocale::setDefault(row.Locale);
        doc.Project.Width = 500;
        const size_t messages = helper.Messages.size();
        CVxProjPropertiesDlg dialog;
        dialog.show();
        TypeInto(dialog, "EdWidth", row.Typed);
        PressOk(dialog);
        EXPECT_EQ(dialog.isVisible(), !row.Width);
        EXPECT_DOUBLE_EQ(doc.Project.Width, row.Width.value_or(500));
        EXPECT_EQ(helper.Messages.size(), messages + (row.Width ? 0 : 1));
        if (!row.Width && helper.Messages.size() > messages) {
            EXPECT_EQ(helper.Messages.back().Text, CVxString("Width: \"") + row.Typed + "\" is not a number.");
        }
    }
    QLocale::setDefault(before);
}

TEST_F(ProjPropertiesTest, FeetAndInchesAndTheWordForDifferingWallsAreReadAsBefore)
{
    doc.StartNewProject(500, 300, EVxUnit::Inch, false);
    const std::pair<const char*, std::optional<double>> widths[] = {
        {"80' 6 1/2", 966.5}, {"80' 6,5", 966.5}, {"966,5", 966.5}, {"80' 6x", std::nullopt}};
    for (const auto& [typed, width] : widths) {
        SCOPED_TRACE(typed);
        doc.Project.Width = 500;
        const size_t messages = helper.Messages.size();
        CVxProjPropertiesDlg dialog;
        dialog.show();
        TypeInto(dialog, "EdWidth", typed);
        PressOk(dialog);
        EXPECT_EQ(dialog.isVisible(), !width);
        EXPECT_DOUBLE_EQ(doc.Project.Width, width.value_or(500));
        EXPECT_EQ(helper.Messages.size(), messages + (width ? 0 : 1));
    }

    CVxProject flat = MakeFlatIn(EVxUnit::Centimetre, 12);
    flat.GetCurrentFloor().Walls.Walls.back().Thickness = 20;
    UseProject(flat);
    for (const char* typed : {"", "12x"}) {
        SCOPED_TRACE(typed);
        const QByteArray before = GetProjectText(doc.Project);
        helper.Messages.clear();
        CVxProjPropertiesDlg dialog;
        dialog.show();
        ASSERT_EQ(Child<QLineEdit>(dialog, "EdThick").text(), "differ.");
        if (*typed)
            TypeInto(dialog, "EdThick", typed);
        PressOk(dialog);
        EXPECT_EQ(dialog.isVisible(), *typed != 0);
        if (*typed) {
            ASSERT_EQ(helper.Messages.size(), 1u);
            EXPECT_EQ(helper.Messages.front().Text, "Wall thickness: \"12x\" is not a number.");
            EXPECT_EQ(GetProjectText(doc.Project), before);
        } else {
            EXPECT_TRUE(helper.Messages.empty());
        }
    }
}

TEST_F(ProjPropertiesTest, ARoomSwatchReachesTheRoomsThatShowedItsAppearance)
{
    struct Case {
        const char* Name;
        bool OneRoom;
        const char* Swatch;
        EVxRoomSurface Surface;
    };
    const Case cases[] = {
        {"two rooms share a floor", false, "ImgColor", EVxRoomSurface::Floor},
        {"one room's own floor", true, "ImgColor", EVxRoomSurface::Floor},
        {"one room's own ceiling", true, "ImgCeilingColor", EVxRoomSurface::Ceiling},
        {"the walls of two rooms", false, "ImgWallColor3D", EVxRoomSurface::Walls},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        CVxProject project = MakeTwoRoomFlat();
        if (row.OneRoom)
            project.GetCurrentFloor() = MakeOneRoomFloor();
        CVxFloor& floor = project.GetCurrentFloor();
        {
            CVxRoomModel rooms = TraceFloor(floor);
            for (CVxRoom& room : rooms.Rooms)
                room.GetAppearance(row.Surface).Main.Color = 0x0000FF; // Not the floor's default.
            floor.FloorPlanDef = CVxFloorPlanDef(rooms);
        }
        UseProject(project);

        CVxProjPropertiesDlg dialog;
        EXPECT_EQ(Child<CVxColorPickerLabel>(dialog, row.Swatch).Color, 0x0000FFu);
        CVxColorPickData green;
        green.Color = kGreen;
        green.Appearance.Main.Color = kGreen;
        Choose(dialog, row.Swatch, green);
        PressOk(dialog);
        ASSERT_EQ(doc.RoomModel.Rooms.size(), row.OneRoom ? 1u : 2u);
        for (const CVxRoom& room : doc.RoomModel.Rooms)
            EXPECT_EQ(room.GetAppearance(row.Surface).Main.Color, kGreen);
        EXPECT_EQ(UndoAll(), 1);
    }
}

TEST_F(ProjPropertiesTest, ASkyBoxFromOutsideEndsUpInTheWorkFolder)
{
    const CVxString outside = folder.Write("sky.png", "not really a picture");
    CVxProjPropertiesDlg dialog;
    const CVxDialogAnswers answers({[&](QDialog& skyBox) {
        TypeInto(skyBox, "EdTop", outside.ToQString());
        ClickButton(skyBox, QDialogButtonBox::Ok);
    }});
    ClickButton(dialog, "BtnSkyBox");
    EXPECT_TRUE(Child<QPushButton>(dialog, "BtnSkyBoxClear").isEnabled());
    PressOk(dialog);
    const CVxString& stored = doc.Project.SkyBoxTop;
    EXPECT_TRUE(doc.Project.WorkFolder.Contains(stored)) << stored;
    EXPECT_TRUE(QFileInfo::exists(stored.ToQString()));
}

} // namespace
