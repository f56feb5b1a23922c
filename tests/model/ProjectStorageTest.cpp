#include "foundation/graphics/Bitmap.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "model/project/ImagesInUse.h"
#include "support/DiskLimit.h"
#include "support/HostileFiles.h"
#include "support/HouseBuilder.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QDir>

#include <gmock/gmock.h>

#include <future>

#include <sys/stat.h>

namespace {

QStringList ListFolder(const CVxString& folder)
{
    return QDir(folder.ToQString()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

class ProjectStorage : public testing::Test {
protected:
    CVxString WritePicture(const CVxString& name, int width, int height) const
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::darkYellow);
        EXPECT_TRUE(image.save(folder.Path(name).ToQString()));
        return folder.Path(name);
    }

    CVxProject SaveAndReopen(EVxLoadFlags flags = {})
    {
        EXPECT_TRUE(project.SaveToFile(file));
        CVxProject reopened;
        EXPECT_TRUE(reopened.LoadFromFile(file, false, flags));
        return reopened;
    }

    CVxTestFolder folder;
    CVxString file = folder.Path("house.vnp");
    CVxProject project = MakeFurnishedHouse();
};

} // namespace

TEST_F(ProjectStorage, ContainerCarriesEveryFileOnce)
{
    const CVxString wood = folder.Write("a/wood.jpg", "light wood");
    project.SkyBoxTop = project.GroundAppear.Main.TexturePath = project.Floors[1].BkgScan = wood;
    project.Floors[0].Parts[HousePart::kBox].AppearFill.Main.TexturePath = folder.Write("b/wood.jpg", "dark wood");
    project.Floors[0].FloorPlanDef.Rooms[0].FloorAppear.Main.TexturePath = wood;
    project.Attachments.Items.emplace_back().Path = folder.Write("offer|1\n.pdf", "offer");
    project.Attachments.Items.emplace_back().Path = folder.Write("project.vnp", "[Room]\nWidth=9\n");
    ASSERT_TRUE(project.SaveToFile(file));
    EXPECT_EQ(ReadFileBytes(file).count("light wood"), 1);
    project.ClearWorkFolder();
    QDir(folder.Path("a").ToQString()).removeRecursively();

    ASSERT_TRUE(project.LoadFromFile(file));
    EXPECT_EQ(project.Width, 500);
    EXPECT_EQ(project.SkyBoxTop, project.WorkFolder.GetPath() + "wood.jpg");
    EXPECT_EQ(ReadFileBytes(project.Floors[1].BkgScan), "light wood");
    EXPECT_EQ(project.FindAppearanceByTexture(project.SkyBoxTop), &project.Floors[0].FloorPlanDef.Rooms[0].FloorAppear);
    EXPECT_EQ(ReadFileBytes(project.Floors[0].Parts[HousePart::kBox].AppearFill.Main.TexturePath), "dark wood");
    EXPECT_EQ(ReadFileBytes(project.Attachments.Items.at(0).Path), "offer");
    EXPECT_EQ(ReadFileBytes(project.Attachments.Items.at(1).Path), "[Room]\nWidth=9\n");

    const CVxProject preview = SaveAndReopen(EVxLoadFlag::SkipEmbeddedFiles);
    EXPECT_EQ(preview.GetFloorCount(), 2);
    EXPECT_FALSE(QFile::exists(preview.SkyBoxTop.ToQString()));
}

TEST_F(ProjectStorage, FailedSaveKeepsTheOldFileAndTheModifiedFlag)
{
    folder.Write("house.vnp", "old");
    project.Modified = true;
    EXPECT_FALSE(project.SaveToFile(""));
    EXPECT_FALSE(project.SaveToFile(folder.Path("missing/house.vnp")));
    for (const bool compressed : {true, false}) {
        const CVxDiskLimit limit(200);
        EXPECT_FALSE(project.SaveToFile(file, compressed));
    }
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(ReadFileBytes(file), "old");
    EXPECT_EQ(ListFolder(folder.Path()), QStringList("house.vnp"));

    EXPECT_TRUE(project.SaveToFile(file));
    EXPECT_FALSE(project.IsModified());
}

TEST_F(ProjectStorage, DamagedFilesFailAndLeaveNothingBehind)
{
    ASSERT_TRUE(project.SaveToFile(file));
    const QByteArray whole = ReadFileBytes(file);
    const QByteArray header = whole.left(whole.indexOf("[File]"));
    const QByteArray plain = GetProjectText(project);
    const QByteArray nested =
        header + "[File]\r\nName=project.vnp\r\nDataSize=" + QByteArray::number(whole.size()) + "\r\n" + whole;
    const QByteArray text = "[Room]\r\nWidth=700\r\nComments=" + QByteArray(5000, 'c') + "\r\n[EndFloor]\r\n";
    const auto entry = [&](const QByteArray& name, qint64 declared, const QByteArray& data) {
        return "[File]\r\nName=" + name + "\r\nUncpSize=" + QByteArray::number(declared) +
               "\r\nDataSize=" + QByteArray::number(data.size()) + "\r\n" + data + "\r\n\r\n";
    };
    const QByteArray stream = qCompress(text).mid(4);
    // Only an entry that the text names is unpacked.
    const QByteArray naming = text + "SkyBoxLeft=bomb.bmp\r\n";
    const QStringList unpacked = ListFolder(GetProjUnpackPath());

    using Failure = EVxReadFailure;
    const std::pair<CVxString, Failure> files[] = {
        {folder.Path("missing.vnp"), Failure::Unreadable},
        {folder.Path(), Failure::Unreadable},
        {folder.Write("empty.vnp", ""), Failure::Damaged},
        {folder.Write("mark.vnp", "\xEF\xBB\xBF"), Failure::Damaged},
        {folder.Write("other.vnp", "[Options]\nWidth=3\n"), Failure::Damaged},
        {folder.Write("header.vnp", header), Failure::CutShort},
        {folder.Write("cut.vnp", whole.chopped(50)), Failure::CutShort},
        {folder.Write("plain cut.vnp", plain.chopped(50)), Failure::CutShort},
        {folder.Write("plain cut before its floor.vnp", plain.left(plain.indexOf("[Floor]"))), Failure::CutShort},
        {folder.Write("nested.vnp", nested), Failure::Damaged},
        {folder.Write("garbled.vnp", QByteArray(whole).replace(whole.size() - 100, 8, "garbage!")), Failure::Damaged},
        {folder.Write("no size.vnp", header + entry("project.vnp", -1, stream)), Failure::Damaged},
        // The text of a gigabyte that a small file can declare would end the program when it is read.
        {folder.Write("huge text.vnp", header + entry("project.vnp", 1073768694, stream)), Failure::TextTooLarge},
        {folder.Write("more than said.vnp", header + entry("project.vnp", text.size() - 1, stream)), Failure::TooLarge},
        {folder.Write("bomb.vnp", header + entry("bomb.bmp", 40, qCompress(QByteArray(1 << 20, 0)).mid(4)) +
                                      entry("project.vnp", naming.size(), qCompress(naming).mid(4))),
         Failure::TooLarge},
    };
    for (const auto& [path, failure] : files) {
        project = MakeFurnishedHouse();
        EXPECT_FALSE(project.LoadFromFile(path)) << path;
        EXPECT_EQ(project.GetLoadFailure(), failure) << path;
        EXPECT_EQ(project.GetFloorCount(), 1) << path;
    }
    EXPECT_EQ(ListFolder(GetProjUnpackPath()), unpacked);

    ASSERT_TRUE(project.LoadFromFile(folder.Write("sound.vnp", header + entry("project.vnp", text.size(), stream))));
    EXPECT_EQ(project.GetLoadFailure(), Failure::None);
    EXPECT_EQ(project.Width, 700);
    EXPECT_EQ(project.Comments.GetLength(), 5000);
}

/// Where a text that another program is writing, cut at that length, ends after a floor and before the next begins:
/// nothing in it tells that more floors follow.
bool EndsBetweenFloors(const QByteArray& text, int length)
{
    const int floorEnd = text.lastIndexOf("[EndFloor]", length - 1);
    return floorEnd >= 0 && floorEnd + int(sizeof "[EndFloor]") - 1 <= length &&
           text.indexOf("[Floor]", floorEnd) + int(sizeof "[Floor]") - 1 > length;
}

TEST_F(ProjectStorage, AFileThatIsBeingWrittenIsReadOnlyWhole)
{
    ASSERT_TRUE(project.SaveToFile(file));
    const QByteArray packed = ReadFileBytes(file);
    const QByteArray plain = GetProjectText(project);
    // The container ends with two empty lines, the text with the line end of its last [EndFloor].
    for (const auto& [whole, wholeFrom] : {std::pair(packed, packed.size() - 4), std::pair(plain, plain.size() - 2)}) {
        for (int length = 0; length <= whole.size(); ++length) {
            SCOPED_TRACE(testing::Message() << (whole == packed ? "packed, " : "plain, ") << length << " bytes of "
                                            << whole.size() << ": " << whole.mid(length - 20, 20).toStdString());
            const CVxString path = folder.Write("written.vnp", whole.left(length));
            const bool isWhole = length >= wholeFrom || (whole == plain && EndsBetweenFloors(whole, length));
            ASSERT_EQ(CVxProject::ProbeFile(path), isWhole ? EVxReadFailure::None : EVxReadFailure::CutShort);
            CVxProject written;
            // Opening it takes longer: every tenth length does.
            if (length % 10 != 0 && !isWhole)
                continue;
            ASSERT_EQ(written.LoadFromFile(path), isWhole);
            // Before its first section it is no project to open, though it may be one being begun.
            const EVxReadFailure opened = isWhole                                 ? EVxReadFailure::None
                                          : whole.left(length).contains("[Room]") ? EVxReadFailure::CutShort
                                                                                  : EVxReadFailure::Damaged;
            ASSERT_EQ(written.GetLoadFailure(), opened);
            written.ClearWorkFolder();
        }
    }
}

TEST_F(ProjectStorage, StrangersProjectCannotCarryAwayPrivateFiles)
{
    const CVxString key = folder.Write("private/key", "top secret");
    const CVxString photo = folder.Write("private/photo.JPG", "a photo");
    folder.Write("mail/notes.pdf", "notes");
    ASSERT_TRUE(QFile::link(key.ToQString(), folder.Path("mail/link.png").ToQString()));
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path("mail/zero.png").ToQString()));
    // Named twice, so that the second reading of a name is refused too.
    const CVxStringArray names = {key, "../private/key", "link.png", "zero.png", photo, "../private/photo.JPG", photo};
    // An overlay is embedded only from a work folder, and another project's is no less private.
    WriteFileBytes(GetProjUnpackPath() + "Other/plan.png", "another plan");
    const QByteArray otherProjects = GetProjUnpackPath().ToQString().toUtf8();
    QByteArray text = "[Room]\nSkyBoxTop=" + photo.ToQString().toUtf8() + "\n[Floor]\n[Part0]\nType=Rectangle\n" +
                      "OverlayTexture=" + otherProjects + "Other/plan.png\n[EndFloor]\n[Attachments]\nItem=notes.pdf\n";
    for (const CVxString& stored : names)
        text += "Item=" + stored.ToQString().toUtf8() + "\n";
    const CVxString gift = folder.Write("mail/gift.vnp", text);
    ASSERT_TRUE(project.LoadFromFile(gift));

    // Neither copied nor shown, and stored again by the names that the stranger gave.
    const CVxProject reopened = SaveAndReopen();
    EXPECT_FALSE(ReadFileBytes(file).contains("top secret") || ReadFileBytes(file).contains("a photo") ||
                 ReadFileBytes(file).contains("another plan"));
    ASSERT_EQ(reopened.GetFloorCount(), 1);
    EXPECT_TRUE(IsUnresolvedPath(reopened.Floors[0].Parts.at(0).OverlayTexture));
    EXPECT_THAT(ListFolder(project.WorkFolder.GetPath()), testing::ElementsAre("notes.pdf"));
    EXPECT_TRUE(IsUnresolvedPath(project.SkyBoxTop));
    EXPECT_EQ(MakeRelativePath(reopened.SkyBoxTop, {}), photo);
    ASSERT_EQ(reopened.Attachments.Items.size(), names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(IsUnresolvedPath(project.Attachments.Items.at(i + 1).Path)) << names[i];
        // The links now lie in the work folder under their names, and are missing there.
        if (i != 2 && i != 3) {
            EXPECT_EQ(MakeRelativePath(reopened.Attachments.Items.at(i + 1).Path, {}), names[i]);
        }
    }

    // A file chosen in this program may be named from anywhere.
    AllowChosenFile(photo);
    ASSERT_TRUE(project.LoadFromFile(gift));
    EXPECT_EQ(ReadFileBytes(project.SkyBoxTop), "a photo");
}

TEST_F(ProjectStorage, OutsideFileIsCopiedOncePerContent)
{
    const CVxString source = folder.Write("wood.jpg", "one");
    const CVxString first = project.CopyIntoWorkFolder(source);
    EXPECT_TRUE(first.StartsWith(GetProjUnpackPath() + "NewProj"));
    EXPECT_EQ(project.CopyIntoWorkFolder(source), first);
    EXPECT_EQ(project.CopyIntoWorkFolder(first), first);
    EXPECT_EQ(project.CopyIntoWorkFolder(folder.Write("twin/wood.jpg", "one")), first);

    folder.Write("wood.jpg", "changed");
    const CVxString second = project.CopyIntoWorkFolder(source);
    EXPECT_EQ(project.CopyIntoWorkFolder(source), second);
    EXPECT_EQ(ReadFileBytes(first), "one");
    EXPECT_EQ(ReadFileBytes(second), "changed");

    const CVxString large = folder.Write("large.jpg", QByteArray(1000, 'x'));
    const CVxDiskLimit limit(200);
    EXPECT_EQ(project.CopyIntoWorkFolder(large), large);
    EXPECT_EQ(ListFolder(project.WorkFolder.GetPath()).size(), 2);
}

TEST_F(ProjectStorage, APictureIsCheckedBeforeItIsCopiedAndOneThatNoUseDecodesStaysWhereItLies)
{
    const struct {
        const char* Name;
        QByteArray Bytes;
        bool IsCopied;
    } pictures[] = {
        {"small.png", {}, true},
        {"large.png", MakeHugePng(8192, 6000), true}, // Scaled row by row as it is decoded.
        {"huge.png", MakeHugePng(9000, 8000), false},
        {"huge.bmp", MakeHugeBmpHeader(9000, 8000), false},
        {"damaged.jpg", "no picture", true},
    };
    for (const auto& [name, bytes, isCopied] : pictures) {
        SCOPED_TRACE(name);
        const CVxString picture = bytes.isEmpty() ? WritePicture(name, 100, 60) : folder.Write(name, bytes);
        const CVxString plain =
            folder.Write("plain.vnp", "[Room]\nSkyBoxTop=" + QByteArray(name) + "\n[Floor]\n[EndFloor]\n");
        CVxProject opened;
        ASSERT_TRUE(opened.LoadFromFile(plain));
        EXPECT_EQ(opened.WorkFolder.Contains(opened.SkyBoxTop), isCopied);
        EXPECT_EQ(ListFolder(opened.WorkFolder.GetPath()).contains(name), isCopied);
        if (!isCopied) {
            EXPECT_EQ(opened.SkyBoxTop, picture);
        }
        ASSERT_TRUE(opened.SaveToFile(file));
        EXPECT_EQ(ReadFileBytes(file).contains(bytes.left(64)), isCopied);
        opened.ClearWorkFolder();
    }
}

TEST_F(ProjectStorage, ProjectDeletesOnlyItsOwnFolder)
{
    const CVxString texture = project.CopyIntoWorkFolder(folder.Write("wood.jpg", "wood"));
    const CVxString inside = project.WorkFolder.GetPath() + "inside.vnp";
    for (const bool compressed : {false, true}) {
        for (const bool keepFolder : {false, true}) {
            ASSERT_TRUE(project.SaveToFile(inside, compressed));
            CVxProject guest;
            ASSERT_TRUE(guest.LoadFromFile(inside, keepFolder));
            guest.ClearWorkFolder();
            EXPECT_EQ(ReadFileBytes(texture), "wood");
        }
    }
    project.ClearWorkFolder();
    EXPECT_FALSE(QDir(texture.GetFolder().ToQString()).exists());
}

TEST_F(ProjectStorage, ThreadsNeverShareAWorkFolder)
{
    ASSERT_TRUE(project.SaveToFile(file));
    std::vector<std::future<CVxString>> loads(12);
    for (auto& load : loads) {
        load = std::async(std::launch::async, [this] {
            CVxProject own;
            EXPECT_TRUE(own.LoadFromFile(file, false, EVxLoadFlag::NoVersionWarning | EVxLoadFlag::SkipEmbeddedFiles));
            return own.WorkFolder.GetPath();
        });
    }
    QSet<CVxString> folders;
    for (auto& load : loads)
        folders.insert(load.get());
    EXPECT_EQ(folders.size(), 12);
}

TEST_F(ProjectStorage, SmallerCopiesAreMadeOnceAndSavedWithTheProject)
{
    const CVxString picture = project.SkyBoxTop = project.CopyIntoWorkFolder(WritePicture("sky.png", 400, 300));
    const CVxString unused = project.CopyIntoWorkFolder(WritePicture("unused.png", 100, 60));
    CVxPicureResizeCache& cache = project.PictureResizeCache;
    EXPECT_EQ(cache.GetResizedBitmap(picture, 1024)->GetSize(), QSize(400, 300));
    EXPECT_EQ(cache.GetResizedBitmap(picture, 200)->GetSize(), QSize(200, 150));
    EXPECT_EQ(cache.GetTextureCopyPath(unused).GetFileName(), "unused_r128x64rXrsz.png");
    EXPECT_EQ(cache.GetTextureCopyPath("unknown.png"), "unknown.png");

    CVxProject reopened = SaveAndReopen();
    const CVxString workFolder = reopened.WorkFolder.GetPath();
    EXPECT_THAT(ListFolder(workFolder),
                testing::UnorderedElementsAre("project.vnp", "sky.png", "sky_r200x150rXrsz.png"));

    // Without the picture itself, a smaller copy can only come from the copy that was saved.
    QFile::remove(reopened.SkyBoxTop.ToQString());
    CVxString path;
    EXPECT_TRUE(reopened.PictureResizeCache.GetResized(reopened.SkyBoxTop, 200, false, nullptr, &path));
    EXPECT_EQ(path, workFolder + "sky_r200x150rXrsz.png");
    EXPECT_TRUE(reopened.PictureResizeCache.GetResized(reopened.SkyBoxTop, 100, false, nullptr, &path));
    EXPECT_EQ(QImage(path.ToQString()).size(), QSize(100, 75));
}

TEST_F(ProjectStorage, ReopeningBorrowsThePicturesDecodedFromTheOpenCopy)
{
    project.SkyBoxTop = WritePicture("sky.png", 40, 30);
    CVxProject open = SaveAndReopen();
    const CVxBitmapRef held = LoadCachedBitmap(open.SkyBoxTop, EVxBitmapKind::Max1024);
    ASSERT_TRUE(held);

    CVxProject reopened;
    reopened.ReuseFilesOf(open.WorkFolder);
    ASSERT_TRUE(reopened.LoadFromFile(file));
    EXPECT_NE(reopened.SkyBoxTop, open.SkyBoxTop);
    EXPECT_EQ(LoadCachedBitmap(reopened.SkyBoxTop, EVxBitmapKind::Max1024), held);
    reopened.ClearWorkFolder();
    open.ClearWorkFolder();
}

TEST_F(ProjectStorage, ReopeningTakesOverOnlyTheFilesThatStayAsTheyWere)
{
    // Stored as they are, so the second file of each name is as large as the first.
    const auto lay = [&](CVxProject& house, const CVxString& from, const QByteArray& changing) {
        house.SkyBoxLeft = folder.Write(from + "same.jpg", "same bytes");
        house.SkyBoxRight = folder.Write(from + "changed.jpg", changing);
        house.SkyBoxFront = folder.Write(from + "touched.jpg", "as packed");
    };
    lay(project, "first/", "old bytes");
    project.SkyBoxTop = WritePicture("sky.png", 40, 30);
    CVxProject open = SaveAndReopen();
    const CVxBitmapRef held = LoadCachedBitmap(open.SkyBoxTop, EVxBitmapKind::Max1024);
    ASSERT_TRUE(held);
    // Changed in the open copy's folder after it was unpacked: a later time, the same size.
    QFile touched(open.SkyBoxFront.ToQString());
    ASSERT_TRUE(touched.open(QIODevice::ReadWrite) && touched.write("AS PACKED") == 9);
    ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(60), QFile::FileModificationTime));
    touched.close();

    CVxProject next = MakeFurnishedHouse();
    lay(next, "second/", "new bytes");
    next.SkyBoxTop = project.SkyBoxTop;
    ASSERT_TRUE(next.SaveToFile(file));
    const QStringList unpacked = ListFolder(GetProjUnpackPath());
    const QByteArray whole = ReadFileBytes(file);
    CVxProject refused;
    refused.ReuseFilesOf(open.WorkFolder);
    EXPECT_FALSE(refused.LoadFromFile(folder.Write("cut.vnp", whole.chopped(50))));
    EXPECT_EQ(ListFolder(GetProjUnpackPath()), unpacked);

    CVxProject reopened;
    reopened.ReuseFilesOf(open.WorkFolder);
    ASSERT_TRUE(reopened.LoadFromFile(file));
    EXPECT_EQ(LoadCachedBitmap(reopened.SkyBoxTop, EVxBitmapKind::Max1024), held);
    const auto inode = [](const CVxString& path) {
        struct stat status = {};
        return stat(QFile::encodeName(path.ToQString()).constData(), &status) == 0 ? status.st_ino : 0;
    };
    EXPECT_EQ(inode(reopened.SkyBoxLeft), inode(open.SkyBoxLeft));
    open.ClearWorkFolder();
    EXPECT_EQ(ReadFileBytes(reopened.SkyBoxLeft), "same bytes");
    EXPECT_EQ(ReadFileBytes(reopened.SkyBoxRight), "new bytes");
    EXPECT_EQ(ReadFileBytes(reopened.SkyBoxFront), "as packed");
    reopened.ClearWorkFolder();
}

TEST_F(ProjectStorage, AnOpeningKnowsTheBytesThatItRead)
{
    // Larger than a block of the reader, stored as they are and packed.
    project.SkyBoxLeft = folder.Write("wood.jpg", QByteArray(5000, 'w'));
    project.SkyBoxTop = WritePicture("sky.bmp", 60, 40);
    const struct {
        const char* what;
        bool compressed;
        EVxLoadFlags flags;
        bool reusesEarlierFiles = false;
    } cases[] = {
        {"a plain text", false, {}},
        {"a container", true, {}},
        {"a container whose pictures are passed over", true, EVxLoadFlag::SkipEmbeddedFiles},
        {"a container that finds its pictures unpacked already", true, {}, true},
    };
    for (const auto& [what, compressed, flags, reusesEarlierFiles] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(project.SaveToFile(file, compressed));
        CVxProject earlier;
        ASSERT_TRUE(earlier.LoadFromFile(file));
        EXPECT_FALSE(earlier.GetOpenedFile().valid()) << "summed only when asked";
        CVxProject opened;
        if (reusesEarlierFiles)
            opened.ReuseFilesOf(earlier.WorkFolder);
        ASSERT_TRUE(opened.LoadFromFile(file, false, flags | EVxLoadFlag::SumsReadFile));
        const std::optional<CVxFileSum> sum = opened.GetOpenedFile().get();
        ASSERT_TRUE(sum);
        EXPECT_EQ(sum->Crc, Crc32OfPath(file));
        EXPECT_EQ(sum->Stamp, CVxFileStamp::Of(file));
        opened.ClearWorkFolder();
        earlier.ClearWorkFolder();
    }
}

TEST_F(ProjectStorage, CacheRecoversFromBadSizesAndLostCopies)
{
    WritePicture("sky.png", 400, 300);
    ASSERT_TRUE(project.LoadFromFile(folder.Write("house.vnp", "[Room]\nSkyBoxTop=sky.png\n[EndFloor]\n"
                                                               "[PictureResizeCache]\nDownItem0.1=stray.png|1|1\n"
                                                               "Item1=sky.png|-4|-3\nDownItem1.1=gone.png|200|150\n")));
    const CVxBitmapRef bitmap = project.PictureResizeCache.GetResizedBitmap(project.SkyBoxTop, 200);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->GetSize(), QSize(200, 150));
}

TEST(ImagesInUse, KeepsOnlyWhatTheLastPaintingDrew)
{
    const CVxBitmapRef always = CVxBitmap::Create();
    const CVxBitmapRef once = CVxBitmap::Create();
    for (const auto& drawn : {std::vector{always, once}, std::vector{always, always}}) {
        ClearImageMarks();
        for (const CVxBitmapRef& bitmap : drawn)
            MarkImageInUse(bitmap);
        FreeUnmarkedImages();
    }
    EXPECT_EQ(always.use_count(), 2);
    EXPECT_EQ(once.use_count(), 1);
    FreeImageList();
}
