#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlBox.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/vrml/VrmlUrl.h"
#include "support/FakeAppHelper.h"
#include "support/PartText.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Vrml : public testing::Test {
protected:
    Vrml() { ResetVrmlExportState(); }

    CVxString MakeFolder(const QString& name) const
    {
        EXPECT_TRUE(QDir(folder.path()).mkpath(name));
        return folder.filePath(name);
    }

    /// Always a PNG, which loads whatever its extension.
    CVxString MakePicture(const QString& name, int size = 4) const
    {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(folder.filePath(name), "png"));
        return folder.filePath(name);
    }

    CVxStringA Field(const CVxPart& part, EVxVrmlFaces faces = EVxVrmlFaces::Both)
    {
        return MakeVrmlAppearanceField(part, context, 0, 0, faces);
    }

    CVxFakeAppHelper helper;
    QTemporaryDir folder;
    CVxVrmlContext context;
};

} // namespace

TEST_F(Vrml, AddressesCannotLeaveTheirQuotes)
{
    const CVxStringA base = "file://" + CVxStringA(folder.path().toUtf8());
    EXPECT_EQ(MakeVrmlUrl(MakePicture("a \"}\\\n5%#?é.png"), &context), base + "/a%20%22}%5C%0A5%25%23%3Fé.png");
    EXPECT_EQ(MakeVrmlUrl("www.vintora.example/a%20b\"\r", nullptr), "http://www.vintora.example/a%20b%22%0D");
    EXPECT_EQ(MakeVrmlUrl(folder.filePath("missing.png"), &context), "");
}

TEST_F(Vrml, ExportedFilesOfOneNameStayApartAndAFailedCopyIsNoted)
{
    MakeFolder("other");
    context.TextureFolder = MakeFolder("textures");
    const CVxString first = MakePicture("wood floor#2.png");
    EXPECT_EQ(MakeVrmlUrl(first, &context), "textures/wood%20floor%232.png");
    EXPECT_EQ(MakeVrmlUrl(MakePicture("other/wood floor#2.png", 8), &context), "textures/wood%20floor%232_2.png");
    EXPECT_EQ(MakeVrmlUrl(first, &context), "textures/wood%20floor%232.png");
    EXPECT_EQ(QImage(folder.filePath("textures/wood floor#2.png")).width(), 4);
    EXPECT_FALSE(context.Failed);

    context.TextureFolder = first + "/textures";
    MakeVrmlUrl(MakePicture("stone.png"), &context);
    EXPECT_TRUE(context.Failed);
}

TEST_F(Vrml, WebpPicturesAreConverted)
{
    MakeFolder("other");
    context.ConversionFolder = MakeFolder("tmp");
    EXPECT_TRUE(MakeVrmlUrl(MakePicture("oak.WEBP"), &context).EndsWith("/tmp/oak.png"));
    EXPECT_TRUE(MakeVrmlUrl(MakePicture("other/oak.webp", 8), &context).EndsWith("/tmp/oak_2.png"));
    EXPECT_EQ(QImage(folder.filePath("tmp/oak_2.png")).width(), 8);
}

TEST_F(Vrml, EqualLooksAreDefinedOncePerScene)
{
    CVxPart part = MakeTestPart(EVxPartType::Circle);
    part.AppearFill.Main = CVxColorTexture(0x0000FF, 61, "/missing.png");
    context.ShadedFloors = true;
    const CVxStringA field = Field(part);
    EXPECT_EQ(field, "appearance DEF VX_WRLAPP_1 Appearance {material Material {diffuseColor 0.50 0.00 0.00 "
                     "emissiveColor 0.50 0.00 0.00 transparency 0.61 specularColor 0.00 0.00 0.00 shininess 0.200} "
                     "shadowCaster FALSE}");
    EXPECT_EQ(Field(part), "appearance USE VX_WRLAPP_1");
    EXPECT_EQ(MakeVrmlWallColorAppearance(CVxColorTexture(0xFF0000)),
              "DEF VX_WRLWALLCOL_2 Appearance {material Material { diffuseColor 0.00 0.00 0.40 emissiveColor 0.00 0.00 "
              "0.60 transparency 0.00}}");
    EXPECT_EQ(MakeVrmlWallColorAppearance(CVxColorTexture(0xFF0000)), "USE VX_WRLWALLCOL_2");

    CVxPart glowing = part;
    glowing.EmissiveColor = 1;
    EXPECT_TRUE(Field(glowing).StartsWith("appearance DEF VX_WRLAPP_3 "));
    ResetVrmlExportState();
    EXPECT_EQ(Field(part), field);
}

TEST_F(Vrml, TexturesTintedOtherwiseAreNotShared)
{
    CVxPart part = MakeTestPart(EVxPartType::Circle);
    part.AppearFill.Main = CVxColorTexture(0x0000FF, 0, MakePicture("mask.png"));
    part.AppearFill.TextureFlags = EVxTextureFlag::TwoColors;
    part.AppearFill.Second.Color = 0xFFFFFF;
    CVxPart otherSecond = part;
    otherSecond.AppearFill.Second.Color = 0x00FF00;
    CVxPart untinted = part;
    untinted.AppearFill.TextureFlags = {};

    QSet<CVxStringA> fields;
    for (const CVxPart& look : {part, otherSecond, untinted, part})
        fields.insert(Field(look));
    EXPECT_EQ(fields.size(), 4) << "each of the three defined, and the first used again";
    EXPECT_TRUE(fields.contains("appearance USE VX_WRLAPP_1"));
    for (const CVxPart* look : {&otherSecond, &untinted}) {
        CVxAppearance tiled = look->AppearFill;
        tiled.Tiling = EVxTiling::On;
        EXPECT_TRUE(MakeVrmlTexture(tiled, true, context).StartsWith("DEF "));
    }
}

TEST_F(Vrml, TilesAreLaidOutByTheSizeOfThePart)
{
    CVxPart part = MakeTestPart(EVxPartType::Rectangle, 400, 200);
    part.AppearFill.Main.TexturePath = MakePicture("tile.png");
    part.AppearFill.Tiling = EVxTiling::On;
    part.AppearFill.TileWidth = 50;
    const CVxStringA first = Field(part);
    EXPECT_TRUE(first.Contains("{texture DEF VX_WRLTEX_1 ImageTexture {repeatS TRUE repeatT TRUE url \"file:///"));
    EXPECT_TRUE(first.Contains("{scale 8.000 4.000 rotation 3.1416}\r\n    material DEF VX_WHITE_MAT ")) << first;
    EXPECT_TRUE(Field(part).Contains("DEF VX_WRLAPP_3 Appearance {texture USE VX_WRLTEX_1"));
    part.AppearFill.Pattern = EVxTilePattern::Bricks;
    EXPECT_TRUE(Field(part).Contains("scale 4.000 2.000"));
    part.Type = EVxPartType::Circle;
    EXPECT_TRUE(Field(part).Contains("{texture ImageTexture {repeatS FALSE"));
}

TEST_F(Vrml, TheFrontFallsBackOnTheFill)
{
    CVxPart door = MakeTestPart(EVxPartType::Door);
    EXPECT_TRUE(Field(door).EndsWith("} appearanceFront USE VX_WRLAPP_1"));
    EXPECT_EQ(Field(door, EVxVrmlFaces::Front), "appearance USE VX_WRLAPP_1");
    door.FrontColorEnable = true;
    EXPECT_TRUE(Field(door, EVxVrmlFaces::Front).StartsWith("appearance DEF VX_WRLAPP_2 "));
    EXPECT_EQ(Field(door), "appearance USE VX_WRLAPP_1 appearanceFront USE VX_WRLAPP_2");
}

TEST_F(Vrml, FieldsAndNodesAreNamedForReuse)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"appearance USE A", "appearance USE A", "appearance USE A"},
        {"appearance DEF A B {}", "appearance DEF A B {}", "appearance USE A"},
        {"appearance B {}", "appearance DEF VX_REUSE_APP1 B {}", "appearance USE VX_REUSE_APP1"},
    };
    for (const auto& [field, expectedFirst, expectedLater] : cases) {
        CVxStringA first, later;
        MakeVrmlAppearanceDefUse(field, first, later);
        EXPECT_EQ(first, expectedFirst);
        EXPECT_EQ(later, expectedLater);
    }
    EXPECT_EQ(MakeVrmlPartDefUse("Chair {}"), "DEF VX_PART2 Chair {}");
    EXPECT_EQ(MakeVrmlPartDefUse("Chair {}"), "USE VX_PART2");
}

TEST_F(Vrml, ABoxHasTheChosenFaces)
{
    EXPECT_EQ(MakeVrmlBoxShape(1, 0, 0, 2, 0, 3, EVxBoxFace::Front | EVxBoxFace::Left, 2, 3, "appearance USE A"),
              "Shape { appearance USE A geometry IndexedFaceSet { coord Coordinate { point [1.000 0.000 0.000, "
              "1.000 0.000 3.000, 0.000 0.000 3.000, 0.000 0.000 0.000, 1.000 2.000 0.000, 1.000 2.000 3.000, "
              "0.000 2.000 3.000, 0.000 2.000 0.000]} coordIndex [0 1 5 4 -1, 1 2 6 5 -1, ] texCoord TextureCoordinate "
              "{ point [1.000 3.000, 0 3.000, 0 0, 1.000 0,   0 4.000, 1.000 4.000, 9.000 4.000, 9.000 0] } "
              "texCoordIndex[6 4 2 7 -1, 5 4 2 3 -1, ] solid TRUE}}\r\n");
}
