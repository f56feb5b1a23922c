#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include <deque>
#include <functional>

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

/// Run by the test below: makes the choices that its parent names, one a line, as "key Shift+F" or "open PATH",
/// until "quit"; then ends as the program does, and waits for "end" before the test's own end deletes the options.
TEST_F(TwoInstances, DISABLED_MakeChoices)
{
    Start();
    TellParent("started");
    QString command = WaitForParentLine();
    for (; command != "quit"; command = WaitForParentLine()) {
        if (command.startsWith("key ")) {
            const int key = QKeySequence::fromString(command.mid(4))[0];
            // The other copy's window, shown later, has taken the focus from this one.
            QApplication::setActiveWindow(window.get());
            QTest::keyClick(window->centralWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
        } else {
            EXPECT_TRUE(window->OpenProjectFile(command.mid(5))) << command.toStdString();
        }
        TellParent("done");
    }
    Quit();
    TellParent("ended");
    EXPECT_EQ(ReadParentLine(), "end");
}

bool IsRecentFile(const CVxOptions& options, const CVxString& path)
{
    return std::find(options.Recent.begin(), options.Recent.end(), path) != options.Recent.end();
}

TEST_F(TwoInstances, KeepEachOthersChoices)
{
    const CVxString kitchen = folder.Path("kitchen.vnp");
    const CVxString garden = folder.Path("garden.vnp");
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(kitchen));
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(garden));
    const auto isFirstsKept = [](const CVxOptions& stored) { return !stored.ConvertFeetInEdit; };
    const auto isSecondsKept = [](const CVxOptions& stored) { return stored.ShowPartListing; };
    const auto isKitchenKept = [&](const CVxOptions& stored) { return IsRecentFile(stored, kitchen); };
    const auto isGardenKept = [&](const CVxOptions& stored) { return IsRecentFile(stored, garden); };
    const struct {
        const char* what;
        QString firstsChoice;
        std::function<bool(const CVxOptions&)> firstsKept;
        QString secondsChoice;
        std::function<bool(const CVxOptions&)> secondsKept;
        bool firstEndsFirst;
    } cases[] = {
        {"feet and inches off in the first, the listing shown in the second; the first ends first", "key Shift+F",
         isFirstsKept, "key F9", isSecondsKept, true},
        {"the same; the second ends first", "key Shift+F", isFirstsKept, "key F9", isSecondsKept, false},
        {"the listing shown in the first, feet and inches off in the second", "key F9", isSecondsKept, "key Shift+F",
         isFirstsKept, true},
        {"each opens a project of its own", "open " + kitchen.ToQString(), isKitchenKept, "open " + garden.ToQString(),
         isGardenKept, false},
    };
    for (const auto& [what, firstsChoice, firstsKept, secondsChoice, secondsKept, firstEndsFirst] : cases) {
        SCOPED_TRACE(what);
        options = {};
        options.Language = 1033;
        options.Country = "US";
        options.MainWndMax = false;
        ASSERT_TRUE(options.Save());
        const auto isBothKept = [&](const CVxOptions& stored) { return firstsKept(stored) && secondsKept(stored); };

        CVxChildProcess first("TwoInstances.DISABLED_MakeChoices");
        ASSERT_EQ(first.ReadLine(), "started");
        CVxChildProcess second("TwoInstances.DISABLED_MakeChoices");
        ASSERT_EQ(second.ReadLine(), "started");
        first.WriteLine(firstsChoice);
        ASSERT_EQ(first.ReadLine(), "done");
        EXPECT_TRUE(IsStoredSoon(firstsKept));
        second.WriteLine(secondsChoice);
        ASSERT_EQ(second.ReadLine(), "done");
        EXPECT_TRUE(IsStoredSoon(secondsKept));
        EXPECT_TRUE(isBothKept(ReadStoredOptions())) << "while both run";

        for (CVxChildProcess* ending : firstEndsFirst ? std::array{&first, &second} : std::array{&second, &first}) {
            ending->WriteLine("quit");
            ASSERT_EQ(ending->ReadLine(), "ended");
            EXPECT_TRUE(isBothKept(ReadStoredOptions()))
                << (ending == &first ? "the first" : "the second") << " has ended";
        }
        for (CVxChildProcess* instance : {&first, &second}) {
            instance->WriteLine("end");
            EXPECT_TRUE(instance->WaitForSuccess());
        }
    }
}

} // namespace
