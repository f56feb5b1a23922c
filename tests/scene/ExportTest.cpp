#include "model/vrml/VrmlExportState.h"
#include "scene/SceneTest.h"
#include "support/DiskLimit.h"

#include <QDir>

namespace {

using SceneExport = CVxSceneTest;

TEST_F(SceneExport, GivesTheSameBytesTwiceAndInAnyLocale)
{
    UseProject(MakeFurnishedHouse());
    const QByteArray first = Export();
    const QLocale before;
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(Export(), first);
    QLocale::setDefault(before);
}

TEST_F(SceneExport, ViewpointsKeepTheirNumbersAndStandOnTheirFloors)
{
    UseProject(MakeFurnishedHouse());
    auto& viewpoints = doc.Project.Viewpoints;
    viewpoints.Items = {{{100, 200}, 0, 0, true, EVxViewpointMode::Walk, 0, "Hall"},
                        {{300, 200}, 90, 50, false, EVxViewpointMode::Fly, 1, ""},
                        {{100, 200}, 0, 0, true, EVxViewpointMode::Examine, 0, ""}};
    viewpoints.Items[0].Tilt = CVxViewpoint::kTiltUnset;
    QByteArray text = Export();
    EXPECT_TRUE(text.contains("\"Hall\" jump FALSE position 1.00 1.60 2.00 orientation -1.000 0.000 0.000 0.175 "));
    EXPECT_TRUE(
        text.contains("\"Viewpoint 2\" jump FALSE position 3.00 5.05 2.00 orientation 0.000 1.000 0.000 -1.571"));
    EXPECT_TRUE(text.contains("VN_VIEW6"));

    viewpoints.AllFloors = viewpoints.IncludeStd = false;
    text = Export();
    EXPECT_TRUE(text.contains("ROUTE USER_VIEW3.isBound TO EXAM_NAV3.set_bind\r\n"));
    for (const char* absent : {"USER_VIEW2", "VN_VIEW", "#next floor"})
        EXPECT_FALSE(text.contains(absent)) << absent;
}

TEST_F(SceneExport, EveryUnitGivesTheSameSceneAndStartOfTheSameHouse)
{
    // The furnished house starts on its box at the plan's centre. The kitchen of 12' x 14' lies at the right of its
    // plan, whose centre is then the outer face of the kitchen's wall.
    CVxProject house = MakeFurnishedHouse();
    house.Floors[0].Parts[HousePart::kBox].PosX = 200;
    CVxProject kitchen;
    const double feet = ConvertUnits(1, EVxUnit::Foot, EVxUnit::Centimetre);
    kitchen.Width = 293 * ConvertUnits(1, EVxUnit::Inch, EVxUnit::Centimetre);
    kitchen.Height = 14 * feet;
    SetWallOutline(kitchen.GetCurrentFloor(), {{kitchen.Width - 12 * feet, 0},
                                               {kitchen.Width, 0},
                                               {kitchen.Width, kitchen.Height},
                                               {kitchen.Width - 12 * feet, kitchen.Height}});
    const auto startLine = [](const QByteArray& scene) {
        const int start = scene.indexOf("DEF USER_VIEW1 Viewpoint");
        return scene.mid(start, scene.indexOf("orientation", start) - start);
    };
    const auto numbersOf = [](const QByteArray& line) {
        std::vector<double> numbers;
        for (const QByteArray& word : line.split(' ')) {
            bool isNumber = false;
            if (const double number = word.toDouble(&isNumber); isNumber)
                numbers.push_back(number);
        }
        return numbers;
    };
    const auto boundsOf = [](const CVxReadScene& scene) {
        std::vector<double> bounds(6, 0);
        for (const CVxReadScene::Triangle& triangle : scene.Triangles) {
            for (const QVector3D& corner : triangle) {
                for (int axis = 0; axis < 3; ++axis) {
                    bounds[axis] = std::min<double>(bounds[axis], corner[axis]);
                    bounds[axis + 3] = std::max<double>(bounds[axis + 3], corner[axis]);
                }
            }
        }
        return bounds;
    };
    const auto expectNear = [](const std::vector<double>& actual, const std::vector<double>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t index = 0; index < actual.size(); ++index)
            EXPECT_NEAR(actual[index], expected[index], 0.011) << index;
    };

    for (const auto& [name, project] : {std::pair("house", &house), {"kitchen", &kitchen}}) {
        std::vector<double> start;
        std::vector<double> bounds;
        for (const EVxUnit unit : {EVxUnit::Centimetre, EVxUnit::Millimetre, EVxUnit::Inch, EVxUnit::Metre}) {
            SCOPED_TRACE(testing::Message() << name << " in " << GetUnitKey(unit).c_str());
            doc.Project.Unit = unit; // Whose precision the scaling rounds to.
            doc.Project.SubUnitMoves = true;
            CVxProject copy = *project;
            const double factor = ConvertUnits(1, EVxUnit::Centimetre, unit);
            copy.Scale(factor, factor, factor, false, true);
            copy.Unit = unit;
            copy.SubUnitMoves = true;
            copy.Viewpoints.Items.clear();
            UseProject(copy);

            const QByteArray scene = Export(false);
            ASSERT_EQ(doc.Project.Viewpoints.Items.size(), 1u);
            EXPECT_NE(doc.RoomModel.FindRoomAt(doc.Project.Viewpoints.Items[0].Position), -1) << "inside the house";
            const std::vector<double> ownStart = numbersOf(startLine(scene));
            const std::vector<double> ownBounds = boundsOf(ExportAndRead());
            if (start.empty()) {
                start = ownStart;
                bounds = ownBounds;
                continue;
            }
            expectNear(ownStart, start);
            expectNear(ownBounds, bounds);
        }
        if (project == &house) {
            const CVxPart& box = house.Floors[0].Parts[HousePart::kBox];
            EXPECT_NEAR(start.at(1), (box.PosZ + box.ZHeight) / 100 + options.View3DAvatarHeight / 100, 0.011)
                << "on the box";
        }
    }
}

TEST_F(SceneExport, OnlyTheEngineGetsTheSunAndItsOwnFields)
{
    doc.Project.GlobalShadow.Enabled = true;
    for (const char* word : {"VX_THE_SUN", "blendingSort", "ARCHITECTURE", "ambientIntensity .08"}) {
        EXPECT_TRUE(Export(false).contains(word)) << word;
        EXPECT_FALSE(Export(true).contains(word)) << word;
    }
}

TEST_F(SceneExport, FailsUnlessTheSceneIsWhole)
{
    const auto write = [this](const CVxString& path) {
        return doc.ExportVrmlScene(path, "my \"#1\"/library.wrl", true, true, folder.Path("textures"));
    };
    EXPECT_FALSE(write(folder.Path("missing/scene.wrl")));
    {
        const CVxDiskLimit limit(1000);
        EXPECT_FALSE(write(scenePath));
    }
    doc.Project.SkyBoxTop = WritePicture("sky.png");
    EXPECT_FALSE(write(scenePath));

    ASSERT_TRUE(QDir().mkpath(folder.Path("textures").ToQString()));
    ASSERT_TRUE(write(scenePath));
    EXPECT_TRUE(ReadFileBytes(scenePath).contains("topUrl [\"textures/sky.png\"]"));
    EXPECT_TRUE(ReadFileBytes(scenePath).contains("\"my%20%22%231%22/library.wrl#Rectangle\""));
}

TEST_F(SceneExport, ALargeSceneIsWrittenWholeOrFails)
{
    // Many times the text that is handed to the file at once.
    CVxProject house = MakeFurnishedHouse();
    const CVxPart box = house.Floors[0].Parts[HousePart::kBox];
    for (int i = 0; i < 12000; ++i) {
        CVxPart copy = box;
        copy.PosX = 20 + (i % 40) * 11;
        copy.PosY = 20 + (i / 40) * 9;
        copy.Width = copy.Height = 8;
        house.Floors[0].AddPart(copy);
    }
    UseProject(house);
    const QByteArray text = Export();
    ASSERT_GT(text.size(), 1024 * 1024);
    EXPECT_TRUE(text.endsWith(GetVrmlSceneTail().ToQByteArray()));
    EXPECT_EQ(ExportAndRead().Complaints.size(), 0);
    {
        const CVxDiskLimit limit(text.size() / 2);
        EXPECT_FALSE(doc.ExportVrmlScene(scenePath, "library.wrl", true, true));
    }
    EXPECT_EQ(Export(), text);
}

} // namespace
