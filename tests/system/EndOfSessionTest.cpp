#include "foundation/system/Folders.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QTimer>

#include <csignal>

// The end of the desktop session, or a `kill`, ends the program with a signal. The project in hand must come back at
// the next start, and the options must be written, whatever the program was doing.

namespace {

constexpr char kStateVariable[] = "VINTORA_SESSION_STATE";
const CVxString kOpenFolder = "/written/at/the/end/";
constexpr CVxPoint kNewWallFrom(600, 400);

/// What the program is doing when the signal comes.
enum class EState { Plain, EditingWalls, Asking };

using EndOfSession = CVxMainWindowTest;

/// Run by the test below in a process of its own, which the signal ends.
TEST_F(EndOfSession, DISABLED_WorkUntilTheSignal)
{
    const auto state = EState(qEnvironmentVariableIntValue(kStateVariable));
    // A program started under nohup keeps ignoring the hangup, and the tests may run so.
    std::signal(SIGHUP, SIG_DFL);
    StartWith(MakeFurnishedHouse());
    AddBox();
    options.LastOpenFolder = kOpenFolder;
    TellParent(GetPrivateTempPath().ToQString());
    TellParent(doc->Project.WorkFolder.GetPath().ToQString());

    if (state == EState::EditingWalls) {
        doc->ExecuteCommand(EVxCommand::EditWalls);
        doc->ActiveEditor->SetModified(true);
        AddStraightWall(doc->GetFloor(), kNewWallFrom, kNewWallFrom + CVxPoint(100, 0));
        doc->GetFloor().Walls.UpdateCorners();
    }
    // The question of closing a modified project waits for an answer in an event loop of its own.
    QTimer ready;
    ready.callOnTimeout([&] {
        if (state != EState::Asking || QApplication::activeModalWidget()) {
            ready.stop();
            TellParent("ready");
        }
    });
    ready.start(10);
    if (state == EState::Asking)
        QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QApplication::exec();
    ADD_FAILURE() << "The program went on after the signal";
}

TEST_F(EndOfSession, KeepsTheProjectForTheNextStartAndWritesTheOptions)
{
    const struct {
        int Signal;
        EState State;
    } cases[] = {
        {SIGTERM, EState::Plain}, {SIGHUP, EState::Plain}, {SIGTERM, EState::EditingWalls}, {SIGTERM, EState::Asking}};
    for (const auto& row : cases) {
        const std::string name = std::to_string(row.Signal) + " in state " + std::to_string(int(row.State));
        CVxChildProcess child("EndOfSession.DISABLED_WorkUntilTheSignal",
                              {QString("%1=%2").arg(kStateVariable).arg(int(row.State))});
        const QString tempFolder = child.ReadLine();
        const QString workFolder = child.ReadLine();
        ASSERT_EQ(child.ReadLine(), "ready") << name;
        child.SendSignal(row.Signal);
        ASSERT_TRUE(child.WaitForSuccess()) << name;
        EXPECT_FALSE(QFile::exists(tempFolder)) << name;
        EXPECT_FALSE(QFile::exists(workFolder)) << name;

        CVxOptions written;
        written.Load();
        EXPECT_EQ(written.LastOpenFolder, kOpenFolder) << name;

        const CVxDialogAnswers answers({AnswerMessage("Automatically saved project was found", QMessageBox::Yes)});
        Start();
        EXPECT_TRUE(doc->Project.IsModified()) << name;
        EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), MakeFurnishedHouse().GetCurrentFloor().Parts.GetUsedCount() + 1)
            << name;
        const std::vector<CVxWall>& walls = doc->GetFloor().Walls.Walls;
        const bool hasNewWall =
            std::any_of(walls.begin(), walls.end(), [](const CVxWall& wall) { return wall.From == kNewWallFrom; });
        EXPECT_EQ(hasNewWall, row.State == EState::EditingWalls) << name;
        Quit();
    }
}

} // namespace
