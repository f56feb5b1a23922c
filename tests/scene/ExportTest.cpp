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
