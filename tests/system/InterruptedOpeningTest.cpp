#include "foundation/ini/IniWriter.h"
#include "foundation/system/Folders.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QThread>

// The program is killed after it opened a project, or while it opens one. The next start goes on with what the user
// was working on, and opens a project that ended the program only when the user says so.

namespace {

constexpr char kProjectVariable[] = "VINTORA_PROJECT";

using Box = QMessageBox;
using InterruptedOpening = CVxMainWindowTest;

/// Run by the tests below in a process of their own. The last project, if there is one, opens at its start.
TEST_F(InterruptedOpening, DISABLED_OpenTheProject)
{
    Start();
    if (const QString path = qEnvironmentVariable(kProjectVariable); !path.isEmpty())
        window->OpenProjectFile(path);
    TellParent("opened");
    ReadParentLine();
}

QStringList GetOpeningNotes()
{
    return QDir((GetLocalAppDataPath() + "locks").ToQString()).entryList({"*.opening"}, QDir::Files);
}

/// Starts a program that opens the last project at its start, and kills it in the middle of the opening.
void KillWhileOpening()
{
    CVxChildProcess child("InterruptedOpening.DISABLED_OpenTheProject");
    QElapsedTimer clock;
    clock.start();
    while (GetOpeningNotes().isEmpty() && clock.elapsed() < 60000)
        QThread::usleep(200);
    child.Kill();
    ASSERT_FALSE(GetOpeningNotes().isEmpty()) << "killed after the opening";
}

TEST_F(InterruptedOpening, AKillAfterOpeningKeepsTheProjectForTheNextStart)
{
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(projectPath));
    CVxChildProcess child("InterruptedOpening.DISABLED_OpenTheProject",
                          {QString(kProjectVariable) + '=' + projectPath.ToQString()});
    ASSERT_EQ(child.ReadLine(), "opened");
    child.Kill();

    Start();
    EXPECT_EQ(doc->FilePath, projectPath);
    EXPECT_EQ(doc->RoomModel.Rooms.size(), 2u);
}

TEST_F(InterruptedOpening, AProjectWhoseOpeningEndedTheProgramIsOpenedOnlyWhenTheUserSaysSo)
{
    // Large enough that the opening takes a while.
    CVxProject house = MakeFurnishedHouse();
    for (int i = 0; i < 40000; ++i)
        house.GetCurrentFloor().AddPart(MakePart(EVxPartType::Rectangle, CVxRect(i % 500, 0, i % 500 + 10, 50)));
    ASSERT_TRUE(house.SaveToFile(projectPath));
    options.Recent[0] = projectPath;
    ASSERT_TRUE(options.Save());

    KillWhileOpening();
    {
        const CVxDialogAnswers answers({AnswerMessage("ended while it was opening this project", Box::Yes)});
        Start();
    }
    EXPECT_EQ(doc->FilePath, projectPath);
    EXPECT_TRUE(GetOpeningNotes().isEmpty());
    Quit();

    KillWhileOpening();
    {
        const CVxDialogAnswers answers({AnswerMessage(projectPath.ToQString(), Box::No)});
        Start();
    }
    EXPECT_TRUE(doc->FilePath.IsEmpty());
    EXPECT_TRUE(GetOpeningNotes().isEmpty());
    EXPECT_NE(options.Recent[0], projectPath);
    Quit();

    // Nothing asks, and nothing opens it.
    Start();
    EXPECT_TRUE(doc->FilePath.IsEmpty());
}

TEST_F(InterruptedOpening, UnsavedWorkIsOfferedBeforeAProjectWhoseOpeningEndedTheProgram)
{
    // Left by a run that crashed with that work, and a later one that ended while it opened the last project.
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(GetLocalAppDataPath() + "VNSave0.vnp"));
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(projectPath));
    options.Recent[0] = projectPath;
    ASSERT_TRUE(options.Save());
    GetAppHelper().CreateFolderPath(GetLocalAppDataPath() + "locks/");
    CVxIniWriter note(GetLocalAppDataPath() + "locks/instance99.opening");
    note.BeginSection("Opening");
    note.WriteString("File", projectPath);
    ASSERT_TRUE(note.Close());

    {
        const CVxDialogAnswers answers({AnswerMessage("Automatically saved project was found.", Box::Yes),
                                        AnswerMessage("ended while it was opening this project", Box::No)});
        Start();
    }
    EXPECT_EQ(doc->Project.GetFloorCount(), 2);
    EXPECT_TRUE(doc->FilePath.IsEmpty());
    EXPECT_TRUE(doc->Project.IsModified());
    EXPECT_NE(options.Recent[0], projectPath);
    EXPECT_TRUE(GetOpeningNotes().isEmpty());
}

} // namespace
