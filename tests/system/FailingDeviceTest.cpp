#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "library/UserLibrary.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"

#include <QProcess>
#include <QStorageInfo>

#include <cerrno>

// The home folder becomes a small device of its own in a child process: it fills up, or turns read-only, while a
// project, the options, the user library and the autosave copy lie on it.

namespace {

CVxString OptionsFile()
{
    return GetRoamingAppDataPath() + "config.ini";
}

constexpr char kDeviceVariable[] = "VINTORA_DEVICE";
constexpr char kFull[] = "full";
constexpr char kReadOnly[] = "read-only";

/// The device of its own that RunOnOwnDevice mounts, and never more.
constexpr qint64 kLargestOwnDevice = 16 * 1024 * 1024;

/// Writes a filler file until the device refuses more.
void FillDevice()
{
    QFile filler(QDir::home().filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
}

using FailingDevice = CVxMainWindowTest;

/// Runs in a mount namespace of its own, with the home folder on a fresh memory file system.
TEST_F(FailingDevice, DISABLED_KeepsTheFilesAndTheModifiedProject)
{
    // Run by hand without its parent, the test would fill the device that holds the temporary folders.
    ASSERT_LE(QStorageInfo(QDir::homePath()).bytesTotal(), kLargestOwnDevice) << "Not on a device of its own";
    const CVxString housePath = GetUserDocsPath() + "house.vnp";
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(housePath));
    ASSERT_TRUE(options.Save());
    CVxUserLibrary library;
    library.ReloadUserLib();
    library.AddUserObject(MakePart(EVxPartType::Rectangle, {0, 0, 50, 50}, "Crate"), 0);
    library.AddUserObject(MakePart(EVxPartType::Rectangle, {0, 0, 60, 60}, "Chest"), 0);
    ASSERT_TRUE(library.SaveUserLib());

    Start({housePath.ToQString()});
    AddBox();
    window->AutoSaveProject();
    const CVxString files[] = {housePath, OptionsFile(), CVxUserLibrary::GetUserLibPath(), GetAutoSaveFileName()};
    std::vector<QByteArray> before;
    for (const CVxString& path : files) {
        before.push_back(ReadFileBytes(path));
        ASSERT_FALSE(before.back().isEmpty()) << path;
    }

    const bool full = qEnvironmentVariable(kDeviceVariable) == kFull;
    if (full)
        FillDevice();
    else
        // A mount of its own, since the files that are open for writing keep the first one from turning read-only.
        ASSERT_EQ(
            QProcess::execute("sh", {"-c", R"(mount --bind "$HOME" "$HOME" && mount -o remount,bind,ro "$HOME")"}), 0);

    {
        // The message gives the system's reason.
        const QString reason = qt_error_string(full ? ENOSPC : EROFS);
        const CVxDialogAnswers answers({AnswerMessage(housePath.ToQString() + "\n" + reason, QMessageBox::Ok),
                                        AnswerMessage("Are you sure", QMessageBox::Yes),
                                        AnswerMessage("The library could not be saved", QMessageBox::Ok)});
        ActionOf(EVxCommand::Save).trigger();
        AddBox({100, 100, 150, 150});
        window->AutoSaveProject();
        doc->RemoveLibraryObject(doc->Library.FindObjectByCaption("Crate"));
        options.MainWndLeft += 10;
        EXPECT_FALSE(options.Save());
    }
    EXPECT_TRUE(doc->Project.IsModified());
    EXPECT_TRUE(window->windowTitle().endsWith("*]")) << window->windowTitle().toStdString();
    EXPECT_EQ(doc->FilePath, housePath);
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_EQ(ReadFileBytes(files[i]), before[i]) << files[i];

    const CVxDialogAnswers answers({AnswerMessage("Do you want to save it?", QMessageBox::No)});
    window->close();
}

void RunOnOwnDevice(const char* kind)
{
    if (QProcess::execute("unshare", {"-Urm", "true"}) != 0)
        GTEST_SKIP() << "This system allows no mount namespaces without special rights.";
    CVxChildProcess child(
        "FailingDevice.DISABLED_KeepsTheFilesAndTheModifiedProject", {QString(kDeviceVariable) + '=' + kind},
        {"unshare", "-Urm", "sh", "-c", R"(mount -t tmpfs -o size=4m vintora "$HOME" && exec "$@")", "sh"});
    EXPECT_TRUE(child.WaitForSuccess(120000));
}

TEST(OwnDevice, AFullDeviceGivesAClearErrorAndLosesNothing)
{
    RunOnOwnDevice(kFull);
}

TEST(OwnDevice, AReadOnlyFolderGivesAClearErrorAndLosesNothing)
{
    RunOnOwnDevice(kReadOnly);
}

} // namespace
