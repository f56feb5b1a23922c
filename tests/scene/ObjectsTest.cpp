#include "library/UserLibrary.h"
#include "model/parts/PartType.h"
#include "scene/SceneTest.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;

namespace {

using Objects = CVxSceneTest;

constexpr CVxRect kPlace(100, 100, 200, 200);

CVxPart MakeColoredPart(EVxPartType type, uint32_t color)
{
    CVxPart part = MakePart(type, kPlace);
    part.AppearFill = CVxAppearance(color);
    part.ZHeight = 100;
    return part;
}

TEST_F(Objects, EverythingInTheCatalogueGivesAValidScene)
{
    CVxUserLibrary library;
    library.LoadAllLibraries(QCoreApplication::applicationDirPath() + "/");
    ASSERT_GT(library.Parts.GetUsedCount(), 200);
    const CVxString picture = WritePicture("picture.png");
    for (CVxPart part : library.Parts) {
        for (int variant = 0; variant < GetSubTypeCount(part.Type, part.LibObjID); ++variant) {
            part.SubType = variant;
            part.HandleType = variant % 10;
            AddPart(part);
        }
        part.AppearFill.Main.TexturePath = picture;
        part.AppearFill.Tiling = EVxTiling::On;
        part.AppearFill.TileWidth = 30;
        AddPart(part);
    }
    doc.GetFloor().UpdateWallSnapping();
    ExportAndRead();
}

TEST_F(Objects, OddPartsLeaveTheSceneValid)
{
    using Change = std::function<void(CVxPart&)>;
    const CVxString model =
        folder.Write("model.wrl", "#VRML V2.0 utf8\nPROTO M [field SFNode appearance NULL] {Group {}}");
    const Change changes[] = {
        [](CVxPart& part) { part.LibObjID = -7; },
        [](CVxPart& part) { part.LibObjID = 1200; },
        [](CVxPart& part) { part.Type = EVxPartType::Polygon; },
        [](CVxPart& part) { part.Type = EVxPartType::Imported; },
        [](CVxPart& part) { part.WrlProto = "/missing.wrl"; },
        [](CVxPart& part) { part.FileLink = "http://a\"}b\\"; },
        [](CVxPart& part) { part.LibObjID = LibObj::kGarageDoor, part.SubType = 3; },
        [](CVxPart& part) { part.Type = EVxPartType::Door, part.HandleType = -1, part.WallIndex = 99; },
        [](CVxPart& part) { part.LibObjID = LibObj::kFramedPicture, part.FileLink = "a.pdf"; },
        [](CVxPart& part) { part.Wrl3dAsBillboard = true, part.AppearFill.Main.TexturePath = "/missing.png"; },
        [this](CVxPart& part) { part.AppearFill.Main.TexturePath = WritePicture("wood #2 \"x\".jpg"); },
        [this](CVxPart& part) { part.LibObjID = LibObj::kPictureBoard, part.OverlayTexture = WritePicture("o.png"); },
        [this](CVxPart& part) { part.SoundClip = folder.Write("bell.wav", "RIFF"); },
    };
    uint32_t color = 0;
    for (const Change& change : changes) {
        CVxPart part = MakeColoredPart(EVxPartType::Rectangle, ++color);
        part.Doorframe = part.SnapsToWall = true;
        const CVxPart sameLook = part;
        change(part);
        AddPart(part);
        AddPart(sameLook);
    }
    doc.Project.Viewpoints.Items.emplace_back("a\"}b");
    ExportAndRead();

    CVxPart imported = MakeColoredPart(EVxPartType::Imported, 0);
    imported.WrlProto = model;
    imported.WrlPrototype = "M\"";
    imported.WrlProtoWidth = 2;
    AddPart(imported);
    AddPart(imported);
    const QByteArray text = Export();
    EXPECT_EQ(text.count("model.wrl#M\\\"\"\r\n"), 1);
    EXPECT_TRUE(text.contains("scale 0.500 1.000 1.000 children Imported"));
}

TEST_F(Objects, ShapesStandWhereThePlanShowsThemWhicheverWayTheyWereDrawn)
{
    CVxPart polygon = MakeColoredPart(EVxPartType::Polygon, 0);
    polygon.Polygon.vertices = {{0, 0}, {0, 1000}, {1000, 0}};
    CVxPart reversed = polygon;
    reversed.Polygon.Reverse();
    CVxPart group = MakeColoredPart(EVxPartType::ComplexObject, 0);
    group.SubParts.push_back(MakePart(EVxPartType::Rectangle, {0, 0, 500, 500}));
    group.SubParts[0].ZHeight = 1000;

    for (CVxPart part : {polygon, reversed, group, MakeColoredPart(EVxPartType::Triangle, 0)}) {
        part.Rotation = 90;
        part.PosZ = 20;
        doc.GetFloor().Parts = {part};
        const CVxReadScene scene = ExportAndRead();
        EXPECT_THAT(scene.Tops(0.8, 1.1), ElementsAre(1200, 0));
        EXPECT_THAT(scene.Tops(0.2, 1.9), ElementsAre(0));
    }
}

TEST_F(Objects, DoorsStandOpenOrClosed)
{
    std::vector<CVxPart> doors{MakePart(EVxPartType::Door, {100, -130, 220, -127})};
    for (const int id : {195, 196, 197, 198, 199, 200, 246, 263, 264, 265, 266, 280, 281, 282, 283})
        doors.push_back(MakeLibraryPart(id, {100, -10, 220, 0}));
    for (const bool opened : {false, true}) {
        doc.GetFloor().Parts.clear();
        doc.GetFloor().Walls.SetRectangle(3500, 300, 10, 265);
        for (CVxPart door : doors) {
            door.Opened = opened;
            door.PosX += 200 * doc.GetFloor().Parts.GetUsedCount();
            door.InvalidateCorners();
            AddToWall(door, 0, 200);
        }
        const CVxReadScene scene = ExportAndRead();
        for (const CVxPart& door : doc.GetFloor().Parts) {
            const CVxRect gap = door.GetWallOpening(doc.GetFloor().Walls, door.GetWallPosition(), true);
            const double start = doc.GetFloor().Walls.Walls[door.GetWallPosition()].From.x + gap.left;
            for (const double along : {29, 59, 91}) {
                const QVector3D eye((start + along) / 100, 0.4, 2);
                EXPECT_EQ(scene.Hits(eye, {0, 0, -1}).empty(), opened) << door.LibObjID << " at " << along;
            }
        }
    }
}

TEST_F(Objects, AGlazedLeafDefinesItsLookOnceAndUsesItAfterwards)
{
    doc.GetFloor().Walls.SetRectangle(500, 300, 10, 265);
    for (const int subType : {1, 4, 5, 16}) {
        SCOPED_TRACE(subType);
        doc.GetFloor().Parts.clear();
        CVxPart door = MakePart(EVxPartType::Door, {100, -10, 190, 0});
        door.SubType = subType;
        AddToWall(door, 0, 200);
        const QString scene = QString::fromUtf8(Export());
        QStringList defined;
        QRegularExpressionMatchIterator names = QRegularExpression("DEF (\\S+)").globalMatch(scene);
        while (names.hasNext()) {
            const QString name = names.next().captured(1);
            EXPECT_FALSE(defined.contains(name)) << name.toStdString();
            defined << name;
        }
        EXPECT_TRUE(scene.contains("WindowSub0")) << "no glass";
    }
}

TEST_F(Objects, AnOpenWindowSwingsItsSashOutFromItsHinge)
{
    // Rays from both ends along a window that spans x = 1 to 2 m, just in front of it, meet the glass of an open sash
    // near its far end from the hinge, and nothing of a closed window.
    const struct {
        int LibObjId;
        int Glass; ///< Its x in millimetres, or 0 for none.
    } cases[] = {{LibObj::kNone, 0}, {LibObj::kOpenWindowLeft, 1850}, {LibObj::kOpenWindowRight, 1150}};
    for (const auto& [id, glass] : cases) {
        CVxPart window = MakePart(EVxPartType::Window, {100, 100, 200, 110});
        window.LibObjID = id;
        window.ZHeight = 150;
        doc.GetFloor().Parts = {window};
        const CVxReadScene scene = ExportAndRead();
        std::vector<int> xs = scene.Hits({0, 0.7f, 1.18f}, {1, 0, 0});
        for (const int hit : scene.Hits({3, 0.7f, 1.18f}, {-1, 0, 0}))
            xs.push_back(3000 - hit);
        const auto nearWindow = testing::AllOf(testing::Ge(900), testing::Le(2100));
        if (glass)
            EXPECT_THAT(xs, testing::Contains(testing::AllOf(testing::Ge(glass - 50), testing::Le(glass + 50)))) << id;
        else
            EXPECT_THAT(xs, testing::Not(testing::Contains(nearWindow)));
    }
}

TEST_F(Objects, WindowFramesAreEightCentimetresWide)
{
    CVxPart window = MakePart(EVxPartType::Window, {100, 100, 200, 110});
    window.ZHeight = 150;
    window.SubType = 1;
    AddPart(window);
    const CVxReadScene scene = ExportAndRead();
    EXPECT_THAT(scene.Tops(1.4, 1.051), ElementsAre(1500, testing::AnyOf(79, 80), 0));
    EXPECT_THAT(scene.Hits({1.5, 0.7, 1.051}, {-1, 0, 0}), Contains(420));
}

TEST_F(Objects, FramePointsAreJoinedWithTheirBackDepthWrittenAsItStands)
{
    // In metres: openings 1 m wide and 1.2 m high; the window is 10 cm deep, and so is the wall of the door. The
    // door's frame is the default 7 cm wide, the window's 5.
    doc.GetFloor().Walls.SetRectangle(500, 300, 10, 265);
    CVxPart window = MakePart(EVxPartType::Window, {100, -10, 200, 0});
    window.Thickness = 5;
    CVxPart door = MakePart(EVxPartType::Door, {300, -10, 400, 0});
    const struct {
        const char* Name;
        CVxPart Part;
        const char* Points;
    } rows[] = {
        {"window, with a sill", window,
         "-0.050 -0.050 -.012, 0.001 0.001 -.012, 0.001 0.001 0.124, -0.050 -0.050 0.124, "
         "-0.050 1.250 -.012, 0.001 1.199 -.012, 0.001 1.199 0.124, -0.050 1.250 0.124, "
         "1.050 -0.050 -.012, 0.999 0.001 -.012, 0.999 0.001 0.124, 1.050 -0.050 0.124, "
         "1.050 1.250 -.012, 0.999 1.199 -.012, 0.999 1.199 0.124, 1.050 1.250 0.124"},
        {"door, standing on the floor", door,
         "-0.070 0.000 -.012, 0.001 0.001 -.012, 0.001 0.001 0.124, -0.070 0.000 0.124, "
         "-0.070 1.270 -.012, 0.001 1.199 -.012, 0.001 1.199 0.124, -0.070 1.270 0.124, "
         "1.070 0.000 -.012, 0.999 0.001 -.012, 0.999 0.001 0.124, 1.070 0.000 0.124, "
         "1.070 1.270 -.012, 0.999 1.199 -.012, 0.999 1.199 0.124, 1.070 1.270 0.124"},
    };
    for (const auto& [name, part, points] : rows) {
        SCOPED_TRACE(name);
        doc.GetFloor().Parts.clear();
        CVxPart framed = part;
        framed.Doorframe = true;
        AddToWall(framed, 0, 120);
        const QString scene = QString::fromUtf8(Export());
        const QRegularExpressionMatch frame =
            QRegularExpression(R"(coord Coordinate \{ point \[([^\]]*)\]\} coordIndex \[1 0 4 5 -1)").match(scene);
        ASSERT_TRUE(frame.hasMatch());
        EXPECT_EQ(frame.captured(1).toStdString(), points);
    }
}

} // namespace
