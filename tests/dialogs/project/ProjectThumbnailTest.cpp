#include "dialogs/project/ProjectThumbnail.h"

#include "foundation/system/Folders.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

constexpr uint32_t kBoxColor = 0x0000FF;

class ProjectThumbnail : public CVxDocumentTest {
protected:
    /// Saves the project without compression, which keeps its files where they lie.
    QString Save(CVxProject project, const CVxString& name)
    {
        const CVxString path = folder.Path(name);
        EXPECT_TRUE(project.SaveToFile(path, false));
        return path.ToQString();
    }
    static QImage Render(const QString& path) { return RenderProjectThumbnail(path, notStopped); }
    /// Whether the pixel is left transparent.
    static bool IsClear(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }
    /// The thumbnail has nothing but the file-type picture.
    static bool ShowsOnlyIcon(const QImage& image, const QString& path)
    {
        const QImage& icon = GetFileTypeIcon(path);
        QImage expected(kThumbnailSize, kThumbnailSize, QImage::Format_ARGB32);
        expected.fill(0x00FFFFFF);
        QPainter(&expected).drawImage(0, kThumbnailSize - icon.height(), icon);
        return image == expected;
    }

    static CVxProject MakeFlatWithBox()
    {
        CVxProject flat = MakeTwoRoomFlat();
        flat.SpaceAround = {};
        CVxPart box = MakePart(EVxPartType::Rectangle, {100, 100, 200, 150});
        box.AppearFill = CVxAppearance(kBoxColor);
        flat.GetCurrentFloor().AddPart(box);
        return flat;
    }

    static inline const std::atomic<bool> notStopped = false;
    const CVxTestFolder folder;
};

} // namespace

TEST(ThumbnailFrame, FillsTheLongerSideAndCentresTheShorterOne)
{
    const struct {
        double Width, Height, X0, Y0;
        double Scale;
        int OriginX, OriginY;
    } cases[] = {
        {200, 100, 0, 0, 0.64, 0, 32},
        {100, 200, 0, 0, 0.64, 32, 0},
        {100, 100, 10, 20, 1.28, 12, 25},
        {640, 300, 0, 0, 0.2, 0, 34},
    };
    for (const auto& c : cases) {
        const auto frame = FitThumbnailFrame(c.Width, c.Height, c.X0, c.Y0);
        ASSERT_TRUE(frame) << c.Width << " x " << c.Height;
        EXPECT_DOUBLE_EQ(frame->Scale, c.Scale);
        EXPECT_EQ(frame->OriginX, c.OriginX) << c.Width << " x " << c.Height;
        EXPECT_EQ(frame->OriginY, c.OriginY) << c.Width << " x " << c.Height;
    }
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [width, height, x0] : {std::tuple{0.0, 100.0, 0.0},
                                            {100.0, -5.0, 0.0},
                                            {inf, 100.0, 0.0},
                                            {nan, 100.0, 0.0},
                                            {100.0, 100.0, nan},
                                            {1e-320, 1e-320, 0.0}})
        EXPECT_FALSE(FitThumbnailFrame(width, height, x0, 0)) << width << " x " << height << " at " << x0;
}

TEST_F(ProjectThumbnail, ShowsThePlanCentredWithTheFileTypeInTheCorner)
{
    const QString path = Save(MakeFlatWithBox(), "flat.vnp");
    const QImage image = Render(path);
    ASSERT_EQ(image.size(), QSize(kThumbnailSize, kThumbnailSize));
    // 500 x 300 at 0.256 is 128 x 77 pixels, from row 25 on.
    EXPECT_TRUE(IsClear(image, 64, 20));
    EXPECT_TRUE(IsClear(image, 64, 106));
    EXPECT_FALSE(IsClear(image, 100, 40));
    EXPECT_EQ(FromQColor(image.pixelColor(38, 57)), kBoxColor);

    const QImage& icon = GetFileTypeIcon(path);
    EXPECT_EQ(image.pixel(16, kThumbnailSize - 16), icon.pixel(16, 16));
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_NE(GetFileTypeIcon("a.vno").cacheKey(), icon.cacheKey());
    EXPECT_NE(GetFileTypeIcon("a.VNL").cacheKey(), GetFileTypeIcon("a.vno").cacheKey());
    EXPECT_EQ(GetFileTypeIcon("a.mst").cacheKey(), icon.cacheKey());
}

TEST_F(ProjectThumbnail, HasTheDevicePixelsOfADenseScreen)
{
    const QString path = Save(MakeFlatWithBox(), "dense.vnp");
    const QImage& denseIcon = GetFileTypeIcon(path, true);
    ASSERT_EQ(denseIcon.size(), QSize(64, 64));
    for (const QImage& image : {RenderProjectThumbnail(path, notStopped, 2), MakePlaceholderIcon(path, 2)}) {
        ASSERT_EQ(image.size(), QSize(2 * kThumbnailSize, 2 * kThumbnailSize));
        EXPECT_EQ(image.devicePixelRatio(), 2);
    }
    const QImage image = RenderProjectThumbnail(path, notStopped, 2);
    // The same plan as at the usual scale, twice as fine, with the file type from its own picture of twice the size.
    EXPECT_EQ(FromQColor(image.pixelColor(2 * 38, 2 * 57)), kBoxColor);
    EXPECT_TRUE(IsClear(image, 2 * 64, 2 * 20));
    EXPECT_EQ(image.pixel(33, 2 * kThumbnailSize - 31), denseIcon.pixel(33, 33));
}

TEST_F(ProjectThumbnail, LeavesOutLabelsAndMeasureLines)
{
    CVxProject flat = MakeFlatWithBox();
    const QImage plain = Render(Save(flat, "plain.vnp"));
    flat.GetCurrentFloor().AddPart(MakePart(EVxPartType::Label, {20, 20, 480, 280}, "Caption"));
    flat.GetCurrentFloor().AddPart(MakePart(EVxPartType::MeasLine, {20, 150, 480, 150}));
    EXPECT_TRUE(Render(Save(flat, "captioned.vnp")) == plain);
}

TEST_F(ProjectThumbnail, FramesTheObjectsOfAnObjectFile)
{
    const QImage image = Render(Save(MakeFlatWithBox(), "box.vno"));
    // The box of 100 x 50 with a tenth around it fills the width.
    EXPECT_EQ(FromQColor(image.pixelColor(64, 64)), kBoxColor);
    EXPECT_EQ(FromQColor(image.pixelColor(15, 64)), kBoxColor);
    EXPECT_NE(FromQColor(image.pixelColor(5, 64)), kBoxColor);

    // Without objects the whole plan shows, as in a project.
    const QImage empty = Render(Save(MakeTwoRoomFlat(), "empty.vno"));
    const QImage project = Render(Save(MakeTwoRoomFlat(), "empty.vnp"));
    EXPECT_FALSE(IsClear(empty, 100, 40));
    for (int x = 0; x < kThumbnailSize; ++x)
        ASSERT_EQ(empty.pixel(x, 40), project.pixel(x, 40)) << x;
}

TEST_F(ProjectThumbnail, DrawsUnreadableFilesAsNewProjectsAndEmptyAreasAsTheFileTypeAlone)
{
    const QString garbage = folder.Write("garbage.vnp", QByteArray(3000, '\x7f')).ToQString();
    EXPECT_TRUE(Render(garbage) == Render(folder.Path("missing.vnp").ToQString()));

    CVxProject inverted = MakeFlatWithBox();
    inverted.SpaceAround = CVxSpaceAround::Uniform(-400);
    const QString path = Save(inverted, "inverted.vnp");
    ASSERT_TRUE(inverted.LoadFromFile(path));
    ASSERT_LT(inverted.GetTotalWidth(), 0);
    EXPECT_TRUE(ShowsOnlyIcon(Render(path), path));
}

TEST_F(ProjectThumbnail, KeepsTheWorkFolderOfTheOpenProject)
{
    // A file in the open project's work folder must not make that folder the reader's, which it then deletes.
    doc.Project.EnsureWorkFolder();
    const CVxString workFolder = doc.Project.WorkFolder.GetPath();
    WriteFileBytes(workFolder + "wood.png", "not really a picture");
    CVxProject flat = MakeFlatWithBox();
    ASSERT_TRUE(flat.SaveToFile(workFolder + "copy.vnp", false));

    const QImage image = Render((workFolder + "copy.vnp").ToQString());
    EXPECT_FALSE(IsClear(image, 100, 40));
    EXPECT_TRUE(QFileInfo::exists((workFolder + "wood.png").ToQString()));
    EXPECT_TRUE(QFileInfo::exists((workFolder + "copy.vnp").ToQString()));
    // The reader's own folder is gone again.
    EXPECT_TRUE(QDir(GetProjUnpackPath().ToQString()).entryList({"copy.vnp*"}, QDir::Dirs).isEmpty());
}

TEST_F(ProjectThumbnail, UnpacksNothingButTheTextOfACompressedProject)
{
    // A large project carries its pictures; looking at it must not write them to disk.
    const QRgb wood = qRgb(140, 90, 40);
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(wood);
    const QString texture = folder.Path("wood.png").ToQString();
    ASSERT_TRUE(picture.save(texture));
    CVxProject flat = MakeFlatWithBox();
    for (CVxRoomDef& room : flat.GetCurrentFloor().FloorPlanDef.Rooms)
        room.FloorAppear.Main.TexturePath = texture;
    flat.GetCurrentFloor().Parts.back().AppearFill.Main.TexturePath = texture;
    const CVxString path = folder.Path("flat.vnp");
    ASSERT_TRUE(flat.SaveToFile(path, true));
    ASSERT_TRUE(QFile::remove(texture));

    const auto unpackedFiles = [] {
        QStringList names;
        for (QDirIterator files(GetProjUnpackPath().ToQString(), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();)
            names << QFileInfo(files.next()).fileName();
        return names;
    };
    const QStringList before = unpackedFiles();
    CVxProject project;
    LoadThumbnailProject(project, path.ToQString());
    EXPECT_EQ(project.GetCurrentFloor().Walls.WallCount(), flat.GetCurrentFloor().Walls.WallCount());
    QStringList added = unpackedFiles();
    for (const QString& name : before)
        added.removeOne(name);
    EXPECT_EQ(added.size(), 1) << added.join(' ').toStdString();
    EXPECT_TRUE(added.filter(".png").isEmpty()) << added.join(' ').toStdString();
    project.ClearWorkFolder();

    const QImage image = Render(path.ToQString());
    EXPECT_FALSE(ShowsOnlyIcon(image, path.ToQString()));
    int woodPixels = 0;
    for (int y = 0; y < kThumbnailSize; ++y) {
        for (int x = 0; x < kThumbnailSize; ++x)
            woodPixels += image.pixel(x, y) == wood;
    }
    EXPECT_EQ(woodPixels, 0) << "drawn in plain colours";
    EXPECT_EQ(unpackedFiles(), before) << "and cleared again";
}
