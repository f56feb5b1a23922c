#include "foundation/graphics/DCScopes.h"
#include "model/payloads/StairsPayload.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "support/FakeAppHelper.h"
#include "support/PartText.h"
#include "support/TestFiles.h"

#include <QPainter>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

constexpr uint32_t kFill = 0x00FF00;
constexpr uint32_t kFront = 0x0000FF;
constexpr CVxIntCorners kSideCorners = CVxIntRect(0, 200, 200, 0).GetCorners();

CVxPart MakePart(int libObjId, const char* params, int subType = 0)
{
    RegisterPartPayloads();
    CVxPart part = MakeTestPart(EVxPartType::LibraryObject, 200, libObjId == LibObj::kBanister ? 8 : 60, libObjId);
    part.ZHeight = 200;
    part.SubType = subType;
    part.FrontColorEnable = true;
    part.AppearFront.Main.Color = kFront;
    part.Payload = CVxPartPayload::CreateById(libObjId);
    part.Payload->SetParams(params);
    return part;
}

/// Null when the payload declines.
template <typename Draw>
QImage Render(Draw draw)
{
    QImage image(201, 201, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter);
    const CVxPenScope pen(*dc, kColorBlack);
    const CVxBrushScope brush(*dc, kFill);
    const bool drawn = draw(*dc);
    EXPECT_EQ(dc->GetBrushColor(), kFill);
    return drawn ? image.copy() : QImage();
}

QImage RenderSide(const CVxPart& part, EVxViewSide side)
{
    return Render([&](CVxDC& dc) {
        return part.Payload->DrawSide(part, dc, side, EVxUnit::Centimetre, kSideCorners, true, false, {});
    });
}

/// The number of lines that cross the middle of the plan symbol.
int CountPlanLines(const CVxPart& part)
{
    const CVxRect box(0, 0, 200, 200);
    const QImage image = Render([&](CVxDC& dc) {
        return part.Payload->DrawPlan(part, dc, box.GetIntRect().GetCorners(), box.GetCorners(), false);
    });
    int lines = 0;
    for (int x = 1; x < 199; ++x)
        lines += image.pixelColor(x, 20).green() < 128 && image.pixelColor(x - 1, 20).green() >= 128;
    return lines;
}

CVxStringA WriteModel(const CVxPart& part)
{
    ResetVrmlExportState();
    CVxVrmlContext context;
    return part.Payload->WriteVrml(part, MakeVrmlAppearanceField(part, context, 0, 0, EVxVrmlFaces::Both), context,
                                   nullptr);
}

/// In a closed surface whose faces all look outwards, every edge is walked once in each direction.
bool IsClosedSurface(const QString& vrml)
{
    std::multiset<std::pair<int, int>> edges;
    for (auto lists = QRegularExpression(R"( coordIndex \[(.*?)\])").globalMatch(vrml); lists.hasNext();) {
        for (const QString& face : lists.next().captured(1).remove(',').split("-1")) {
            const QStringList points = face.split(' ', Qt::SkipEmptyParts);
            for (int i = 0; i < points.size(); ++i)
                edges.emplace(points[i].toInt(), points[(i + 1) % points.size()].toInt());
        }
    }
    return !edges.empty() && std::all_of(edges.begin(), edges.end(), [&](const auto& edge) {
        return edges.count({edge.second, edge.first}) == 1;
    });
}

} // namespace

TEST(Payload, TextsAreReadNormalizedAndWrittenBack)
{
    RegisterPartPayloads();
    const std::pair<const char*, const char*> cases[] = {
        {"StairsPayload", "StairsPayload:10|"},
        {"StairsPayload:12|9|", "StairsPayload:12|"},
        {"StairsPayload:many", "StairsPayload:10|"},
        {"StairsPayload:0|", "StairsPayload:1|"},
        {"StairsPayload:5000000|", "StairsPayload:100|"},
        {"BanisterStairsPayload:", "BanisterStairsPayload:5|0.642857|"},
        {"BanisterStairsPayload:1|0.5|", "BanisterStairsPayload:2|0.5|"},
        {"VelmarWardrobe", "VelmarWardrobe:2|1|2;9|"},
        {"VelmarWardrobe:3|2|6;4;9|", "VelmarWardrobe:3|2|6;4;9|"},
        {"VelmarWardrobe:3|2|9;x;6|", "VelmarWardrobe:3|2|2;2;2|"},
        {"VelmarWardrobe:-4|9999|77;3|", "VelmarWardrobe:1|100|77|"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(CVxPartPayload::CreateFromText(text)->ToText(), written);

    CVxPartPayload::Register("StairsPayload", 20, nullptr);
    EXPECT_FALSE(CVxPartPayload::CreateById(20));
    EXPECT_FALSE(CVxPartPayload::CreateFromText("Elevator:3|"));
}

TEST(Payload, ACopyOfAPartHasItsOwn)
{
    const CVxPart part = MakePart(LibObj::kStairs, "12|");
    CVxPart copy = part;
    copy.Payload.As<CVxStairsPayload>()->SetStepCount(3);
    EXPECT_EQ(part.Payload->GetParams(), "12|");
}

TEST(Payload, SideViewsShowTheConstruction)
{
    CVxPart wardrobe = MakePart(LibObj::kWardrobe, "2|2|");
    wardrobe.Payload.As<CVxVelmarWardrobePayload>()->Panels[0].Main.Color = kFront;
    const struct {
        CVxPart part;
        EVxViewSide side;
        QPoint pixel;
        uint32_t color;
    } cases[] = {
        {MakePart(LibObj::kStairs, "4", 0), EVxViewSide::Top, {180, 180}, kFill},
        {MakePart(LibObj::kStairs, "4", 0), EVxViewSide::Top, {20, 20}, kColorWhite},
        {MakePart(LibObj::kStairs, "4", 0), EVxViewSide::Bottom, {20, 20}, kFill},
        {MakePart(LibObj::kStairs, "4", 0), EVxViewSide::Left, {20, 20}, kFront},
        {MakePart(LibObj::kStairs, "4", 1), EVxViewSide::Top, {180, 180}, kColorWhite},
        {MakePart(LibObj::kStairs, "4", 2), EVxViewSide::Top, {180, 10}, kFront},
        {MakePart(LibObj::kStairs, "4", 3), EVxViewSide::Right, {3, 40}, kFill},
        {MakePart(LibObj::kBanister, "2|0.5"), EVxViewSide::Top, {100, 58}, kFront},
        {MakePart(LibObj::kBanister, "2|0.5"), EVxViewSide::Bottom, {196, 180}, kFill},
        {wardrobe, EVxViewSide::Bottom, {150, 50}, kFront},
        {wardrobe, EVxViewSide::Bottom, {150, 150}, CVxVelmarWardrobePayload::kDefaultPanelColor},
    };
    for (const auto& [part, side, pixel, color] : cases)
        EXPECT_EQ(FromQColor(RenderSide(part, side).pixelColor(pixel)), color) << WritePartText(part);

    EXPECT_TRUE(RenderSide(MakePart(LibObj::kStairs, "4", 4), EVxViewSide::Top).isNull());
    EXPECT_TRUE(RenderSide(MakePart(LibObj::kBanister, "4"), EVxViewSide::Left).isNull());
    EXPECT_TRUE(RenderSide(wardrobe, EVxViewSide::Top).isNull());
}

TEST(Payload, DoorPanelsShowTheirTextureEvenWithoutATileSize)
{
    const CVxFakeAppHelper helper;
    const CVxTestFolder folder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(ToQColor(kFront));
    ASSERT_TRUE(picture.save(folder.Path("door.png").ToQString()));
    CVxPart wardrobe = MakePart(LibObj::kWardrobe, "2|1|");
    wardrobe.Payload.As<CVxVelmarWardrobePayload>()->Panels[0].Main.TexturePath = folder.Path("door.png");
    EXPECT_EQ(FromQColor(RenderSide(wardrobe, EVxViewSide::Bottom).pixelColor(150, 50)), kFront);
}

TEST(Payload, PlansShowStepsAndHangers)
{
    EXPECT_EQ(CountPlanLines(MakePart(LibObj::kStairs, "12")), 11);

    CVxPart wardrobe = MakePart(LibObj::kWardrobe, "2|1|1;4|");
    EXPECT_EQ(CountPlanLines(wardrobe), 10 + 1);
    wardrobe.Height = 0;
    EXPECT_EQ(CountPlanLines(wardrobe), 1);
    wardrobe.Height = 1e-12;
    EXPECT_LT(CountPlanLines(wardrobe), 100);
}

TEST(Payload, OddInteriorsMirrorTheOneBefore)
{
    std::vector<CVxWardrobeElement> elements;
    ASSERT_TRUE(CVxVelmarWardrobePayload::GetInteriorLayout(7, elements));
    ASSERT_EQ(elements.size(), 11u);
    EXPECT_EQ(std::tuple(elements[1].kind, elements[1].x0, elements[1].x1),
              std::tuple(CVxWardrobeElement::Kind::Rail, 0.0, 0.5));
    EXPECT_TRUE(CVxVelmarWardrobePayload::GetInteriorLayout(15, elements));
    EXPECT_FALSE(CVxVelmarWardrobePayload::GetInteriorLayout(16, elements));
}

TEST(Payload, ClosedStairsAreWatertight)
{
    for (const int construction : {0, 1})
        EXPECT_TRUE(IsClosedSurface(WriteModel(MakePart(LibObj::kStairs, "3", construction)).c_str())) << construction;
}

TEST(Payload, ModelsDefineEveryNodeBeforeTheyUseIt)
{
    const CVxPart parts[] = {MakePart(LibObj::kStairs, "3", 0), MakePart(LibObj::kStairs, "3", 2),
                             MakePart(LibObj::kStairs, "3", 3), MakePart(LibObj::kBanister, "3"),
                             MakePart(LibObj::kWardrobe, "3|2|6;4;9|")};
    for (const CVxPart& part : parts) {
        const QString vrml = WriteModel(part).c_str();
        EXPECT_EQ(vrml.count('{'), vrml.count('}'));
        EXPECT_EQ(vrml.count('['), vrml.count(']'));
        EXPECT_TRUE(vrml.contains("DEF VX_WRLAPP_1 ") && vrml.contains("DEF VX_WRLAPP_2 "));
        EXPECT_FALSE(vrml.contains("appearanceFront"));
        for (auto uses = QRegularExpression(R"(USE (\w+))").globalMatch(vrml); uses.hasNext();) {
            const QRegularExpressionMatch use = uses.next();
            EXPECT_TRUE(vrml.left(use.capturedStart()).contains("DEF " + use.captured(1) + " "));
        }
    }
}
