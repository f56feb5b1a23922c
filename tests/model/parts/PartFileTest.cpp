#include "foundation/system/Options.h"
#include "model/ModelContext.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "model/project/Project.h"
#include "support/FakeAppHelper.h"
#include "support/PartText.h"

#include <QFileInfo>
#include <QImage>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr uint32_t kRed = 0x0000FF;

class FakeLibrary : public IVxModelContext {
public:
    FakeLibrary() { SetModelContext(this); }
    ~FakeLibrary() override { SetModelContext(nullptr); }

    double GetLibraryObjectZHeight(int id) const override { return id == 23 ? 55 : -1; }
    CVxString GetLibraryObjectModelFile(int) const override { return "/models/sofa.wrl"; }
    std::optional<CVxLibraryObjectMaterial> GetLibraryObjectMaterial(int) const override
    {
        return CVxLibraryObjectMaterial{0, 0, 0x808080, 70};
    }
    int FindOrAddLibraryPage(const CVxString& name) override { return name.ToInt(); }
};

CVxPart ReadOne(const CVxStringA& keys, int version = kFileVersion)
{
    return ReadPartsText("[Part0]\n" + keys.ReplaceAll(" ", "\n"), version).at(0);
}

CVxStringA KeysOf(const CVxStringA& text)
{
    QByteArrayList keys;
    for (const QByteArray& line : text.ToQByteArray().split('\n')) {
        if (line.contains('='))
            keys << line.left(line.indexOf('='));
    }
    return keys.join(' ');
}

CVxPart MakeGroup(std::vector<CVxPart> members, uint32_t lineColor)
{
    CVxPart group = MakeTestPart(EVxPartType::ComplexObject);
    group.LineColor = lineColor;
    group.SubParts = std::move(members);
    return group;
}

} // namespace

TEST(PartFile, ANewPartWritesOnlyItsGeometryAndALibraryNoPosition)
{
    CVxPart part;
    part.UserLibID = 3;
    part.Rotation3D = 5e-8;
    EXPECT_EQ(KeysOf(WritePartText(part)), "Type Width Height ZHeight PosX PosY Rotation PosZ AppearFill");
    EXPECT_EQ(KeysOf(WritePartText(part, true)), "Type Width Height ZHeight PosZ AppearFill UserLibID");
}

TEST(PartFile, EveryKeyComesBackWithItsValueAndInItsPlace)
{
    const CVxStringA look(CVxAppearance(0x123456).ToString());
    const CVxStringA head = "Caption=a\\nb\nWidth=1.5\nHeight=2\nZHeight=3\nPosX=4\nPosY=-5\nRotation=6\nPosZ=7\n";
    const CVxStringA texts[] = {
        "[Part0]\nType=Polygon\n" + head +
            "Rotation3D=8\nFont=Arial|12|1|0|1\nSubType=40000\nHandleType=2\nDoorframe=1\nThickness=9\n"
            "LineColor=0xEF0000FF\nFillStyle=3\nTextColor=0x00FF00\nEmissiveColor=10\nMatSpecular=0x010203\n"
            "MatShininess=11\nAppearFill=" +
            look + "\nFrontColorEnable=1\nAppearFront=" + look +
            "\nLineStyle=2\nLineThick=2.5\nLocked=6\nUnlockPassword=abc\nLayer=12\nSnapToWall=1\nWallRotation=13\n"
            "FileLink=www.vintora.example\nSoundClip=/a/b.wav\nAppTag=14\nOpened=0\nOverlayTexture=/a/c.png\nPrice=15\n"
            "CustomID=x=y\nComment=c\\nd\nLibObjID=280\nLib3DImgIdx=16\nLib3DImgPng=/a/d.png\nWrlProto=/a/e.wrl\n"
            "WrlPrototype=Chair\nWrlProtoStd=1\nWrlProtoWidth=17\nWrlProtoHeight=18\nWrlProtoZHeight=19\n"
            "WrlProtoOffX=20\nWrlProtoOffY=21\nWrlProtoOffZ=22\nWrl3dAsBillboard=1\nPolygon=" +
            CVxStringA(CVxPolygon({{0, 0}, {1000, 0}, {0, 500}}).ToText()) +
            "\nSpecificDisability=1\nSnapRegion=23\nPayload=StairsPayload:12|\n",
        "[Part0]\nType=Angle\n" + head + "Angle=33\nAppearFill=" + look + "\n",
        "[Part0]\nType=MeasLine\n" + head + "AppearFill=" + look + "\nLineEnds=4\n",
    };
    for (const CVxStringA& text : texts)
        EXPECT_EQ(WritePartText(ReadPartsText(text).at(0)), text);
}

TEST(PartFile, MembersKeepTheirLineColourWithOrWithoutAGroupId)
{
    CVxPart red = MakeTestPart(EVxPartType::Rectangle);
    red.LineColor = kRed;
    CVxPart outer = MakeGroup({MakeGroup({red, red}, kRed), MakeTestPart(EVxPartType::Circle)}, kRed);
    for (const int groupId : {0, 7}) {
        outer.GroupID = groupId;
        const CVxStringA text = WritePartText(outer);
        EXPECT_EQ(text.ToQByteArray().count("LineColor=0x0000FF"), groupId == 0 ? 4 : 2);

        const std::vector<CVxPart> parts = ReadPartsText(text);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0].SubParts.at(0).LineColor, kRed);
        EXPECT_EQ(parts[0].SubParts.at(0).SubParts.at(1).LineColor, kRed);
        EXPECT_EQ(parts[0].SubParts.at(1).LineColor, kColorBlack);
        EXPECT_EQ(WritePartText(parts[0]), text);
    }
}

TEST(PartFile, BadValuesAreRepaired)
{
    const CVxPart part = ReadOne("Type=window Width=abc PosX=-1e12 PosY=1e12 Height=nan EmissiveColor=300");
    EXPECT_EQ(part.Type, EVxPartType::Rectangle);
    for (const double length : {part.Width, part.PosX, part.PosY, part.Height})
        EXPECT_EQ(length, 100);
    EXPECT_EQ(part.EmissiveColor, 44);
    EXPECT_EQ(ReadOne("EmissiveColor=-5").EmissiveColor, -5) << "only a level above 255 is cut to its low byte";
    EXPECT_EQ(ReadOne("Type=MeasLine AppTag=3").AppTag, 0);
    EXPECT_EQ(ReadOne("LibObjID=65 Payload=stairspayload:3|").Payload->ToText(), "StairsPayload:10|");
}

TEST(PartFile, APartThatNoGroupTakesGetsTheUsualStyles)
{
    const CVxStringA overfullGroup = "[P0]\nType=ComplexObject\nSubPartCount=1\nGroupID=3\n"
                                     "[P0.1]\nType=Rectangle\nGroupID=3\n[P0.2]\nType=Circle\nGroupID=3\n";
    const CVxStringA tableOfMembers = "[P0]\nType=Table\nSubType=257\nSubPartCount=1\n[P0.1]\nType=Label\nGroupID=3\n";
    const CVxPart strays[] = {
        ReadOne("Type=Rectangle GroupID=5", 800),
        ReadOne("Type=Rectangle GroupID=5"),
        ReadPartsText(overfullGroup).at(1),
        ReadPartsText(tableOfMembers).at(0).SubParts.at(0),
    };
    for (const CVxPart& part : strays) {
        EXPECT_EQ(std::tuple(part.LineColor, part.TextColor, part.LineStyle, part.FillStyle),
                  std::tuple(kColorBlack, kColorBlack, EVxLineStyle::Solid, EVxFillStyle::Solid))
            << WritePartText(part);
        EXPECT_EQ(std::tuple(part.EmissiveColor, part.MatSpecular, part.MatShininess), std::tuple(0, 0u, 20));
        EXPECT_EQ(part.AppearFill.Main.Color, CVxOptions::GetInstance()->DefFillColor);
    }
}

TEST(PartFile, ASquareDoorGetsALeafButLosesItsColourOnlyInOldFiles)
{
    const CVxPart door = ReadOne("Type=Door FillColor=0xFF ZHeight=-1");
    EXPECT_EQ(door.Height, 3);
    EXPECT_EQ(door.ZHeight, 195);
    EXPECT_EQ(door.AppearFill.Main.Color, kRed);
    EXPECT_EQ(ReadOne("Type=Door FillColor=0xFF", 955).AppearFill.Main.Color, 0xFDFDFDu);
}

TEST(PartFile, EachOldConversionEndsAtItsVersion)
{
    const FakeLibrary library;
    const struct {
        int lastVersion;
        CVxStringA keys;
        bool (*converted)(const CVxPart&);
    } cases[] = {
        {499, "LibObjID=800", [](const CVxPart& p) { return p.WrlProto == "/models/sofa.wrl"; }},
        {600, "Type=Window LibObjID=106", [](const CVxPart& p) { return p.Type == EVxPartType::LibraryObject; }},
        {600, "FrontColor=1 Texture=/t.png Transparency=0.3",
         [](const CVxPart& p) {
             return p.FrontColorEnable && p.AppearFront.Main == CVxColorTexture(1, 30, "/t.png") &&
                    !p.AppearFill.Main.HasTexture();
         }},
        {700, "LibObjID=199", [](const CVxPart& p) { return p.HandleType == 4; }},
        {704, "WrlProto=/a.wrl#B", [](const CVxPart& p) { return p.WrlProto == "/a.wrl" && p.WrlPrototype == "B"; }},
        {719, "FillColor=0xFF AppearFill=" + CVxStringA(CVxAppearance(1).ToString()),
         [](const CVxPart& p) { return p.AppearFill.Main.Color == kRed; }},
        {829, "LibObjID=23", [](const CVxPart& p) { return p.MatSpecular == 0x808080 && p.MatShininess == 70; }},
        {849, "LibObjID=93", [](const CVxPart& p) { return p.Thickness == 2.54; }},
        {849, "Type=Window LineColor=0xFF",
         [](const CVxPart& p) {
             return p.Thickness == 7 && p.AppearFill.Main.Color == kRed && p.LineColor == 0 &&
                    p.AppearFront.Main.Color == 0 && p.FrontColorEnable;
         }},
    };
    for (const auto& [lastVersion, keys, converted] : cases) {
        EXPECT_TRUE(converted(ReadOne(keys, lastVersion))) << keys;
        EXPECT_FALSE(converted(ReadOne(keys, lastVersion + 1))) << keys;
    }
    EXPECT_EQ(ReadPartsText("[P]\nType=Window", 800, EVxLoadKind::Project, EVxUnit::Inch).at(0).Thickness, 2.76);
    EXPECT_EQ(ReadOne("LibObjID=23 ZHeight=-1").ZHeight, 55);
}

TEST(PartFile, OnlyTheBuiltInLibraryFollowsTheDefaultColours)
{
    const QScopedValueRollback option(CVxOptions::GetInstance()->DefLineColor, kRed);
    EXPECT_EQ(ReadPartsText("[P]\n", kFileVersion, EVxLoadKind::BuiltInLibrary).at(0).LineColor, kRed);
    EXPECT_EQ(ReadPartsText("[P]\n", kFileVersion, EVxLoadKind::Library).at(0).LineColor, kColorBlack);
}

TEST(PartFile, LibraryPagesAreBoundedAndLeftAloneByOtherThreads)
{
    const FakeLibrary library;
    EXPECT_EQ(ReadOne("Library=2|30|31|77").LibraryPageMask, 0x40000004u);
    std::thread([] { EXPECT_EQ(ReadOne("Library=2").LibraryPageMask, LibraryPageBit::kUserDefined); }).join();
}

TEST(PartFile, AnOverlayAndAWardrobeDoorTextureTravelWithTheProject)
{
    const CVxFakeAppHelper helper;
    const QTemporaryDir folder;
    RegisterPartPayloads();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("oak.png")) && picture.save(folder.filePath("logo.png")));

    CVxProject project;
    project.EnsureWorkFolder();
    CVxPart part = MakeTestPart(EVxPartType::LibraryObject, 200, 60, LibObj::kWardrobe);
    part.OverlayTexture = project.CopyIntoWorkFolder(folder.filePath("logo.png"));
    part.Payload = std::make_unique<CVxVelmarWardrobePayload>();
    part.Payload.As<CVxVelmarWardrobePayload>()->Panels[1].Main = CVxColorTexture(kRed, 0, folder.filePath("oak.png"));
    project.GetCurrentFloor().Parts.push_back(part);
    ASSERT_TRUE(project.SaveToFile(folder.filePath("a.vnp")));
    project.ClearWorkFolder();
    ASSERT_TRUE(QFile::remove(folder.filePath("oak.png")));

    ASSERT_TRUE(project.LoadFromFile(folder.filePath("a.vnp")));
    const CVxPart& loaded = project.GetCurrentFloor().Parts.at(0);
    const std::vector<CVxAppearance>& panels = loaded.Payload.As<CVxVelmarWardrobePayload>()->Panels;
    EXPECT_TRUE(QFileInfo::exists(loaded.OverlayTexture.ToQString()));
    EXPECT_TRUE(QFileInfo::exists(panels.at(1).Main.TexturePath.ToQString()));
    EXPECT_EQ(panels.at(1).Main.Color, kRed);
    EXPECT_EQ(panels.at(0).Main.Color, CVxVelmarWardrobePayload::kDefaultPanelColor);
    project.ClearWorkFolder();
}
