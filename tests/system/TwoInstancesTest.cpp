#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <deque>

// Two processes of the program work on one project at the same time, each with its autosave copy, the folder that
// the project was unpacked into and its private temporary folder.

namespace {

constexpr char kProjectVariable[] = "VINTORA_PROJECT";

struct Instance {
    QString AutoSave;
    QString WorkFolder;
    QString TempFolder;
};

Instance ReadInstance(CVxChildProcess& child)
{
    Instance instance;
    instance.AutoSave = child.ReadLine();
    instance.WorkFolder = child.ReadLine();
    instance.TempFolder = child.ReadLine();
    return instance;
}

bool ExistsWhole(const Instance& instance)
{
    CVxProject copy;
    return copy.LoadFromFile(instance.AutoSave) && copy.GetCurrentFloor().Parts.GetUsedCount() > 0 &&
           QFile::exists(QDir(instance.WorkFolder).filePath("wood.jpg")) &&
           QFile::exists(QDir(instance.TempFolder).filePath("probe"));
}

bool IsGone(const Instance& instance)
{
    return !QFile::exists(instance.AutoSave) && !QFile::exists(instance.WorkFolder) &&
           !QFile::exists(instance.TempFolder);
}

/// The instances are those of a user who has chosen English, as the options file that they share says: the first
/// to open a project writes its recent files into that file at once.
class TwoInstances : public CVxMainWindowTest {
protected:
    void SetUp() override { ASSERT_TRUE(options.Save()); }
};

/// Run by the test below in processes of their own.
TEST_F(TwoInstances, DISABLED_WorkOnTheProject)
{
    Start({qEnvironmentVariable(kProjectVariable)});
    AddBox();
    window->AutoSaveProject();
    WriteFileBytes(GetPrivateTempPath() + "probe", "mine");
    TellParent(GetAutoSaveFileName().ToQString());
    TellParent(doc->Project.WorkFolder.GetPath().ToQString());
    TellParent(GetPrivateTempPath().ToQString());

    // "save": saves unasked; "save asked": is asked whether to replace what the other saved, and declines.
    QString command = ReadParentLine();
    for (; command.startsWith("save"); command = ReadParentLine()) {
        const bool asked = command == "save asked";
        std::deque<CVxDialogAnswers::Answer> expected;
        if (asked)
            expected.push_back(AnswerMessage("changed on disk since it was opened or saved here", QMessageBox::No));
        const CVxDialogAnswers answers(expected);
        EXPECT_EQ(window->Save(), !asked);
        TellParent("done");
    }
    EXPECT_EQ(command, "quit");
    std::deque<CVxDialogAnswers::Answer> expected;
    if (doc->Project.IsModified())
        expected.push_back(AnswerMessage("Do you want to save it?", QMessageBox::No));
    const CVxDialogAnswers answers(expected);
    EXPECT_TRUE(window->close());
}

TEST_F(TwoInstances, NeverTouchEachOthersFiles)
{
    CVxProject project = MakeFurnishedHouse();
    project.Floors[0].Parts[HousePart::kBox].AppearFill.Main.TexturePath = folder.Write("wood.jpg", "wood");
    ASSERT_TRUE(project.SaveToFile(projectPath));
    QFile::remove(folder.Path("wood.jpg").ToQString());

    const QStringList variables{QString(kProjectVariable) + '=' + projectPath.ToQString()};
    CVxChildProcess first("TwoInstances.DISABLED_WorkOnTheProject", variables);
    const Instance a = ReadInstance(first);
    CVxChildProcess second("TwoInstances.DISABLED_WorkOnTheProject", variables);
    const Instance b = ReadInstance(second);

    ASSERT_TRUE(ExistsWhole(a) && ExistsWhole(b)) << a.AutoSave.toStdString() << " " << b.AutoSave.toStdString();
    EXPECT_NE(a.AutoSave, b.AutoSave);
    EXPECT_NE(a.WorkFolder, b.WorkFolder);
    EXPECT_NE(a.TempFolder, b.TempFolder);

    second.WriteLine("quit");
    EXPECT_TRUE(second.WaitForSuccess());
    EXPECT_TRUE(IsGone(b));
    EXPECT_TRUE(ExistsWhole(a));

    first.WriteLine("quit");
    EXPECT_TRUE(first.WaitForSuccess());
    EXPECT_TRUE(IsGone(a));
}

TEST_F(TwoInstances, NeitherReplacesWhatTheOtherSavedUnasked)
{
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(projectPath));
    const QStringList variables{QString(kProjectVariable) + '=' + projectPath.ToQString()};
    CVxChildProcess first("TwoInstances.DISABLED_WorkOnTheProject", variables);
    ReadInstance(first);
    CVxChildProcess second("TwoInstances.DISABLED_WorkOnTheProject", variables);
    ReadInstance(second);

    first.WriteLine("save");
    EXPECT_EQ(first.ReadLine(), "done");
    const QByteArray firstsWork = ReadFileBytes(projectPath);
    second.WriteLine("save asked");
    EXPECT_EQ(second.ReadLine(), "done");
    EXPECT_EQ(ReadFileBytes(projectPath), firstsWork);
    // Saved again, the first finds the file as it left it.
    first.WriteLine("save");
    EXPECT_EQ(first.ReadLine(), "done");

    for (CVxChildProcess* instance : {&first, &second}) {
        instance->WriteLine("quit");
        EXPECT_TRUE(instance->WaitForSuccess());
    }
}

TEST_F(TwoInstances, AStartRemovesThePrivateFolderOfAKilledOneOnly)
{
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(projectPath));
    const QStringList variables{QString(kProjectVariable) + '=' + projectPath.ToQString()};
    CVxChildProcess running("TwoInstances.DISABLED_WorkOnTheProject", variables);
    const Instance alive = ReadInstance(running);
    CVxChildProcess killed("TwoInstances.DISABLED_WorkOnTheProject", variables);
    const Instance gone = ReadInstance(killed);
    killed.Kill();
    // Without the lock of its owner nothing tells whose it is.
    QDir unknown(QDir::temp().filePath("vintora-Zz0Zz0"));
    ASSERT_TRUE(unknown.mkpath("."));
    ASSERT_TRUE(QFile::exists(QDir(gone.TempFolder).filePath("probe")));

    Start();
    EXPECT_FALSE(QFile::exists(gone.TempFolder));
    EXPECT_TRUE(QFile::exists(QDir(alive.TempFolder).filePath("probe")));
    EXPECT_TRUE(QFile::exists(alive.AutoSave));
    EXPECT_TRUE(unknown.exists());
    unknown.removeRecursively();

    running.WriteLine("quit");
    EXPECT_TRUE(running.WaitForSuccess());
}

} // namespace
