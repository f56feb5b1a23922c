#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "support/DiskLimit.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using testing::ElementsAre;

class AppDocProjectTest : public CVxDocumentTest {
protected:
    AppDocProjectTest() { doc.AppFolder = folder.Path(); }

    CVxString SaveHouse(const CVxString& path)
    {
        WriteFileBytes(path, {});
        EXPECT_TRUE(MakeFurnishedHouse().SaveToFile(path));
        return path;
    }

    CVxTestFolder folder;
};

TEST_F(AppDocProjectTest, NewProjectLeavesNothingOfTheOldOne)
{
    ASSERT_TRUE(doc.OpenProject(SaveHouse(folder.Path("house.vnp"))));
    const QString workFolder = doc.Project.WorkFolder.GetPath().ToQString();
    ASSERT_TRUE(QFileInfo::exists(workFolder));
    doc.SetModified(false);
    doc.Gesture.Mode = EVxMouseMode::Placing;
    doc.Gesture.DraggedIndex = HousePart::kBox;

    doc.StartNewProject(1000, 500, EVxUnit::Centimetre, false);

    EXPECT_FALSE(doc.CanUndo());
    EXPECT_TRUE(doc.UndoStep.NewStepPending);
    EXPECT_FALSE(doc.Project.Modified);
    EXPECT_TRUE(doc.FilePath.IsEmpty());
    EXPECT_FALSE(doc.FileWatcher.IsWatching());
    EXPECT_FALSE(QFileInfo::exists(workFolder));
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
    EXPECT_EQ(doc.Gesture.DraggedIndex, -1);
}

TEST_F(AppDocProjectTest, NewProjectIsOneRoomWithSpaceAround)
{
    for (const auto& [width, space] : {std::pair(1000, 100), std::pair(400, 60)}) {
        doc.StartNewProject(width, 500, EVxUnit::Centimetre, false);
        EXPECT_EQ(doc.Project.SpaceAround.Bottom, space);
        EXPECT_EQ(doc.RoomModel.Rooms.size(), 1u);
        EXPECT_DOUBLE_EQ(doc.RoomModel.GetTotalRoomArea(), width * 500);
    }
    options.DefaultUnit = "m";
    doc.NewProject();
    EXPECT_NEAR(doc.RoomModel.GetTotalRoomArea(), 15, 1e-6);
    EXPECT_EQ(doc.View.Zoom, 100);
}

TEST_F(AppDocProjectTest, OnlyOrdinaryFilesOpenUnderTheirName)
{
    const struct {
        CVxString Path;
        bool Named;
        CVxString Recent;
    } cases[] = {
        {folder.Path("samples2/x.vnp"), true, folder.Path("samples2/x.vnp")},
        {folder.Path("samples/House.vnp"), false, "$SAMPLE$/House.vnp"},
        {GetAutoSaveFileName(), false, ""},
    };
    for (const auto& [path, named, recent] : cases) {
        SCOPED_TRACE(path);
        options.Recent = {};
        doc.SetModified();
        ASSERT_TRUE(doc.OpenProject(SaveHouse(path)));
        EXPECT_EQ(doc.Project.GetFloorCount(), 2);
        EXPECT_EQ(doc.FilePath, named ? path : "");
        EXPECT_EQ(doc.FileWatcher.IsWatching(), named);
        EXPECT_EQ(options.Recent[0], recent);
        EXPECT_EQ(doc.GetRecentFile(0), recent.IsEmpty() ? "" : path);
        EXPECT_FALSE(doc.CanUndo());
    }
    QFile::remove(GetAutoSaveFileName().ToQString());
}

TEST_F(AppDocProjectTest, DamagedFileIsReportedAndCannotBeOverwrittenBySave)
{
    const CVxString path = SaveHouse(folder.Path("house.vnp"));
    const CVxString flatPath = folder.Path("flat.vnp");
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(flatPath));
    ASSERT_TRUE(doc.OpenProject(path));
    ASSERT_TRUE(doc.OpenProject(doc.FilePath)) << "reloading";
    ASSERT_TRUE(doc.OpenProject(flatPath));
    doc.SetModified(true);
    const CVxString workFolder = doc.Project.WorkFolder.GetPath();
    const size_t rooms = doc.RoomModel.Rooms.size();
    const QByteArray damaged = ReadFileBytes(path).chopped(200);
    WriteFileBytes(path, damaged);
    const QStringList unpacked = QDir(GetProjUnpackPath().ToQString()).entryList(QDir::NoDotAndDotDot | QDir::Dirs);

    helper.Messages.clear();
    EXPECT_FALSE(doc.OpenProject(path));

    // The file is there to be read, so the message must not say that it is missing.
    ASSERT_EQ(helper.Messages.size(), 1u);
    EXPECT_EQ(helper.Messages[0].Caption, "Cannot open file");
    EXPECT_EQ(helper.Messages[0].Text, "The file ends before its last part: another program may still be writing it, "
                                       "or it was cut short.\n" +
                                           path);
    // The project that was open stays, whole and still to be saved under its own name.
    EXPECT_EQ(doc.FilePath, flatPath);
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_EQ(doc.Project.WorkFolder.GetPath(), workFolder);
    EXPECT_TRUE(QFileInfo::exists(workFolder.ToQString()));
    EXPECT_EQ(doc.RoomModel.Rooms.size(), rooms);
    EXPECT_EQ(options.Recent[0], flatPath);
    EXPECT_EQ(QDir(GetProjUnpackPath().ToQString()).entryList(QDir::NoDotAndDotDot | QDir::Dirs), unpacked);
    EXPECT_EQ(ReadFileBytes(path), damaged);
}

TEST_F(AppDocProjectTest, ALongOpenShowsHowFarItHasCome)
{
    CVxProject house = MakeFurnishedHouse();
    house.Comments = QString(3 << 20, 'c');
    const CVxString plain = folder.Path("plain.vnp");
    const CVxString packed = folder.Path("packed.vnp");
    ASSERT_TRUE(house.SaveToFile(plain, false));
    ASSERT_TRUE(house.SaveToFile(packed));
    for (const CVxString& path : {plain, packed}) {
        helper.LoadProgress.clear();
        ASSERT_TRUE(doc.OpenProject(path));
        const std::vector<int>& shown = helper.LoadProgress;
        EXPECT_GE(shown.size(), 4u) << path;
        EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << path;
        EXPECT_GT(std::count_if(shown.begin(), shown.end(), [](int percent) { return percent > 0 && percent < 100; }),
                  1)
            << path;
        EXPECT_EQ(shown.back(), 100) << path;
    }
}

TEST_F(AppDocProjectTest, FailedSaveKeepsTheFileAndUndoAfterASaveModifies)
{
    ASSERT_TRUE(doc.OpenProject(SaveHouse(folder.Path("house.vnp"))));
    const QByteArray before = ReadFileBytes(doc.FilePath);
    doc.SetModified();
    AddBox({0, 0, 10, 10});
    {
        const CVxDiskLimit fullDisk(100);
        EXPECT_FALSE(doc.SaveProject());
    }
    EXPECT_EQ(helper.Messages.size(), 1u);
    EXPECT_TRUE(doc.Project.Modified);
    EXPECT_EQ(ReadFileBytes(doc.FilePath), before);

    EXPECT_TRUE(doc.SaveProject());
    EXPECT_FALSE(doc.Project.Modified);
    EXPECT_TRUE(doc.FileWatcher.IsWatching());
    doc.Undo();
    EXPECT_TRUE(doc.Project.Modified);
}

TEST_F(AppDocProjectTest, RecentFilesAreTheLastFourNewestFirst)
{
    for (const char* path : {"/a", "/b", "/c", "/d", "", "/e", "/C"})
        doc.AddRecentFile(path);
    EXPECT_THAT(options.Recent, ElementsAre("/C", "/e", "/d", "/b"));

    const CVxString autoSave = GetAutoSaveFileName();
    WriteFileBytes(autoSave, "unsaved work");
    doc.RemoveRecentFile(1);
    doc.RemoveRecentFile(4);
    EXPECT_THAT(options.Recent, ElementsAre("/C", "/d", "/b", ""));
    EXPECT_TRUE(QFile::remove(autoSave.ToQString()));

    options.Recent[3] = "$DOCS$/flat.vnp";
    EXPECT_EQ(doc.GetRecentFile(3), GetUserDocsPath() + "flat.vnp");
    EXPECT_EQ(doc.GetRecentFile(-1), "");
}

TEST_F(AppDocProjectTest, OpeningRemovesWhatAKilledSaveLeftInTheFolder)
{
    QProcess ended;
    ended.start("true", QStringList());
    const QString gone = QString::number(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    const CVxString path = SaveHouse(folder.Path("plans/house.vnp"));
    const CVxString leftOver = folder.Write("plans/.house.vnp.saving-" + gone + "-aB3dE9", "part of a save");
    const CVxString elsewhere = folder.Write(".house.vnp.saving-" + gone + "-aB3dE9", "part of a save");

    ASSERT_TRUE(doc.OpenProject(path));

    EXPECT_FALSE(QFile::exists(leftOver.ToQString()));
    EXPECT_TRUE(QFile::exists(elsewhere.ToQString()));
}

TEST_F(AppDocProjectTest, RecentFilesAreStoredAsSoonAsAProjectIsOpenedOrSaved)
{
    const auto stored = [] {
        CVxOptions read;
        read.Load();
        return read;
    };
    // What the user changed elsewhere waits for the end of the program.
    ASSERT_TRUE(CVxOptions().Save());
    options.DefLineColor = 0x123456;
    const CVxString path = SaveHouse(folder.Path("plans/house.vnp"));
    ASSERT_TRUE(doc.OpenProject(path));
    EXPECT_EQ(stored().Recent[0], path);
    EXPECT_EQ(stored().LastOpenFolder, folder.Path("plans/"));
    EXPECT_EQ(stored().DefLineColor, CVxOptions().DefLineColor);

    doc.FilePath = folder.Path("other.vnp");
    ASSERT_TRUE(doc.SaveProject());
    EXPECT_THAT(stored().Recent, ElementsAre(folder.Path("other.vnp"), path, "", ""));
    doc.RemoveRecentFile(0);
    EXPECT_THAT(stored().Recent, ElementsAre(path, "", "", ""));
}

} // namespace
