#include "foundation/system/Folders.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <csignal>

// The end of the desktop session, or a `kill`, ends the program with a signal; a session manager asks first and then
// has the application quit; another program may destroy the main window. The project in hand must come back at the
// next start, and the options must be written, whatever the program was doing.

namespace {

constexpr char kStateVariable[] = "VINTORA_SESSION_STATE";
constexpr char kEndVariable[] = "VINTORA_SESSION_END";
const CVxString kOpenFolder = "/written/at/the/end/";
constexpr CVxPoint kNewWallFrom(600, 400);

/// What the program is doing when the signal comes.
enum class EState { Plain, EditingWalls, Asking };
/// How the program is ended: by the signal of the row, by the session manager, or by the loss of the main window.
enum class EEnd { Signal, SessionManager, WindowDestroyed };

using EndOfSession = CVxMainWindowTest;

/// Run by the test below in a process of its own, which the signal ends.
TEST_F(EndOfSession, DISABLED_WorkUntilTheSignal)
{
    const auto state = EState(qEnvironmentVariableIntValue(kStateVariable));
    const auto end = EEnd(qEnvironmentVariableIntValue(kEndVariable));
    // A program started under nohup keeps ignoring the hangup, and the tests may run so.
    std::signal(SIGHUP, SIG_DFL);
    StartWith(MakeFurnishedHouse());
    AddBox();
    options.LastOpenFolder = kOpenFolder;
    TellParent(GetPrivateTempPath().ToQString());
    TellParent(doc->Project.WorkFolder.GetPath().ToQString());
    TellParent(QString::number(window->winId()));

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
            if (end == EEnd::SessionManager) {
                // As the session manager's commit request and its request to die arrive. The session may yet go on
                // after the first, and the program with it, out of its editing mode.
                window->CommitSession();
                TellParent(window->isVisible() && !doc->ActiveEditor ? "committed" : "ended at the commit");
                QEvent quit(QEvent::Quit);
                QApplication::sendEvent(qApp, &quit);
            }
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
        EEnd End;
        int Signal;
        EState State;
    } cases[] = {{EEnd::Signal, SIGTERM, EState::Plain},        {EEnd::Signal, SIGHUP, EState::Plain},
                 {EEnd::Signal, SIGTERM, EState::EditingWalls}, {EEnd::Signal, SIGTERM, EState::Asking},
                 {EEnd::SessionManager, 0, EState::Plain},      {EEnd::SessionManager, 0, EState::EditingWalls},
                 {EEnd::SessionManager, 0, EState::Asking},     {EEnd::WindowDestroyed, 0, EState::EditingWalls},
                 {EEnd::WindowDestroyed, 0, EState::Asking}};
    for (const auto& row : cases) {
        if (row.End == EEnd::WindowDestroyed && QGuiApplication::platformName() != "xcb")
            continue;
        const std::string name = "end " + std::to_string(int(row.End)) + " by " + std::to_string(row.Signal) +
                                 " in state " + std::to_string(int(row.State));
        CVxChildProcess child("EndOfSession.DISABLED_WorkUntilTheSignal",
                              {QString("%1=%2").arg(kStateVariable).arg(int(row.State)),
                               QString("%1=%2").arg(kEndVariable).arg(int(row.End))});
        const QString tempFolder = child.ReadLine();
        const QString workFolder = child.ReadLine();
        const QString mainWindow = child.ReadLine();
        ASSERT_EQ(child.ReadLine(), "ready") << name;
        if (row.End == EEnd::Signal) {
            child.SendSignal(row.Signal);
        } else if (row.End == EEnd::SessionManager) {
            EXPECT_EQ(child.ReadLine(), "committed") << name;
        } else if (row.End == EEnd::WindowDestroyed) {
            ASSERT_EQ(QProcess::execute("xdotool", {"windowclose", mainWindow}), 0) << name;
        }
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
