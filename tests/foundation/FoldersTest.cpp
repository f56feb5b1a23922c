#include "foundation/system/Folders.h"
#include "foundation/system/AtomicFile.h"
#include "foundation/system/DebugLog.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Instance.h"
#include "foundation/system/StoredPath.h"
#include "support/DiskLimit.h"
#include "support/FakeAppHelper.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

namespace {

class Folders : public testing::Test, protected CVxFakeAppHelper {
protected:
    CVxString GetLocalAppDataFolder() override { return m_local.Path(); }

    /// Holds the lock as another process would.
    [[nodiscard]] CVxFileStream HoldLock(const CVxString& name) const
    {
        CVxFileStream file = OpenFileForRead(m_local.Write("locks/" + name, ""));
        EXPECT_EQ(flock(fileno(file.get()), LOCK_EX | LOCK_NB), 0);
        return file;
    }

    bool Exists(const CVxString& name) const { return QFile::exists(m_local.Path(name).ToQString()); }

    QStringList GetOpeningNotes() const
    {
        return QDir(m_local.Path("locks").ToQString()).entryList({"*.opening"}, QDir::Files);
    }

    const CVxTestFolder m_local;
};

} // namespace

TEST(StoredPath, GoesToFileAndBack)
{
    const auto restore = qScopeGuard([previous = GetBaseFolder()] { SetBaseFolder(previous); });
    SetBaseFolder("/opt/textures");
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"/opt/textures/a.jpg", "{$BT}/a.jpg"},
        {"/home/t/a.jpg", "t/a.jpg"},
        {"/home//a.jpg", "/home//a.jpg"},
        {"/other/a.jpg", "/other/a.jpg"},
        {"http://x/a\\b", "http://x/a\\b"},
    };
    for (const auto& [path, stored] : cases) {
        EXPECT_EQ(MakeRelativePath(path, "/home/"), stored);
        EXPECT_EQ(MakeAbsolutePath(stored, "/home/"), path);
    }
    EXPECT_EQ(MakeAbsolutePath("C:\\t\\a.jpg", "/home/"), "C:/t/a.jpg");
    EXPECT_EQ(MakeAbsolutePath("{$BT}x", "/home/"), "/home/{$BT}x");
}

TEST(StoredPath, KnowsWhatLiesInAFolder)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"/a/b/c", "/a/b/", true},
        {"/a/x/../b/c", "/a/./b", true},
        {"/a/b/../../x", "/a/b/", false},
        {"/a/b/..\\x", "/a/b/", false},
        {"/a/bc", "/a/b", false},
        {"/a/b/", "/a/b/", false},
        {"/a", "", false},
        {"http://x", "http://", true},
    };
    for (const auto& [path, folder, isInside] : cases)
        EXPECT_EQ(IsPathInFolder(path, folder), isInside) << path << " in " << folder;
}

TEST(StoredPath, ADocumentReachesOnlyItsOwnFolderAndThoseOfTheProgram)
{
    const CVxTestFolder disk;
    struct : CVxFakeAppHelper {
        CVxString GetDocumentsFolder() override { return Documents; }
        CVxString Documents;
    } helper;
    helper.Documents = disk.Path("Documents/Vintora/");
    const auto restore = qScopeGuard([previous = GetBaseFolder()] { SetBaseFolder(previous); });
    SetBaseFolder(disk.Path("program/textures"));
    SetProgramFolder(disk.Path("program/"));
    const CVxString own = disk.Path("mail/");
    const CVxString secret = disk.Write("private/photo.jpg", "a photo");
    disk.Write("mail/gift.vnp", "");
    ASSERT_TRUE(QFile::link(secret.ToQString(), disk.Path("mail/link.jpg").ToQString()));

    const std::tuple<CVxString, CVxString, CVxString> cases[] = {
        {"a.jpg", own, own + "a.jpg"},
        {"sub/../a.jpg", own, own + "a.jpg"},
        {"gift.vnp", own, own + "gift.vnp"},
        {"{$BT}/oak.jpg", own, disk.Path("program/textures/oak.jpg")},
        {disk.Path("program/library.wrl"), own, disk.Path("program/library.wrl")},
        {helper.Documents + "UserLib.vnl", own, helper.Documents + "UserLib.vnl"},
        {"http://host/a.jpg", own, "http://host/a.jpg"},
        {"", own, ""},
        {"../private/photo.jpg", own, {}},
        {"./../private/photo.jpg", own, {}},
        {secret, own, {}},
        {"link.jpg", own, {}},
        {disk.Path("mail2/a.jpg"), own, {}},
        {disk.Path("Documents/other.jpg"), own, {}},
        {"/etc/shadow", own, {}},
        {"C:\\pictures\\a.jpg", own, {}},
        {"a.jpg", "", {}},
        {GetProjUnpackPath() + "Other/a.jpg", own, {}},
        {GetProjUnpackPath() + "Other/a.jpg", "", GetProjUnpackPath() + "Other/a.jpg"},
        {"a.jpg", GetProjUnpackPath() + "Own/", GetProjUnpackPath() + "Own/a.jpg"},
        {secret, "/", {}},
    };
    for (const auto& [stored, folder, path] : cases) {
        const CVxString resolved = ResolveStoredPath(stored, folder);
        if (path.IsEmpty() && !stored.IsEmpty()) {
            EXPECT_TRUE(IsUnresolvedPath(resolved)) << stored << " from " << folder << ": " << resolved;
            EXPECT_FALSE(QFile::exists(resolved.ToQString())) << stored;
            EXPECT_EQ(MakeRelativePath(resolved, disk.Path()), stored);
            EXPECT_EQ(ResolveStoredPath(resolved, folder), resolved);
        } else {
            EXPECT_EQ(resolved, path) << stored << " from " << folder;
        }
    }

    AllowChosenFile(secret);
    EXPECT_EQ(ResolveStoredPath(secret, ""), secret);
    EXPECT_EQ(ResolveStoredPath("link.jpg", own), own + "link.jpg");
    EXPECT_TRUE(IsUnresolvedPath(ResolveStoredPath("/etc/shadow", own)));
}

TEST_F(Folders, FindsAFreeNameWhenEveryDrawIsTaken)
{
    struct : CVxFakeAppHelper {
        bool FileExists(const CVxString& path) override { return path != "/a.b/c_10002"; }
        bool FolderExists(const CVxString& path) override { return path != "/d_1000"; }
    } crowded;
    EXPECT_EQ(MakeUniqueFileName("/a.b/c"), "/a.b/c_10002");
    EXPECT_EQ(MakeUniqueFolderName("/d"), "/d_1000");
}

TEST_F(Folders, ComparesFilesByContent)
{
    const CVxString path = m_local.Write("a", "123456789");
    EXPECT_EQ(Crc32OfFile(OpenFileForRead(path).get()), 0xCBF43926);
    EXPECT_TRUE(AreFilesIdentical(path, m_local.Write("b", "123456789")));
    EXPECT_FALSE(AreFilesIdentical(path, m_local.Write("c", "123456780")));
    EXPECT_FALSE(AreFilesIdentical(m_local.Path("none"), m_local.Path("none")));
}

TEST_F(Folders, CleaningSparesOtherInstancesAndLinkTargets)
{
    for (const char* name : {"ProjUnpack/Work/a", "ProjUnpack/Work/tmp/b.png", "ProjUnpack/Deep/sub/c",
                             "texcache/d.png", "precious/e", "precious/tmp/f"})
        m_local.Write(name, "x");
    ASSERT_TRUE(QFile::link(m_local.Path("precious").ToQString(), m_local.Path("ProjUnpack/Link").ToQString()));
    {
        const CVxFileStream other = HoldLock("instance0.lock");
        CleanTempFolders();
        EXPECT_TRUE(Exists("ProjUnpack/Work/a"));
    }
    CleanTempFolders();
    EXPECT_FALSE(Exists("ProjUnpack/Work") || Exists("texcache"));
    EXPECT_TRUE(Exists("ProjUnpack/Deep/sub/c") && Exists("precious/e") && Exists("precious/tmp/f"));
}

TEST_F(Folders, InstancesNeverShareAnAutosaveFile)
{
    const CVxString leftOver = m_local.Write("VNSave0.vnp", "x");
    // Its writer was ended between writing the copy and moving it into place.
    const CVxString unmoved = m_local.Write("VNSave0.vnp.new", "y");
    {
        const CVxFileStream other = HoldLock("instance0.lock");
        const CVxFileStream notYetWritten = HoldLock("VNSave1.vnp.lock");
        EXPECT_EQ(FindAutoSaveFile(), "");
        EXPECT_EQ(GetAutoSaveFileName(), m_local.Path("VNSave2.vnp"));
        for (const char* ours : {"locks/instance1.lock", "locks/VNSave2.vnp.lock"})
            EXPECT_NE(flock(fileno(OpenFileForRead(m_local.Path(ours)).get()), LOCK_SH | LOCK_NB), 0) << ours;
    }
    EXPECT_TRUE(QFile::exists(unmoved.ToQString()));
    EXPECT_EQ(FindAutoSaveFile([](const CVxString&) { return true; }), leftOver);
    EXPECT_EQ(GetAutoSaveFileName(), leftOver);
    EXPECT_EQ(ReadFileBytes(leftOver), "y");
    EXPECT_FALSE(QFile::exists(unmoved.ToQString()));
}

TEST_F(Folders, AnUnmovedAutosaveCopyThatIsNotWholeLeavesTheOldOne)
{
    const CVxString leftOver = m_local.Write("VNSave0.vnp", "whole");
    const CVxString unmoved = m_local.Write("VNSave0.vnp.new", "damaged");
    const auto isWhole = [](const CVxString& path) { return ReadFileBytes(path) == "whole"; };
    EXPECT_EQ(FindAutoSaveFile(), leftOver);
    EXPECT_TRUE(QFile::exists(unmoved.ToQString())) << "left without a check";
    EXPECT_EQ(FindAutoSaveFile(isWhole), leftOver);
    EXPECT_EQ(ReadFileBytes(leftOver), "whole");
    EXPECT_FALSE(QFile::exists(unmoved.ToQString()));
}

TEST_F(Folders, OnlyWhatAKilledWriterLeftIsRemoved)
{
    QProcess ended;
    ended.start("true", QStringList());
    const QString gone = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const QString mine = QString::number(QCoreApplication::applicationPid());
    const QString stale = ".house.vnp.saving-" + gone + "-aB3dE9";
    // A live writer's file may not be locked yet in its first instants, and a name of another kind is the user's.
    const QStringList kept = {".house.vnp.saving-" + mine + "-aB3dE9", ".house.vnp.saving-" + gone + "-aB3dE9x",
                              "house.vnp.backup", "house.vnp.saving-" + gone + "-aB3dE9"};
    for (const QString& name : kept + QStringList(stale))
        m_local.Write(name, "x");
    RemoveStaleTemporaryFiles(m_local.Path());
    EXPECT_FALSE(Exists(stale));
    for (const QString& name : kept)
        EXPECT_TRUE(Exists(name)) << name.toStdString();

    const QDir folder(m_local.Path().ToQString());
    const auto writersFiles = [&] {
        return folder.entryList({".house.vnp.saving-" + mine + "-*"}, QDir::Hidden | QDir::Files);
    };
    CVxAtomicFile writing(m_local.Path("house.vnp"));
    ASSERT_TRUE(writing.IsOpen());
    ASSERT_EQ(writersFiles().size(), 2);
    RemoveStaleTemporaryFiles(m_local.Path());
    EXPECT_EQ(writersFiles().size(), 2);
    EXPECT_TRUE(FilePutString(writing.GetStream(), "new"));
    ASSERT_TRUE(writing.Commit());
    EXPECT_EQ(ReadFileBytes(m_local.Path("house.vnp")), "new");
    EXPECT_EQ(writersFiles(), QStringList(kept.front()));
}

TEST_F(Folders, FilesOfTheLongestNamesAreWrittenToo)
{
    // Of 252 to 254 bytes: the hidden name beside the file holds only as much of it as fits.
    const QString names[] = {QString(250, 'a') + ".vnp", QString(125, QChar(0xFC)) + ".vnp",
                             QString::fromUtf8("\U0001F3E0").repeated(62) + ".vnp"};
    for (const QString& name : names) {
        CVxAtomicFile file(m_local.Path(name));
        ASSERT_TRUE(file.IsOpen()) << name.toStdString();
        EXPECT_TRUE(FilePutString(file.GetStream(), "new"));
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(ReadFileBytes(m_local.Path(name)), "new");
    }
    EXPECT_EQ(QDir(m_local.Path().ToQString()).entryList(QDir::Files | QDir::Hidden).size(), int(std::size(names)));
}

TEST_F(Folders, AWriteThroughALinkReachesItsTargetAndKeepsTheLink)
{
    ASSERT_TRUE(QDir().mkpath(m_local.Path("plans").ToQString()));
    m_local.Write("plans/kept.vnp", "old");
    const struct {
        const char* link;
        const char* target; ///< As the link names it.
        const char* written;
    } cases[] = {
        {"working.vnp", "plans/kept.vnp", "plans/kept.vnp"},
        {"dangling.vnp", "plans/new.vnp", "plans/new.vnp"},
        {"relative.vnp", "plans/../plans/other.vnp", "plans/other.vnp"},
        {"chain.vnp", "hop.vnp", "plans/third.vnp"},
    };
    ASSERT_EQ(symlink("plans/third.vnp", QFile::encodeName(m_local.Path("hop.vnp").ToQString()).constData()), 0);
    for (const auto& [link, target, written] : cases) {
        SCOPED_TRACE(link);
        ASSERT_EQ(symlink(target, QFile::encodeName(m_local.Path(link).ToQString()).constData()), 0);
        ASSERT_TRUE(WriteBufferToFile(link, int(strlen(link)), m_local.Path(link)));
        EXPECT_TRUE(QFileInfo(m_local.Path(link).ToQString()).isSymLink());
        EXPECT_EQ(ReadFileBytes(m_local.Path(written)), link);
    }

    // A link that leads nowhere but round is replaced, as there is no file to write.
    ASSERT_EQ(symlink("round.vnp", QFile::encodeName(m_local.Path("round.vnp").ToQString()).constData()), 0);
    EXPECT_TRUE(WriteBufferToFile("x", 1, m_local.Path("round.vnp")));
    EXPECT_EQ(ReadFileBytes(m_local.Path("round.vnp")), "x");
}

TEST_F(Folders, AFailedWriteTellsTheSystemsReason)
{
    ASSERT_TRUE(QDir().mkpath(m_local.Path("folder.vnp").ToQString()));
    const struct {
        CVxString path;
        int error;
    } cases[] = {
        {m_local.Path("missing/plan.vnp"), ENOENT},
        {m_local.Path("folder.vnp"), EISDIR},
    };
    for (const auto& [path, error] : cases) {
        EXPECT_FALSE(WriteBufferToFile("x", 1, path));
        EXPECT_EQ(GetLastWriteError(), qt_error_string(error)) << path;
    }
    {
        const CVxDiskLimit fullDisk(10);
        EXPECT_FALSE(WriteBufferToFile(QByteArray(100000, 'x').constData(), 100000, m_local.Path("big.vnp")));
    }
    EXPECT_EQ(GetLastWriteError(), qt_error_string(EFBIG));
    EXPECT_TRUE(WriteBufferToFile("x", 1, m_local.Path("small.vnp")));
    EXPECT_EQ(GetLastWriteError(), "") << "each write starts afresh";
}

TEST_F(Folders, LogKeepsOneOldGeneration)
{
    const CVxString path = m_local.Write("vnerrlog.txt", "old");
    EXPECT_EQ(DebugLog("off\n"), 0);
    OpenLogFile(path);
    DebugLog("%s %d\n", CVxString("file"), 3);
    DebugLog(QByteArray(1021, 'x').constData());
    CloseLogFile();

    EXPECT_EQ(ReadFileBytes(m_local.Path("vnerrlog.old.txt")), "old");
    EXPECT_THAT(ReadFileBytes(path).toStdString(),
                testing::MatchesRegex("[-0-9]{10} [:0-9]{8} \\| file 3\n.{19} \\|  ---debug message too long--- \n"));
}

TEST_F(Folders, OnlyTheNoteOfAnInstanceThatEndedWhileOpeningIsTaken)
{
    m_local.Write("locks/instance7.opening", "[Opening]\nFile=/plans/a.vnp\n");
    {
        const CVxFileStream running = HoldLock("instance7.lock");
        EXPECT_EQ(TakeInterruptedOpening(), "");
    }
    EXPECT_EQ(TakeInterruptedOpening(), "/plans/a.vnp");
    EXPECT_EQ(TakeInterruptedOpening(), "") << "taken once";

    ASSERT_TRUE(NoteOpening("/plans/b.vnp"));
    EXPECT_EQ(GetOpeningNotes().size(), 1);
    ClearOpeningNote();
    EXPECT_EQ(GetOpeningNotes().size(), 0);
}
