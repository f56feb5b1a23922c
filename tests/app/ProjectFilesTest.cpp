#include "app/AutoSaver.h"
#include "app/MainMenus.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "support/DiskLimit.h"
#include "support/MainWindowTest.h"

#include <QMimeData>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Box = QMessageBox;
using ProjectFiles = CVxMainWindowTest;

constexpr char kSaveQuestion[] = "Do you want to save it?";
constexpr char kCannotOpen[] = "The file doesn't exist";
constexpr char kDamaged[] = "The file is damaged";
constexpr char kNotAFile[] = "is not a file.";

/// When another program changes the file that the program has just saved.
enum class EChangeTime {
    AfterTheSave,
    /// As a sync tool does, woken by the file's arrival, while the program is still finishing its save.
    AsItLands,
    /// As a backup tool does, woken by the first reading of the file that has landed, while that reading goes on.
    AsItIsRead,
    /// As a sync tool does, woken when the program, opening the file again, has read it to its end, while the
    /// opening goes on.
    AsTheOpeningEnds,
};

/// Another program that makes its change to the file at the time given, from a thread of its own. The change is made
/// by Finish at the latest.
class CVxWatchfulProgram {
public:
    CVxWatchfulProgram(const CVxString& path, EChangeTime when, std::function<void()> change)
        : m_change(std::move(change)),
          m_name(QFile::encodeName(path.GetFileName().ToQString())),
          m_when(when),
          m_inotify(inotify_init1(IN_CLOEXEC | IN_NONBLOCK))
    {
        if (when == EChangeTime::AfterTheSave)
            return;
        EXPECT_GE(inotify_add_watch(m_inotify, QFile::encodeName(path.GetFolder().ToQString()).constData(),
                                    IN_MOVED_TO | IN_OPEN | IN_CLOSE_NOWRITE),
                  0);
        m_thread = std::thread([this] { WaitForTheFile(); });
    }
    ~CVxWatchfulProgram()
    {
        Finish();
        close(m_inotify);
    }
    Q_DISABLE_COPY_MOVE(CVxWatchfulProgram)

    void Finish()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (!m_changed.exchange(true))
            m_change();
    }

private:
    void WaitForTheFile()
    {
        constexpr int kStopPollMilliseconds = 5;
        alignas(inotify_event) char buffer[4096];
        bool landed = false;
        while (!m_stop) {
            pollfd ready{m_inotify, POLLIN, 0};
            if (poll(&ready, 1, kStopPollMilliseconds) <= 0)
                continue;
            const ssize_t length = read(m_inotify, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += ssize_t(sizeof(inotify_event) + event->len);
                if (event->len == 0 || m_name != event->name)
                    continue;
                landed = landed || (event->mask & IN_MOVED_TO) != 0;
                const bool now = m_when == EChangeTime::AsTheOpeningEnds ? (event->mask & IN_CLOSE_NOWRITE) != 0
                                 : m_when == EChangeTime::AsItLands      ? landed
                                                                         : landed && (event->mask & IN_OPEN) != 0;
                if (now && !m_changed.exchange(true)) {
                    m_change();
                    return;
                }
            }
        }
    }

    std::function<void()> m_change;
    QByteArray m_name;
    EChangeTime m_when;
    int m_inotify;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_changed = false;
};

bool HasAutoSave()
{
    return GetAppHelper().FileExists(GetAutoSaveFileName());
}

TEST_F(ProjectFiles, AnUntitledProjectIsSavedUnderANameAndReopenedAtTheNextStart)
{
    Start();
    AddBox();
    window->AutoSaveProject();
    EXPECT_EQ(window->windowTitle(), "Vintora - [untitled*]");
    {
        const CVxDialogAnswers answers({ChooseFile(folder.Path("a&b"))});
        ActionOf(EVxCommand::Save).trigger();
    }
    EXPECT_EQ(window->windowTitle(), "Vintora - [" + folder.Path("a&b.vnp").ToQString() + "]");
    EXPECT_EQ(ActionOf(EVxCommand::RecentFile1).text(), "&1  a&&b.vnp");
    EXPECT_FALSE(ActionOf(EVxCommand::Save).isEnabled());
    EXPECT_FALSE(HasAutoSave());

    Quit();
    options = {};
    Start();
    EXPECT_EQ(options.LastVersion, 956);
    EXPECT_EQ(doc->FilePath, folder.Path("a&b.vnp"));
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);
}

TEST_F(ProjectFiles, AFailedSaveKeepsTheWindowTheNameAndTheAutosave)
{
    StartWith(MakeFurnishedHouse());
    AddBox();
    window->AutoSaveProject();
    const QByteArray copy = ReadFileBytes(GetAutoSaveFileName());
    {
        const CVxDialogAnswers answers({AnswerMessage(kSaveQuestion, Box::Yes), AnswerMessage("failed", Box::Ok),
                                        ChooseFile(folder.Path("other.vnp")), AnswerMessage("failed", Box::Ok)});
        const CVxDiskLimit fullDisk(100);
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(window->SaveAs());
        window->AutoSaveProject();
    }
    EXPECT_EQ(doc->FilePath, projectPath);
    EXPECT_TRUE(doc->Project.IsModified());
    EXPECT_EQ(ReadFileBytes(GetAutoSaveFileName()), copy);

    const CVxDialogAnswers answers({AnswerMessage(kSaveQuestion, Box::Cancel), AnswerMessage(kSaveQuestion, Box::No)});
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->close());
}

TEST_F(ProjectFiles, WhatCannotBeOpenedNeverTakesTheProjectsName)
{
    StartWith(MakeFurnishedHouse());
    const CVxDialogAnswers answers(
        {AnswerMessage(kCannotOpen, Box::Ok), AnswerMessage(kNotAFile, Box::Ok), AnswerMessage(kDamaged, Box::Ok)});
    for (const CVxString& path : {folder.Write("notes.txt", "x"), folder.Path("missing.vnp"), folder.Path()})
        EXPECT_FALSE(window->OpenProjectFile(path)) << path;
    EXPECT_EQ(doc->FilePath, projectPath);

    // The project that was open stays.
    EXPECT_FALSE(window->OpenProjectFile(folder.Write("broken.vnp", "no project")));
    EXPECT_EQ(doc->FilePath, projectPath);
    EXPECT_TRUE(window->OpenProjectFile(folder.Write("j.doe/plan", ReadFileBytes(projectPath))));
}

TEST_F(ProjectFiles, ADroppedFolderPipeOrDeviceIsNamedAsNoFile)
{
    StartWith(MakeFurnishedHouse());
    const CVxString pipe = folder.Path("pipe.vnp");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe.ToQString()).constData(), 0600), 0);
    const CVxString plans = folder.Path("Plans");
    ASSERT_TRUE(QDir().mkpath(plans.ToQString()));
    for (const CVxString& path : {plans, pipe, CVxString("/dev/null")}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path.ToQString())});
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        const CVxDialogAnswers answers({AnswerMessage(path.ToQString() + " is not a file.", Box::Ok)});
        // As the window's own handler gets it, without the drag that would have to run first.
        static_cast<QObject*>(window.get())->event(&drop);
        EXPECT_EQ(doc->FilePath, projectPath) << path;
    }
}

TEST_F(ProjectFiles, ARecentEntryGoesOnlyWhenItsFileCannotBeOpened)
{
    const CVxString gone = folder.Path("gone.vnp");
    options.Recent[0] = gone;
    StartWith(MakeTwoRoomFlat());
    AddBox();
    window->AutoSaveProject();
    const CVxDialogAnswers answers({AnswerMessage(kSaveQuestion, Box::Cancel), AnswerMessage(kSaveQuestion, Box::No),
                                    AnswerMessage(kCannotOpen, Box::Ok)});
    ActionOf(EVxCommand::RecentFile2).trigger();
    EXPECT_EQ(doc->GetRecentFile(1), gone);
    ActionOf(EVxCommand::RecentFile2).trigger();
    EXPECT_EQ(doc->GetRecentFile(0), projectPath);
    EXPECT_FALSE(ActionOf(EVxCommand::RecentFile2).isVisible());
    EXPECT_TRUE(HasAutoSave()) << "the project that stays open is still modified";
}

TEST_F(ProjectFiles, TheAutosaveKeepsItsIntervalAndIsRecoveredUntitled)
{
    StartWith(MakeTwoRoomFlat());
    const auto savesAt = [this](int minutes) {
        options.AutoSaveInterval = minutes;
        window->GetAutoSaver().OnAutoSaveTimer();
        return HasAutoSave();
    };
    EXPECT_FALSE(savesAt(0)) << "nothing is modified";
    AddBox();
    EXPECT_FALSE(savesAt(-1));
    EXPECT_FALSE(savesAt(2));
    EXPECT_FALSE(savesAt(40000)) << "more milliseconds than an int holds";
    {
        // Switched off with 0 in the options, it stays off, although 0 alone means every tick.
        options.AutoSaveInterval = 5;
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            TypeInto(dialog, "EdAutoSave", "0");
            ClickButton(dialog, "ChkAutoSave");
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        ActionOf(EVxCommand::Options).trigger();
        EXPECT_EQ(options.AutoSaveInterval, -1);
        window->GetAutoSaver().OnAutoSaveTimer();
        EXPECT_FALSE(HasAutoSave());
    }
    ASSERT_TRUE(savesAt(0));
    EXPECT_TRUE(doc->Project.IsModified());

    const QByteArray copy = ReadFileBytes(GetAutoSaveFileName());
    Quit();
    EXPECT_FALSE(HasAutoSave());
    WriteFileBytes(GetAutoSaveFileName(), copy);
    const CVxDialogAnswers answers({AnswerMessage("Automatically saved project was found.", Box::Yes)});
    Start({projectPath.ToQString()});
    EXPECT_EQ(window->windowTitle(), "Vintora - [untitled*]");
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);
}

TEST_F(ProjectFiles, ADamagedAutosaveNeitherReplacesAGoodOneNorComesBack)
{
    const CVxString autoSave = GetLocalAppDataPath() + "VNSave0.vnp";
    const CVxString unmoved = autoSave + kAutoSaveNewSuffix;
    ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(autoSave));
    const QByteArray whole = ReadFileBytes(autoSave);
    WriteFileBytes(unmoved, whole.left(whole.size() / 3));
    {
        const CVxDialogAnswers answers({AnswerMessage("Automatically saved project was found.", Box::Yes)});
        Start();
    }
    EXPECT_EQ(doc->RoomModel.Rooms.size(), 2u);
    EXPECT_FALSE(QFile::exists(unmoved.ToQString()));
    Quit();

    // The failure is the loader's to tell, in its own words.
    WriteFileBytes(autoSave, whole.left(whole.size() / 3));
    {
        const CVxDialogAnswers answers(
            {AnswerMessage("Automatically saved project was found.", Box::Yes), AnswerMessage("", Box::Ok)});
        Start();
    }
    EXPECT_FALSE(QFile::exists(autoSave.ToQString()));
}

TEST_F(ProjectFiles, AnAutosaveThatAFullDiskKeepsFromOpeningIsNotLost)
{
    const CVxString autoSave = GetLocalAppDataPath() + "VNSave0.vnp";
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(autoSave));
    const QByteArray copy = ReadFileBytes(autoSave);
    {
        const CVxDialogAnswers answers(
            {AnswerMessage("Automatically saved project was found.", Box::Yes), AnswerMessage("", Box::Ok)});
        const CVxDiskLimit fullDisk(2000);
        Start();
    }
    EXPECT_FALSE(QFile::exists(autoSave.ToQString())) << "it is not offered again";
    EXPECT_EQ(ReadFileBytes(autoSave + ".refused"), copy);
}

TEST_F(ProjectFiles, AFileReplacedOnDiskIsOfferedForReloadingAfterTheQuietTime)
{
    StartWith(MakeTwoRoomFlat());
    CVxProject house = MakeFurnishedHouse();
    const CVxDialogAnswers answers({AnswerMessage("modified on disk", Box::Yes)});
    ASSERT_TRUE(house.SaveToFile(projectPath));
    QTest::qWait(5100);

    doc->Gesture.Mode = EVxMouseMode::MeasurementArmed;
    ASSERT_TRUE(house.SaveToFile(projectPath));
    QTest::qWait(400);
    EXPECT_EQ(doc->Project.GetFloorCount(), 1) << "the question waits for the end of a gesture";
    doc->Gesture.Mode = EVxMouseMode::None;
    EXPECT_TRUE(QTest::qWaitFor([this] { return doc->Project.GetFloorCount() == 2; }, 20000));
}

TEST_F(ProjectFiles, OnlyOtherBytesOnDiskAreOfferedForReloading)
{
    StartWith(MakeTwoRoomFlat());
    const QByteArray ours = ReadFileBytes(projectPath);
    const QString path = projectPath.ToQString();
    const auto touch = [&] {
        const timespec times[] = {{0, UTIME_OMIT}, {0, UTIME_NOW}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    // As a shell's "cat copy > file" does: the window sees the file empty first.
    const auto writeInPlace = [&] {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTest::qWait(100);
        ASSERT_EQ(file.write(ours), ours.size());
    };
    const auto replaceWithCopy = [&] {
        const CVxString copy = folder.Write("copy.vnp", ours);
        ASSERT_TRUE(std::rename(QFile::encodeName(copy.ToQString()).constData(), QFile::encodeName(path).constData()) ==
                    0);
    };
    const auto otherProgramWrites = [&] { WriteFileBytes(projectPath, "[Project]\r\nFileVersion=956\r\n"); };
    const struct {
        const char* what;
        std::function<void()> change;
        bool asked;
    } cases[] = {
        {"it is touched", touch, false},
        {"the same bytes are written into it", writeInPlace, false},
        {"a copy of it replaces it", replaceWithCopy, false},
        {"another program writes", otherProgramWrites, true},
    };
    QTest::qWait(5100); // The quiet time after opening.
    for (const auto& [what, change, asked] : cases) {
        SCOPED_TRACE(what);
        const uint32_t watchedSince = doc->FileWatcher.GetStartTick();
        std::deque<CVxDialogAnswers::Answer> expected;
        if (asked)
            expected.push_back(AnswerMessage("modified on disk", Box::No));
        const CVxDialogAnswers answers(expected);
        change();
        if (asked)
            EXPECT_TRUE(QTest::qWaitFor([&] { return doc->FileWatcher.GetStartTick() != watchedSince; }, 20000));
        else
            QTest::qWait(1000);
    }
}

TEST_F(ProjectFiles, AProjectThatAnotherProgramWritesIsOfferedOnceItIsWhole)
{
    StartWith(MakeTwoRoomFlat());
    const QByteArray flat = ReadFileBytes(projectPath);
    CVxProject house = MakeFurnishedHouse();
    const QByteArray plainHouse = GetProjectText(house);
    ASSERT_TRUE(house.SaveToFile(folder.Path("packed.vnp")));
    const QByteArray packedHouse = ReadFileBytes(folder.Path("packed.vnp"));
    const struct {
        const char* what;
        QByteArray bytes;
        int pauseMs;
        std::optional<Box::StandardButton> answer; ///< None: no question.
        bool cutWhileAsked = false;                ///< Another write begins before the answer.
        bool atFloorEnds = false;                  ///< Each piece but the last ends with a floor, not at a tenth.
    } cases[] = {
        {"a plain project, 0.3 s apart", plainHouse, 300, Box::No},
        {"a plain project ending its pieces with its floors, 1 s apart", plainHouse, 1000, Box::No, false, true},
        {"a packed project, 0.1 s apart", packedHouse, 100, Box::No},
        {"a plain project, 1 s apart", plainHouse, 1000, Box::No},
        {"a packed project, 1 s apart", packedHouse, 1000, Box::No},
        {"the bytes of the open project", flat, 300, std::nullopt},
        {"a packed project, cut short again before the reload", packedHouse, 300, Box::Yes, true},
        {"a plain project, reloaded", plainHouse, 100, Box::Yes},
    };
    for (const auto& [what, bytes, pauseMs, answer, cutWhileAsked, atFloorEnds] : cases) {
        SCOPED_TRACE(what);
        std::vector<qsizetype> pieceEnds;
        for (qsizetype at = 0; atFloorEnds && (at = bytes.indexOf("[EndFloor]\r\n", at)) >= 0;)
            pieceEnds.push_back(at += 12);
        for (int tenth = 1; !atFloorEnds && tenth < 10; ++tenth)
            pieceEnds.push_back(bytes.size() * tenth / 10);
        if (pieceEnds.empty() || pieceEnds.back() != bytes.size())
            pieceEnds.push_back(bytes.size());
        ASSERT_GE(pieceEnds.size(), 2u);
        const int pieces = int(pieceEnds.size());
        // The quiet time after the opening, or after the question last declined.
        const uint32_t since = doc->FileWatcher.GetStartTick();
        ASSERT_TRUE(QTest::qWaitFor([&] { return GetAppHelper().GetTickCount() - since >= 5100; }, 20000));
        int written = 0;
        std::optional<int> askedAfter;
        std::deque<CVxDialogAnswers::Answer> expected;
        if (answer) {
            expected.push_back([&, button = *answer, cut = cutWhileAsked](QDialog& dialog) {
                askedAfter = written;
                if (cut)
                    WriteFileBytes(projectPath, bytes.left(bytes.size() / 2));
                AnswerMessage("modified on disk", button)(dialog);
            });
        }
        if (cutWhileAsked)
            expected.push_back(AnswerMessage("The file ends before its last part", Box::Ok));
        std::optional<CVxDialogAnswers> answers(std::in_place, expected);

        QFile file(projectPath.ToQString());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (; written < pieces; ++written) {
            if (written > 0)
                QTest::qWait(pauseMs);
            const qsizetype from = written > 0 ? pieceEnds[written - 1] : 0;
            ASSERT_TRUE(file.write(bytes.mid(from, pieceEnds[written] - from)) > 0);
            ASSERT_TRUE(file.flush());
        }
        file.close();
        if (answer) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return askedAfter.has_value(); }, 20000));
            EXPECT_EQ(*askedAfter, pieces);
        } else {
            QTest::qWait(1500);
        }
        answers.reset();
        const bool reloaded = answer == Box::Yes && !cutWhileAsked;
        EXPECT_EQ(doc->Project.GetFloorCount(), reloaded ? 2 : 1);
        if (cutWhileAsked) {
            // What lies on the disk now is not what was read here, and is not replaced unasked.
            const QByteArray cut = ReadFileBytes(projectPath);
            AddBox();
            const CVxDialogAnswers again({AnswerMessage("changed on disk since it was opened or saved here", Box::No)});
            EXPECT_FALSE(window->Save());
            EXPECT_EQ(ReadFileBytes(projectPath), cut);
        }
    }
    // What was read is what the file holds.
    AddBox();
    EXPECT_TRUE(window->Save());
}

TEST_F(ProjectFiles, WhatAnotherProgramOrInstanceWroteIsNeverReplacedUnasked)
{
    StartWith(MakeTwoRoomFlat());
    const QByteArray theirs = "[Project]\r\nFileVersion=956\r\n";
    const auto otherProgramWrites = [&] { WriteFileBytes(projectPath, theirs); };
    CVxProject other = MakeFurnishedHouse();
    const auto otherInstanceSaves = [&] { ASSERT_TRUE(other.SaveToFile(projectPath)); };
    const auto onlyItsTimeChanges = [&] {
        const timespec times[] = {{0, UTIME_OMIT}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(projectPath.ToQString()).constData(), times, 0), 0);
    };
    const auto itsBytesAreWrittenAgain = [&] { WriteFileBytes(projectPath, ReadFileBytes(projectPath)); };
    const auto oneByteChanges = [&] {
        QByteArray bytes = ReadFileBytes(projectPath);
        bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
        WriteFileBytes(projectPath, bytes);
        onlyItsTimeChanges();
    };
    // As a copy that keeps the time of its source does.
    const auto oneByteChangesButNotItsTime = [&] {
        struct stat status = {};
        ASSERT_EQ(stat(QFile::encodeName(projectPath.ToQString()).constData(), &status), 0);
        QByteArray bytes = ReadFileBytes(projectPath);
        bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
        WriteFileBytes(projectPath, bytes);
        const timespec times[] = {{0, UTIME_OMIT}, status.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(projectPath.ToQString()).constData(), times, 0), 0);
    };
    const auto itIsDeleted = [&] { ASSERT_TRUE(QFile::remove(projectPath.ToQString())); };
    using When = EChangeTime;
    const struct {
        const char* what;
        std::function<void()> change;
        std::optional<Box::StandardButton> answer; ///< None: no question.
        When when = When::AfterTheSave;
        bool touchedLater = false; ///< As a backup or sync tool does, once the program has the file.
    } cases[] = {
        {"nothing changes", [] {}, std::nullopt},
        {"another program writes", otherProgramWrites, Box::No},
        {"another program writes, and the user agrees", otherProgramWrites, Box::Yes},
        {"another program writes as the file lands", otherProgramWrites, Box::No, When::AsItLands},
        {"another program writes as the file is read", otherProgramWrites, Box::No, When::AsItIsRead},
        {"another instance saves", otherInstanceSaves, Box::No},
        {"another instance saves as the file lands", otherInstanceSaves, Box::No, When::AsItLands},
        {"only the time changes", onlyItsTimeChanges, std::nullopt},
        {"only the time changes as the file lands", onlyItsTimeChanges, std::nullopt, When::AsItLands},
        {"only the time changes as the file is read", onlyItsTimeChanges, std::nullopt, When::AsItIsRead},
        {"the same bytes are written again", itsBytesAreWrittenAgain, std::nullopt},
        {"the same bytes are written again as the file is read", itsBytesAreWrittenAgain, std::nullopt,
         When::AsItIsRead},
        {"one byte changes, and its time", oneByteChanges, Box::No},
        {"one byte changes, and its time, as the file lands", oneByteChanges, Box::No, When::AsItLands},
        {"it is deleted", itIsDeleted, std::nullopt},
        {"only the time changes as it is opened", onlyItsTimeChanges, std::nullopt, When::AsTheOpeningEnds},
        {"the same bytes are written again as it is opened", itsBytesAreWrittenAgain, std::nullopt,
         When::AsTheOpeningEnds},
        {"another program writes as it is opened", otherProgramWrites, Box::No, When::AsTheOpeningEnds},
        {"another instance saves as it is opened", otherInstanceSaves, Box::No, When::AsTheOpeningEnds},
        {"one byte changes, and its time, as it is opened", oneByteChanges, Box::No, When::AsTheOpeningEnds},
        {"one byte changes but not its time as it is opened, and it is touched later", oneByteChangesButNotItsTime,
         Box::No, When::AsTheOpeningEnds, true},
    };
    bool declined = false;
    for (const auto& [what, change, answer, when, touchedLater] : cases) {
        SCOPED_TRACE(what);
        AddBox();
        {
            // Right before, within the quiet time of the file watcher. What was declined last is asked again.
            std::deque<CVxDialogAnswers::Answer> again;
            if (declined)
                again.push_back(AnswerMessage("changed on disk since", Box::Yes));
            const CVxDialogAnswers answers(again);
            const bool reopens = when == When::AsTheOpeningEnds;
            std::optional<CVxWatchfulProgram> otherProgram;
            if (!reopens)
                otherProgram.emplace(projectPath, when, change);
            ASSERT_TRUE(window->Save());
            if (reopens) {
                otherProgram.emplace(projectPath, when, change);
                ASSERT_TRUE(window->OpenProjectFile(projectPath));
            }
            otherProgram->Finish();
        }
        if (touchedLater)
            onlyItsTimeChanges();
        const QByteArray changed = ReadFileBytes(projectPath);
        AddBox();
        std::deque<CVxDialogAnswers::Answer> expected;
        if (answer)
            expected.push_back(AnswerMessage("changed on disk since it was opened or saved here", *answer));
        const CVxDialogAnswers answers(expected);
        const bool replaces = !answer || *answer == Box::Yes;
        declined = !replaces;
        EXPECT_EQ(window->Save(), replaces);
        EXPECT_EQ(doc->Project.IsModified(), !replaces);
        if (replaces) {
            CVxProject saved;
            ASSERT_TRUE(saved.LoadFromFile(projectPath));
            EXPECT_EQ(saved.GetCurrentFloor().Parts.GetUsedCount(), doc->GetFloor().Parts.GetUsedCount());
        } else {
            EXPECT_EQ(ReadFileBytes(projectPath), changed) << "nothing is written";
        }
    }
}

TEST_F(ProjectFiles, TheInstallerPrefersTheRecentProject)
{
    StartWith(MakeTwoRoomFlat());
    Quit();
    const CVxString other = folder.Write("other.vnp", ReadFileBytes(projectPath));
    Start({"-installer", other.ToQString()});
    EXPECT_EQ(doc->FilePath, projectPath);
    Quit();
    Start({"", QDir::current().relativeFilePath(other.ToQString()), projectPath.ToQString()});
    EXPECT_EQ(doc->FilePath, other);
}

} // namespace
