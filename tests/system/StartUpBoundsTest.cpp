#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/FileCeilings.h"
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

/// `head`, then numbered sections until one more would not fit, then `tail`. A key that nobody reads in the last
/// section makes the text exactly `size` bytes long.
QByteArray FillTo(qint64 size, QByteArray head, const std::function<QByteArray(int)>& section,
                  const QByteArray& tail = {})
{
    const QByteArray filler = "Note=\r\n" + tail;
    for (int i = 0;; ++i) {
        const QByteArray next = section(i);
        if (head.size() + next.size() + filler.size() > size)
            break;
        head += next;
    }
    return head + "Note=" + QByteArray(int(size - head.size() - filler.size()), 'x') + "\r\n" + tail;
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

    /// Starts within the bounds of a start with the file in place, answering the messages it brings, and removes it.
    void StartWithFile(const CVxString& path, const QByteArray& bytes,
                       const std::vector<CVxDialogAnswers::Answer>& expected)
    {
        WriteFileBytes(path, bytes);
        {
            const CVxDialogAnswers answers(std::deque<CVxDialogAnswers::Answer>(expected.begin(), expected.end()));
            StartWithinBounds();
            EXPECT_TRUE(window->isVisible());
            Quit();
        }
        QFile::remove(path.ToQString());
    }

    /// Opens the project within the processor time and memory that a start may take; whether it opened.
    static bool OpenWithinBounds(const CVxString& path, EVxReadFailure& failure)
    {
        ResetPeakMemory();
        const qint64 start = GetProcessorMilliseconds();
        CVxProject project;
        const bool opened = project.LoadFromFile(path);
        EXPECT_LT(GetProcessorMilliseconds() - start, kMostMilliseconds);
        EXPECT_LT(GetPeakMemory(), kMostMebibytes);
        failure = project.GetLoadFailure();
        project.ClearWorkFolder();
        return opened;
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
        options.Recent[0] = lastProject;
        StartWithFile(file.Path, file.Bytes, file.Answers);
    }

    // A project shows the progress of its opening, which the window's tests cannot answer: these open without it.
    const std::pair<const char*, QByteArray> projects[] = {
        {"a project naming 100,000 pictures", namingPictures},
        {"a container of 100,000 small entries", manyEntries},
    };
    for (const auto& [what, bytes] : projects) {
        SCOPED_TRACE(what);
        WriteFileBytes(lastProject, bytes);
        EVxReadFailure failure = EVxReadFailure::None;
        const bool opened = OpenWithinBounds(lastProject, failure);
        EXPECT_EQ(opened, failure != EVxReadFailure::TooManyEntries);
    }
}

TEST_F(StartUpBounds, AFileJustWithinItsBoundOpensWithinTheTimeAndMemoryOfAStartAndOneBeyondIsRefused)
{
    // Furniture as a real project holds it, some hundred bytes an object.
    const auto furniture = [](int i) {
        return "[Part" + QByteArray::number(i) +
               "]\r\nType=LibraryObject\r\nCaption=Bedside cabinet\r\nLibrary=Bedroom\r\n"
               "Width=45\r\nHeight=38\r\nZHeight=52\r\nPosX=" +
               QByteArray::number(i % 2000 * 10) + "\r\nPosY=" + QByteArray::number(i / 2000 * 10) +
               "\r\nRotation=0\r\nPosZ=0\r\nAppearFill=||0|0|0|0|-1|0|0|0|0|0|0|"
               "0x71A7CF|0xFFFFFF|0xFFFFFF|0x000000|0xEFDEDEDE|0|0|0|\r\n\r\n";
    };
    const qint64 textBound = CVxUnpackLimits().TextCeiling;
    const auto projectText = [&](qint64 size) {
        return FillTo(size, "[Room]\r\nFileVersion=956\r\nWidth=20000\r\nHeight=20000\r\n\r\n[Floor]\r\n", furniture,
                      "[EndFloor]\r\n");
    };
    const auto container = [](const QByteArray& text) {
        const QByteArray packed = qCompress(text).mid(4);
        return "[Room]\r\nFileVersion=956\r\nCompression=zlib\r\n\r\n[File]\r\nName=project.vnp\r\nUncpSize=" +
               QByteArray::number(text.size()) + "\r\nDataSize=" + QByteArray::number(packed.size()) + "\r\n" + packed +
               "\r\n\r\n";
    };
    const std::pair<const char*, QByteArray> projects[] = {
        {"a project text just within", projectText(textBound)},
        {"a project text just beyond", projectText(textBound + 1)},
        {"a container whose text is just within", container(projectText(textBound))},
        {"a container whose text is just beyond", container(projectText(textBound + 1))},
    };
    const CVxString projectPath = GetUserDocsPath() + "large.vnp";
    for (const auto& [what, bytes] : projects) {
        SCOPED_TRACE(what);
        WriteFileBytes(projectPath, bytes);
        EVxReadFailure failure = EVxReadFailure::None;
        EXPECT_EQ(OpenWithinBounds(projectPath, failure), QByteArray(what).endsWith("within"));
    }
    QFile::remove(projectPath.ToQString());

    const auto library = [&](qint64 size) {
        return FillTo(size, "[LibSetup]\r\nFileVersion=956\r\nLibName=Mine\r\n\r\n", furniture);
    };
    const auto textures = [](qint64 size) {
        return FillTo(size, "[LibSetup]\r\nFileVersion=956\r\n\r\n[Page]\r\nName=Mine\r\n\r\n", [](int i) {
            return "[Item]\r\nName=Texture " + QByteArray::number(i) + "\r\nTexture=t" + QByteArray::number(i % 100) +
                   ".jpg\r\nFlags=1\r\nWidth=120\r\n\r\n";
        });
    };
    const CVxString texturePath = GetUserTextureLibPath() + "UserTextures.vntl";
    const auto refused = AnswerMessage("cannot be read and is left out", Box::Ok);
    const struct {
        const char* What;
        CVxString Path;
        QByteArray Bytes;
        std::vector<CVxDialogAnswers::Answer> Answers;
    } files[] = {
        {"a user library just within", CVxUserLibrary::GetUserLibPath(), library(kObjectLibraryTextCeiling), {}},
        {"a user library just beyond",
         CVxUserLibrary::GetUserLibPath(),
         library(kObjectLibraryTextCeiling + 1),
         {refused}},
        {"a texture library just within", texturePath, textures(kTextureLibraryCeiling), {}},
        {"a texture library just beyond", texturePath, textures(kTextureLibraryCeiling + 1), {refused}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.What);
        StartWithFile(file.Path, file.Bytes, file.Answers);
    }
}
