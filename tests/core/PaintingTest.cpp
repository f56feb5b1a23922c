#include "core/PlanBands.h"
#include "core/PlanGrid.h"
#include "core/ScaleBar.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/Printing.h"
#include "model/project/ImagesInUse.h"
#include "model/project/PrintSetup.h"
#include "support/DocumentTest.h"
#include "support/TestCanvas.h"
#include "support/TestFiles.h"
#include "support/TiledPrintSetup.h"

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr CVxIntRect kWholeView(0, 0, 700, 500);

class Painting : public CVxDocumentTest {
protected:
    Painting()
    {
        doc.Project.SpaceAround = CVxSpaceAround::Uniform(100);
        doc.Project.GridSize = 50;
        doc.UpdateZoomScale();
    }

    CVxPart& AddRedBox(const CVxRect& place)
    {
        CVxPart& box = PartAt(AddBox(place));
        box.AppearFill = CVxAppearance(kRed);
        return box;
    }

    CVxTestCanvas canvas{700, 500};
};

} // namespace

TEST_F(Painting, LayersDecideWhatShowsAndHowStrongly)
{
    CVxViewLayers& layers = doc.GetFloor().Layers;
    layers.AddLayer("faded");
    layers.AddLayer("hidden");
    layers.SetTransparency(1, 50);
    layers.SetVisible(2, false);
    for (int layer = 0; layer < 4; ++layer)
        AddRedBox({layer * 100.0, -80, layer * 100.0 + 50, -30}).Layer = layer;
    doc.PaintPlan(canvas.DC(), 0, 0, kWholeView, {});
    EXPECT_EQ(canvas.At(125, 45), kRed);
    EXPECT_NEAR(GreenOf(canvas.At(225, 45)), 127, 1);
    EXPECT_TRUE(canvas.IsBlank({290, 10, 200, 70}));
}

TEST_F(Painting, PartialRepaintsAddUpToTheWholeAndKeepThePictures)
{
    UseProject(MakeFurnishedHouse());
    doc.Project.GridLineStyle = EVxGridLineStyle::DashDot;
    const EVxDrawFlags flags = EVxDrawFlag::Grid | EVxDrawFlag::GridLabels | EVxDrawFlag::Captions;
    doc.PaintPlan(canvas.DC(), -20, -10, kWholeView, flags);

    CVxBitmapRef picture = CVxBitmap::Create();
    const std::weak_ptr<CVxBitmap> kept = picture;
    MarkImageInUse(std::exchange(picture, nullptr));
    CVxTestCanvas pieced(700, 500);
    for (int x = 0; x < 700; x += 175) {
        for (int y = 0; y < 500; y += 125)
            doc.PaintPlan(pieced.DC(), -20, -10, {x, y, x + 175, y + 125}, flags);
    }
    EXPECT_TRUE(pieced.Image == canvas.Image);
    EXPECT_FALSE(kept.expired());
    doc.PaintPlan(canvas.DC(), -20, -10, kWholeView, flags);
    EXPECT_TRUE(kept.expired());
}

TEST_F(Painting, BandsOnSeveralCoresPaintThePlanAsOnePaintDoes)
{
    UseProject(MakeFurnishedHouse());
    doc.Project.GridLineStyle = EVxGridLineStyle::DashDot;
    // Reaching across the edges of four bands: objects with captions, some too low for them and so showing "...", a
    // label whose lines run far beyond its box, a dimension line, a table and a group, whose drawing moves their
    // cells and members, and a code that is made when it is first drawn.
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 12; ++column) {
            CVxPart& box = PartAt(AddBox({column * 42.0, row * 55.0 - 60, column * 42.0 + 35, row * 55.0 - 12}));
            box.Caption = "Cupboard " + CVxString(row * 12 + column);
            box.AppearFill = CVxAppearance(MakeColor(40 * row, 20 * column, 150));
            box.AppearFill.Main.Transparency = row * 10;
            box.FillStyle = column % 3 ? EVxFillStyle::Solid : EVxFillStyle::DiagonalCross;
        }
    }
    doc.Project.CaptionFont.Size = 60;
    for (double top = -90; top < 320; top += 7)
        PartAt(AddBox({505, top, 560, top + 3})).Caption = "Shelf";
    CVxPart label =
        MakePart(EVxPartType::Label, {20, 25, 40, 35}, "A note\nwhose lines\nrun far\nbeyond\nits box\nup and\ndown");
    label.Font = CVxFontDef();
    label.Font->Size = 30;
    AddPart(label);
    AddPart(MakePart(EVxPartType::MeasLine, {440, -80, 450, 300}, "3.80 m"));
    CVxPart table = MakePart(EVxPartType::Table, {250, 60, 480, 180});
    table.SetTableSize(3, 4);
    AddPart(table);
    CVxPart group = MakePart(EVxPartType::ComplexObject, {100, 150, 200, 230});
    group.SubParts = {MakePart(EVxPartType::Ellipse, {0, 0, 1000, 800}, "Member")};
    AddPart(group);
    AddPart(MakePart(EVxPartType::QRCode, {330, 180, 420, 270}, "https://example.org/plan"));
    const EVxDrawFlags flags = EVxDrawFlag::Grid | EVxDrawFlag::GridLabels | EVxDrawFlag::Captions;

    const auto paint = [&](CVxPlanBands* bands) {
        QImage image(700, 500, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        doc.PaintPlan(*CreatePainterDC(&painter), -20, -10, kWholeView, flags, bands);
        return image;
    };
    const QImage inOnePiece = paint(nullptr);
    CVxPlanBands bands(4);
    for (int repaint = 0; repaint < 2; ++repaint)
        EXPECT_TRUE(paint(&bands) == inOnePiece) << repaint;
}

TEST_F(Painting, GridFollowsAReversedAxisAndIsLeftOutWhenTooFine)
{
    const EVxDrawFlags flags = EVxDrawFlag::Grid | EVxDrawFlag::GridLabels;
    doc.Project.GridColor = kRed;
    doc.Project.GridLineStyle = EVxGridLineStyle::Solid;
    doc.Project.GridSize = 70;
    doc.View.UserAxes.Horizontal = -1;
    doc.PaintPlan(canvas.DC(), 0, 0, kWholeView, flags);
    EXPECT_NE(canvas.At(600, 60), kColorWhite);
    EXPECT_EQ(canvas.At(100, 60), kColorWhite);

    for (const double size : {0.0, -5.0, 1e-9}) {
        doc.Project.GridSize = size;
        doc.PaintPlan(canvas.DC(), 0, 0, kWholeView, flags);
        EXPECT_TRUE(canvas.IsBlank({0, 0, 700, 80})) << size;
    }
}

TEST_F(Painting, GridReferences)
{
    for (const auto& [column, name] : {std::pair(25, "Z"), {26, "AA"}, {701, "ZZ"}, {702, "AAA"}})
        EXPECT_EQ(GetGridColumnName(column), name);
    EXPECT_EQ(FormatGridReference(doc, {0, 0, 0}), "C3");
    doc.Project.SpaceAround = {};
    for (const auto& [x, name] : {std::pair(49.9, "A3"), {50, "B3"}, {-10, "A3"}, {-60, ""}})
        EXPECT_EQ(FormatGridReference(doc, {x, 120, 0}), name);
    doc.Project.GridSize = 0;
    EXPECT_EQ(FormatGridReference(doc, {0, 0, 0}), "");
}

TEST_F(Painting, ZoomSetsTheMarginsAndInTouchModeARoundScale)
{
    doc.View.Zoom = 0.875;
    helper.TouchMode = true;
    doc.UpdateZoomScale();
    EXPECT_EQ(doc.View.Margins.Left, 87);
    EXPECT_EQ(doc.View.DisplayedScale, 0.75);
}

TEST_F(Painting, WindowTitle)
{
    CVxString shortTitle;
    EXPECT_EQ(doc.GetWindowTitle(&shortTitle), "Vintora - [untitled]");
    EXPECT_EQ(shortTitle, "Vintora");
    doc.FilePath = "/plans/flat.vnp";
    doc.SetModified();
    EXPECT_EQ(doc.GetWindowTitle(&shortTitle), "Vintora - [/plans/flat.vnp*]");
    EXPECT_EQ(shortTitle, "Vintora - flat.vnp");
}

TEST_F(Painting, BackgroundPictureIsFittedAndAnUnreadableOneForgotten)
{
    QImage scan(100, 100, QImage::Format_RGB32);
    scan.fill(Qt::red);
    ASSERT_TRUE(doc.LoadFloorPlanImage(CVxBitmap::Create(scan), true));
    EXPECT_EQ(doc.FloorPlanImage.GetBoundingRect(), CVxRect(0, -100, 500, 400));
    doc.PaintPlan(canvas.DC(), 0, 0, kWholeView, {});
    EXPECT_EQ(canvas.At(350, 250), kRed);

    doc.GetFloor().BkgScan = "/no/such/scan.png";
    EXPECT_FALSE(doc.LoadFloorPlanImage());
    EXPECT_FALSE(doc.FloorPlanImage.Used);
    EXPECT_TRUE(doc.GetFloor().BkgScan.IsEmpty());
}

TEST_F(Painting, TiledPagesKeepTheirMarginsAndMarkOnlyInnerEdges)
{
    AddRedBox({-100, -100, 600, 400});
    const CVxPrintSetup setup = MakeTiledPrintSetup();
    ASSERT_EQ(setup.GetPageCount(), 4);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        CVxTestCanvas page(500, 400);
        doc.PrintPage(page.DC(), index, setup);
        EXPECT_GT(page.Count(kRed), 10000);
        EXPECT_EQ(page.Count(kRed), page.Count(kRed, {50, 50, 400, 300}));
        EXPECT_EQ(page.IsBlank({30, 48, 15, 5}), index / 2 == 0);
        EXPECT_EQ(page.IsBlank({448, 30, 5, 15}), index % 2 == 1);
    }
    EXPECT_FALSE(IsPrinting());

    CVxPrintSetup broken = setup;
    broken.PagesAcross = 0;
    doc.PrintPage(canvas.DC(), 0, broken);
    EXPECT_TRUE(canvas.IsBlank());
}

TEST_F(Painting, PageLayoutIsDrawnLifeSizeFromThePaperCorner)
{
    const CVxTestFolder folder;
    CVxProject layout;
    CVxPart logo = MakePart(EVxPartType::Rectangle, {0.4, 0.4, 1, 1});
    logo.AppearFill = CVxAppearance(kRed);
    layout.GetCurrentFloor().AddPart(logo);
    layout.SubUnitMoves = true;
    options.PrintCustomLayoutFile = folder.Path("layout.vnp");
    ASSERT_TRUE(layout.SaveToFile(options.PrintCustomLayoutFile));

    CVxPrintSetup setup = MakeTiledPrintSetup();
    setup.UseCustomLayout = true;
    setup.LayoutMargins = {10, 10, 10, 10};
    setup.UnprintableMargins = {10, 10, 10, 10};
    doc.PrintPage(canvas.DC(), 3, setup);
    EXPECT_EQ(canvas.Count(kRed), canvas.Count(kRed, {10, 10, 30, 30}));
    EXPECT_GT(canvas.Count(kRed), 700);
}

TEST_F(Painting, ScaleBarCoversAnInchInWholeCells)
{
    CVxPrintSetup setup = MakeTiledPrintSetup();
    setup.ResolutionX = 600;
    const struct {
        double gridSize, scale, length;
    } cases[] = {{50, 10, 100}, {100, 10, 100}, {0.5, 10, 100}, {1, 1181, 1}};
    for (const auto& [gridSize, scale, length] : cases) {
        doc.Project.GridSize = gridSize;
        EXPECT_EQ(CVxScaleBar(doc.Project, setup, scale).Length, length);
    }
    EXPECT_EQ(CVxScaleBar(doc.Project, setup, 10).Text, "60 cm; 1 : 50");
}
