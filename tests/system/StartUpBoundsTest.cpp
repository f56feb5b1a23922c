#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "library/UserLibrary.h"
#include "support/HostileFiles.h"
#include "support/MainWindowTest.h"

#include <QDir>

#include <ctime>

// However large, and however many things it holds, no file that the program reads by itself at start keeps it from
// starting, stalls it or fills the memory: each is opened or refused with a message, and none of the user's is lost.

namespace {

using Box = QMessageBox;

constexpr qint64 kThreeGigabytes = qint64(3) << 30;
/// What a start may take, and hold, with a file of any size. The time is the processor's, which other work on the
/// machine hardly changes.
constexpr qint64 kMostMilliseconds = 5000;
constexpr qint64 kMostMebibytes = 1536;

/// The processor time of the whole process so far.
qint64 GetProcessorMilliseconds()
{
    return qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

CVxString OptionsFile()
{
    return GetRoamingAppDataPath() + "config.ini";
}

QByteArray Lines(int count, const std::function<QByteArray(int)>& line)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += line(i);
    return lines;
}

} // namespace

class StartUpBounds : public CVxMainWindowTest {
protected:
    /// Starts the program within the processor time and memory that a start may take.
    void StartWithinBounds()
    {
        ResetPeakMemory();
        const qint64 start = GetProcessorMilliseconds();
        Start();
        EXPECT_LT(GetProcessorMilliseconds() - start, kMostMilliseconds);
        EXPECT_LT(GetPeakMemory(), kMostMebibytes);
    }
};

TEST_F(StartUpBounds, AFileOfAnySizeIsOpenedOrSetAsideAndTheProgramStarts)
{
    const auto refused = AnswerMessage("cannot be read and is left out", Box::Ok);
    const auto cannotOpen = AnswerMessage("more than any real file of its kind", Box::Ok);
    const auto chooseLanguage = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Language");
        dialog.accept();
    };
    const struct {
        const char* What;
        CVxString Path;
        std::vector<CVxDialogAnswers::Answer> Answers;
    } files[] = {
        {"options", OptionsFile(), {AnswerMessage("starts with its default options", Box::Ok), chooseLanguage}},
        {"user library", CVxUserLibrary::GetUserLibPath(), {refused}},
        {"user texture library", GetUserTextureLibPath() + "UserTextures.vntl", {refused}},
        {"additional library", GetCommonAppDataPath() + "Catalogue.vnl", {refused}},
        {"additional texture library", GetCommonAppDataPath() + "Catalogue.vntl", {refused}},
        {"autosave", GetAutoSaveFileName(), {AnswerMessage("Automatically saved project", Box::Yes), cannotOpen}},
        {"last project", GetUserDocsPath() + "last.vnp", {cannotOpen}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.What);
        WriteSparseFile(file.Path, kThreeGigabytes);
        options.Recent[0] = GetUserDocsPath() + "last.vnp";
        {
            const CVxDialogAnswers answers(
                std::deque<CVxDialogAnswers::Answer>(file.Answers.begin(), file.Answers.end()));
            StartWithinBounds();
            ASSERT_TRUE(window->isVisible());
            AddBox();
            window->AutoSaveProject();
            Quit();
        }
        if (file.Path == OptionsFile()) {
            const CVxString aside = GetRoamingAppDataPath() + "config (set aside).ini";
            EXPECT_EQ(QFileInfo(aside.ToQString()).size(), kThreeGigabytes);
            QFile::remove(aside.ToQString());
        } else if (file.Path != GetAutoSaveFileName()) {
            EXPECT_EQ(QFileInfo(file.Path.ToQString()).size(), kThreeGigabytes);
        }
        QFile::remove(file.Path.ToQString());
        options = {};
        options.Language = 1033;
        options.Country = "US";
    }
}

TEST_F(StartUpBounds, LargeCountsOpenOrAreRefusedInLinearTime)
{
    const CVxString libraryPath = GetCommonAppDataPath() + "Catalogue.vnl";
    const QByteArray libraryHead = "[LibSetup]\r\nFileVersion=956\r\nLibName=Catalogue\r\n";
    const auto part = [](int i, const QByteArray& category) {
        return "[Part" + QByteArray::number(i) + "]\r\nType=Rectangle\r\nLibrary=" + category + "\r\nCaption=Box " +
               QByteArray::number(i) + "\r\nWidth=100\r\nHeight=60\r\nZHeight=75\r\n";
    };
    const QByteArray picture = "||0|1|0|0|-1|120|0|0|0|0|0|0xFFFFFF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|1|0|0|";
    const auto pictures = [&](int count, const QByteArray& prefix) {
        return Lines(count, [&](int i) {
            return "[Part" + QByteArray::number(i) + "]\r\nType=Rectangle\r\nX=" + QByteArray::number(i % 1000) +
                   "\r\nY=" + QByteArray::number(i / 1000) + "\r\nWidth=10\r\nHeight=10\r\nAppearFill=" + prefix +
                   QByteArray::number(i) + ".jpg" + picture + "\r\n";
        });
    };
    const QByteArray projectHead = "[Room]\r\nFileVersion=956\r\nWidth=1000\r\nHeight=1000\r\n[Floor]\r\n";
    const QByteArray namingPictures = projectHead + pictures(100000, "pic") + "[EndFloor]\r\n";
    const QByteArray entriesText = projectHead + pictures(100000, "e") + "[EndFloor]\r\n";
    const QByteArray packedText = qCompress(entriesText).mid(4);
    const QByteArray manyEntries =
        "[Room]\r\nFileVersion=956\r\nCompression=zlib\r\n\r\n" +
        Lines(100000,
              [](int i) { return "[File]\r\nName=e" + QByteArray::number(i) + ".jpg\r\nDataSize=1\r\nj\r\n\r\n"; }) +
        "[File]\r\nName=project.vnp\r\nUncpSize=" + QByteArray::number(entriesText.size()) +
        "\r\nDataSize=" + QByteArray::number(packedText.size()) + "\r\n" + packedText + "\r\n\r\n";

    const CVxString lastProject = GetUserDocsPath() + "last.vnp";
    const struct {
        const char* What;
        CVxString Path;
        QByteArray Bytes;
        std::vector<CVxDialogAnswers::Answer> Answers;
    } cases[] = {
        {"100,000 objects, each in a category of its own",
         libraryPath,
         libraryHead + Lines(100000, [&](int i) { return part(i, "Category " + QByteArray::number(i)); }),
         {AnswerMessage("more than 1000 pages and categories", Box::Ok)}},
        {"100,000 objects in one category",
         libraryPath,
         libraryHead + Lines(100000, [&](int i) { return part(i, "Boxes"); }),
         {}},
        {"a texture library of a million items",
         GetUserTextureLibPath() + "UserTextures.vntl",
         "[LibSetup]\r\nFileVersion=956\r\n[Page]\r\nName=Many\r\n" +
             Lines(1000000, [](int i) { return "[Item]\r\nName=T" + QByteArray::number(i) + "\r\nTexture=t.jpg\r\n"; }),
         {AnswerMessage("cannot be read and is left out", Box::Ok)}},
    };
    for (const auto& file : cases) {
        SCOPED_TRACE(file.What);
        WriteFileBytes(file.Path, file.Bytes);
        options.Recent[0] = lastProject;
        {
            const CVxDialogAnswers answers(
                std::deque<CVxDialogAnswers::Answer>(file.Answers.begin(), file.Answers.end()));
            StartWithinBounds();
            ASSERT_TRUE(window->isVisible());
            Quit();
        }
        QFile::remove(file.Path.ToQString());
    }

    // A project shows the progress of its opening, which the window's tests cannot answer: these open without it.
    const std::pair<const char*, QByteArray> projects[] = {
        {"a project naming 100,000 pictures", namingPictures},
        {"a container of 100,000 small entries", manyEntries},
    };
    for (const auto& [what, bytes] : projects) {
        SCOPED_TRACE(what);
        WriteFileBytes(lastProject, bytes);
        ResetPeakMemory();
        const qint64 start = GetProcessorMilliseconds();
        CVxProject project;
        const bool opened = project.LoadFromFile(lastProject);
        EXPECT_LT(GetProcessorMilliseconds() - start, kMostMilliseconds);
        EXPECT_LT(GetPeakMemory(), kMostMebibytes);
        EXPECT_EQ(opened, project.GetLoadFailure() != EVxReadFailure::TooManyEntries);
        project.ClearWorkFolder();
    }
}
