#include "model/ModelContext.h"
#include "model/project/UnitReader.h"
#include "support/FakeAppHelper.h"
#include "support/HouseBuilder.h"
#include "support/IniSections.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QScopeGuard>

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

namespace {

const CVxString kAwkwardText = "A|B \xF0\x9F\x8F\xA0\r\nC";
/// What is left of it in one field of a record.
const CVxString kAwkwardField = "A\xC2\xA6"
                                "B \xF0\x9F\x8F\xA0  C";

void AddPartOfEveryType(CVxFloor& floor)
{
    for (int code = 0; code < kPartTypeCount; ++code) {
        CVxPart part = MakePart(EVxPartType(code), {10.0 * code, 20, 10.0 * code + 60, 80}, kAwkwardText);
        if (part.Type == EVxPartType::Polygon || part.Type == EVxPartType::Polyline)
            part.Polygon = CVxPolygon({{0, 0}, {1000, 0}, {0, 1000}});
        else if (part.Type == EVxPartType::Table)
            part.SetTableSize(2, 3);
        else if (part.IsComplexObject())
            part.SubParts = {MakePart(EVxPartType::Circle, {0, 0, 500, 500})};
        floor.AddPart(part);
    }
    floor.AddPart(MakeLibraryPart(LibObj::kBanister, {0, 0, 100, 5}));
    floor.AddPart(MakeLibraryPart(LibObj::kWardrobe, {0, 0, 200, 60}));
}

CVxProject MakeHouseWithEverything()
{
    CVxProject project = MakeFurnishedHouse();
    project.Comments = project.PrintTitle = kAwkwardText;
    project.SetUnitDefaults(project.Unit = EVxUnit::Decimetre);
    project.UserCoord = true;
    project.CurrentFloor = 1;
    project.SpaceAround = {1, 2, 3, 4.5};
    project.GridLineStyle = EVxGridLineStyle::DashDot;
    project.CaptionPrintFont.Bold = true;
    project.Viewpoints.Items.emplace_back(CVxPoint(1.5, 2), 270, 160, false, EVxViewpointMode::Fly, 1, kAwkwardText);
    project.Viewpoints.AllFloors = false;
    project.Terrain.Points = {{-100, -100, 0}, {600, 0, 25.5}, {0, 400, -10}};
    project.GlobalShadow.Enabled = true;
    project.GlobalShadow.Latitude = -33.87;
    project.Attachments.Items.push_back({"https://vintora.example/offer", {120, 80}, 90, 1, kAwkwardText});

    CVxFloor& floor = project.Floors[1];
    DefineRoomAt(floor, {250, 150}, kAwkwardText, 0x123456);
    floor.FloorPlanDef.Rooms[0].CrownMold = {true, 7.5, 3, CVxAppearance(0x654321)};
    floor.PrintArea = {1, 2, 300, 200};
    floor.PrintAreaOn = true;
    floor.Layers.AddLayer(kAwkwardText);
    floor.Layers.SetVisible(1, false);
    floor.Layers.SetTransparency(1, 40);
    floor.LocalCoords.Items.push_back({{50, 60}, 3, kAwkwardText});
    floor.Annotations.Strokes.push_back({CVxPolygon({{1, 2}, {30, 40.5}}), 0xFF0000, 128, 5.5, true});
    floor.Annotations.Strokes.push_back({CVxPolygon({{7, 8}}), 0x00FF00, 255, 2, false});
    AddPartOfEveryType(floor);
    floor.Parts[3].Layer = 1;
    return project;
}

CVxProject LoadRoomKeys(const QByteArray& keys)
{
    // A text of this version that ends before its floor does was cut short.
    return LoadProjectText("[Room]\nFileVersion=956\n" + keys + "[EndFloor]\n");
}

class GlassLibrary : public IVxModelContext {
    std::optional<CVxLibraryObjectMaterial> GetLibraryObjectMaterial(int) const override { return {{60, 30, 0, 0}}; }
};

/// The projects of the checkout: the fixtures, the samples and the corpus of the fuzzer, damaged ones among them.
QStringList FindProjectFiles()
{
    QStringList files;
    for (const char* folder : {"tests/model/fixtures", "data/samples", "fuzz/corpus/project"}) {
        for (QDirIterator found(SourcePath(folder), {"*.vnp"}, QDir::Files); found.hasNext();)
            files.push_back(found.next());
    }
    return files;
}

} // namespace

TEST(ProjectFile, NewProjectWritesOnlyWhatIsAlwaysWritten)
{
    QByteArrayList keys;
    for (const QByteArray& line : GetProjectText(CVxProject()).mid(3).split('\n')) {
        if (!line.trimmed().isEmpty())
            keys << line.trimmed().split('=').first();
    }
    EXPECT_EQ(keys.join(' ').toStdString(),
              "[Room] FileVersion Encoding Width Height GridColor GridSize GridLineStyle GroundPosZ GroundAppear "
              "SkyColor SubUnitMoves DecimalPrecision InchesPrecision Unit SpaceAround CaptionFont CaptionPrintFont "
              "Comments CurrentFloor [Viewpoints] IncludeStd AllFloors [GlobalShadow] Enabled Day Time TimeZone "
              "DaylightSaving Latitude Longitude [Floor] PartCount FloorAppear CeilingAppear WallsColor WallsContour "
              "Walls3DAppear WallExtAppear WallThickness WallZHeight FloorThickness PrintArea [RoomWalls] Count Wall00 "
              "Wall01 Wall02 Wall03 [FloorPlanDef] [ViewLayers] Count Active Visibility3D Layer00 [LocalCoords] "
              "Selected [EndFloor]");
}

TEST(ProjectFile, RecordsHaveTheirFixedForm)
{
    const std::string text = GetProjectText(MakeHouseWithEverything()).toStdString();
    for (const char* line :
         {"SpaceAround=1|2|3|4.5", "BaseZoom=10", "VP1=%s|1.5|2|160|270|0|1|0|-1|",
          "Item0=https://vintora.example/offer|%s|120|80|90|1", "PrintArea=1|2|300|200|1", "CrownMoldDef1=1|7.5|3|",
          "Layer00=1|", "Layer01=0|%s|40", "Coord0=%s|50|60|3", "ItemProps=0xFF0000|128|5.5|1"}) {
        const CVxString expected = "\n" + CVxString(line).ReplaceAll("%s", kAwkwardField) + "\r";
        EXPECT_THAT(text, HasSubstr(CVxStringA(expected).c_str()));
    }
}

TEST(ProjectFile, FurnishedHouseComesBackByteForByte)
{
    CVxProject house = MakeFurnishedHouse();
    const CVxTestFolder folder;
    ASSERT_TRUE(house.SaveToFile(folder.Path("house.vnp")));

    CVxProject reopened;
    ASSERT_TRUE(reopened.LoadFromFile(folder.Path("house.vnp")));
    const QByteArray mainEntry = ReadFileBytes(reopened.WorkFolder.GetPath() + "project.vnp");
    reopened.RecalcWalls();
    reopened.UpdateWallSnapping();

    EXPECT_EQ(mainEntry.toStdString(), GetProjectText(house).toStdString());
    EXPECT_EQ(GetProjectText(reopened).toStdString(), mainEntry.toStdString());
    EXPECT_EQ(GetRoomNameAt(reopened.Floors[0], {350, 150}), "Living room");
}

TEST(ProjectFile, EveryDataSetAndTypeSurvivesAwkwardTexts)
{
    const CVxProject house = MakeHouseWithEverything();
    const QByteArray text = GetProjectText(house);
    const CVxProject reopened = LoadProjectText(text);

    // Reading completes the parts, so only they may differ from what was made by hand.
    const auto beforeParts = [](const QByteArray& all) { return all.left(all.lastIndexOf("[Part0]")).toStdString(); };
    const QByteArray secondText = GetProjectText(reopened);
    EXPECT_EQ(beforeParts(secondText), beforeParts(text));
    EXPECT_EQ(GetProjectText(LoadProjectText(secondText)).toStdString(), secondText.toStdString());

    EXPECT_EQ(reopened.Comments, kAwkwardText);
    const CVxFloor& floor = reopened.GetCurrentFloor();
    // The strokes of the annotations are a list whose two keys repeat for each.
    ASSERT_EQ(floor.Annotations.Strokes.size(), 2u);
    EXPECT_EQ(floor.Annotations.Strokes[1].Color, 0x00FF00u);
    EXPECT_EQ(GetRoomNameAt(floor, {250, 150}), kAwkwardField);
    ASSERT_EQ(floor.Parts.size(), house.Floors[1].Parts.size());
    for (size_t i = 0; i < floor.Parts.size(); ++i) {
        const CVxPart& made = house.Floors[1].Parts[i];
        const auto summary = [](const CVxPart& p) {
            return std::tuple(p.Type, p.Caption, p.PosX, p.Layer, p.SubParts.size(), bool(p.Payload));
        };
        EXPECT_EQ(summary(floor.Parts[i]), summary(made)) << i;
    }
}

TEST(ProjectFile, EveryProjectOfTheCheckoutIsWrittenWithEachKeyOnceAndOnlyWhatItHeld)
{
    const QStringList files = FindProjectFiles();
    ASSERT_GE(files.size(), 8);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray saved = GetProjectText(LoadProjectText(ReadFileBytes(file)));
        EXPECT_EQ(FindKeysTwice(saved), "");
        EXPECT_EQ(FindUnderivedGroupKeys(saved, true), "");
        EXPECT_EQ(DiffIniLines(saved, GetProjectText(LoadProjectText(saved))), "");
    }
}

TEST(ProjectFile, FreeSlotsLeaveGapsThatReadingCloses)
{
    CVxProject house = MakeFurnishedHouse();
    house.Floors[0].Parts[HousePart::kBox].Used = false;
    const QByteArray text = GetProjectText(house);
    EXPECT_THAT(text.toStdString(),
                testing::AllOf(HasSubstr("PartCount=4"), HasSubstr("[Part4]"), Not(HasSubstr("[Part2]"))));
    EXPECT_EQ(LoadProjectText(text).Floors[0].Parts[2].Caption, "Label");
    EXPECT_TRUE(LoadProjectText(text, EVxLoadFlag::SkipParts).Floors[0].Parts.empty());
}

TEST(ProjectFile, Version399IsConverted)
{
    GlassLibrary library;
    SetModelContext(&library);
    const auto restore = qScopeGuard([] { SetModelContext(nullptr); });
    const CVxProject project = LoadProjectText(ReadFileBytes(SourcePath("tests/model/fixtures/version-399.vnp")));

    EXPECT_EQ(project.Unit, EVxUnit::Inch);
    EXPECT_EQ(project.GridLineStyle, EVxGridLineStyle::Dotted);
    EXPECT_EQ(project.GetTotalHeight(), 160);
    EXPECT_EQ(project.GroundAppear.Main.Color, 0x008000u);
    EXPECT_EQ(project.CaptionPrintFont.ToString(), "Arial|9|1|0|1");
    ASSERT_EQ(project.Viewpoints.Items.size(), 1u);
    const CVxViewpoint& start = project.Viewpoints.Items[0];
    EXPECT_EQ(std::tuple(start.Name, start.Position, start.Heading), std::tuple("Start", CVxPoint(30, 40), 90));

    ASSERT_EQ(project.GetFloorCount(), 1);
    const CVxFloor& floor = project.Floors[0];
    EXPECT_EQ(std::tuple(floor.FloorAppear.Main.Color, floor.WallsColor, floor.Walls3DAppear.Main.Color),
              std::tuple(0xC0FFC0u, 0x202020u, 0xEEDDCCu));
    EXPECT_EQ(project.GetWallsBounds(), CVxRect(0, 0, 160, 120));
    EXPECT_EQ(floor.Walls.GetCommonThickness(), 4);
    EXPECT_EQ(floor.Walls.GetCommonHeight(), 100);
    EXPECT_EQ(GetRoomNameAt(floor, {80, 60}), "Study");
    EXPECT_EQ(floor.FloorPlanDef.Rooms.at(0).BaseMold.Height, 2);
    EXPECT_THAT(floor.Walls.Appearances, testing::Contains(CVxAppearance(0x0000FF)));

    ASSERT_EQ(floor.Parts.size(), 2u);
    EXPECT_EQ(floor.Parts[0].SubParts.size(), 2u);
    const CVxPart& aquarium = floor.Parts[1];
    EXPECT_EQ(std::tuple(aquarium.Layer, aquarium.AppearFill.Main.Transparency, aquarium.EmissiveColor),
              std::tuple(0, 60, 30));
}

TEST(ProjectFile, UnusableValuesGiveSafeOnes)
{
    const CVxProject project = LoadRoomKeys("Width=0\nHeight=-5\nBaseZoom=0\nInchesPrecision=40\nGridSize=nan\n"
                                            "CurrentFloor=5\nCompression=ZLIB\nUnit=m\n"
                                            "[Floor]\nPartCount=2000000000\nPrintArea=1|2|3|4\n"
                                            "[ViewLayers]\nCount=3\n"
                                            "[FloorPlanDef]\nFloorAppear1=0\nRoom1=Nowhere|0|0|0|0|0|0|\n"
                                            "[Annotations]\nItemProps=1|2|3|1\nItemPoly=\n");
    EXPECT_EQ(std::tuple(project.Width, project.Height, project.BaseZoom, project.InchesPrecision, project.GridSize),
              std::tuple(1, 1, 1, 4, 50));
    const CVxFloor& floor = project.GetCurrentFloor();
    EXPECT_DOUBLE_EQ(floor.FloorThickness, 0.3);
    EXPECT_EQ(floor.PrintArea, CVxRect());
    EXPECT_EQ(floor.Layers.GetCount(), 1);
    EXPECT_TRUE(floor.FloorPlanDef.Rooms.empty());
    EXPECT_TRUE(floor.Annotations.Strokes.empty());
}

TEST(ProjectFile, MissingFieldsDifferFromUnreadableOnes)
{
    const CVxProject project =
        LoadRoomKeys("3DStart=100|200\n[Viewpoints]\nVP3=Hall|10|20|\nVP=|0|0|0|0|x|0|0|x|\n"
                     "[ViewLayers]\nCount=0\nLayer05=1|Walls|\nLayer02=0|Pipes|abc\nLayer03=1\n");
    const auto& viewpoints = project.Viewpoints.Items;
    ASSERT_EQ(viewpoints.size(), 3u);
    EXPECT_EQ(viewpoints[0].Position, CVxPoint(250, 150));
    EXPECT_EQ(std::tuple(viewpoints[1].AutoHeight, viewpoints[1].Tilt), std::tuple(true, CVxViewpoint::kTiltUnset));
    EXPECT_EQ(std::tuple(viewpoints[2].Mode, viewpoints[2].Tilt), std::tuple(EVxViewpointMode::Walk, 0));
    const CVxViewLayers& layers = project.Floors[0].Layers;
    EXPECT_EQ(std::tuple(layers.GetCount(), layers.GetTransparency(0), layers.GetTransparency(1)),
              std::tuple(2, 0, 100));
}

TEST(ProjectFile, NewerVersionWarnsUnlessQuiet)
{
    CVxFakeAppHelper helper;
    LoadProjectText("[Room]\nFileVersion=957\n[EndFloor]\n", EVxLoadFlag::NoVersionWarning);
    LoadProjectText("[Room]\nFileVersion=956\n[EndFloor]\n");
    EXPECT_TRUE(helper.Messages.empty());
    EXPECT_EQ(LoadProjectText("[Room]\nFileVersion=957\nWidth=7\n[EndFloor]\n").Width, 7);
    ASSERT_EQ(helper.Messages.size(), 1u);
    EXPECT_EQ(helper.Messages[0].Caption, "Warning");
}

TEST(ProjectFile, VersionThatNoProgramWroteIsReadAsTheNewest)
{
    // An old file's dotted grid would replace the style that the file gives.
    const struct {
        const char* Version;
        bool Warns;
        int GridLineStyle;
    } cases[] = {
        {"701", false, 1},  {"0x3BC", false, 0}, {"957", true, 0}, {"99999", true, 0}, {"2147483648", true, 0},
        {"1e308", true, 0}, {"nan", true, 0},    {"-1", true, 0},  {"", true, 0},      {"0x", true, 0},
    };
    for (const auto& [version, warns, style] : cases) {
        SCOPED_TRACE(version);
        CVxFakeAppHelper helper;
        const CVxProject project =
            LoadProjectText(QByteArray("[Room]\nFileVersion=") + version + "\nGridLineStyle=0\n[EndFloor]\n");
        EXPECT_EQ(int(project.GridLineStyle), style);
        EXPECT_EQ(helper.Messages.size(), warns ? 1u : 0u);
    }
}

TEST(ProjectFile, ClipboardHeaderNamesTheOrigin)
{
    CVxStringReader reader("[Room]\nUnit=ft\nCurrentFloor=2\nProjectFile=a.vnp\nProjectId=x/\n");
    CVxUnitReader header;
    reader.SkipToFirstSection();
    reader.ReadSection(&header);
    EXPECT_EQ(std::tuple(header.Unit, header.CurrentFloor, header.ProjectFile, header.ProjectId),
              std::tuple(EVxUnit::Foot, 2, "a.vnp", "x/"));
}
