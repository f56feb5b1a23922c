#include "foundation/ini/FileCeilings.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/Folders.h"
#include "foundation/text/LanguageFile.h"
#include "library/LibraryFile.h"
#include "library/UserLibrary.h"
#include "support/HostileFiles.h"
#include "support/MainWindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QWindow>

// Every file that the start refuses, by itself or from the command line, is told once the main window stands: over
// it, modal to it, one message after the other, each naming the file and why, with the bound where a bound refused it.

namespace {

using Box = QMessageBox;

constexpr qint64 kThreeGigabytes = qint64(3) << 30;

/// How often each start is played; VINTORA_START_REPEATS asks for a longer run than CI's, on a loaded machine say.
int GetRepeats()
{
    bool given = false;
    const int repeats = qEnvironmentVariableIntValue("VINTORA_START_REPEATS", &given);
    return given && repeats > 0 ? repeats : 2;
}

/// A [File] section of a container whose entry declares `declared` bytes unpacked.
QByteArray ContainerEntry(const QByteArray& name, qint64 declared, const QByteArray& bytes)
{
    const QByteArray packed = qCompress(bytes).mid(4);
    return "[File]\r\nName=" + name + "\r\nUncpSize=" + QByteArray::number(declared) +
           "\r\nDataSize=" + QByteArray::number(packed.size()) + "\r\n" + packed + "\r\n\r\n";
}

QByteArray Lines(int count, const std::function<QByteArray(int)>& line)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += line(i);
    return lines;
}

/// The program's data as it lies beside the tests, with a language folder of its own that a test may add to.
class CVxProgramFolder {
public:
    CVxProgramFolder()
    {
        const QDir data(QApplication::applicationDirPath());
        for (const QFileInfo& entry : data.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry.fileName() != "Language") {
                EXPECT_TRUE(QFile::link(entry.absoluteFilePath(), m_folder.Path(entry.fileName()).ToQString()));
            }
        }
        EXPECT_TRUE(QDir().mkpath(GetLanguageFolder().ToQString()));
        for (const QFileInfo& file : QDir(data.filePath("Language")).entryInfoList(QDir::Files))
            EXPECT_TRUE(QFile::link(file.absoluteFilePath(), GetLanguageFolder().ToQString() + file.fileName()));
    }

    [[nodiscard]] QString GetPath() const { return m_folder.Path().ToQString(); }
    [[nodiscard]] CVxString GetLanguageFolder() const { return m_folder.Path("Language/"); }

private:
    const CVxTestFolder m_folder;
};

} // namespace

class StartUpMessages : public CVxMainWindowTest {
protected:
    /// Expects a message over the main window that stands, naming `path` and giving `reason`, and closes it.
    CVxDialogAnswers::Answer ExpectToldOverWindow(const CVxString& path, const CVxString& reason)
    {
        return [this, path, reason](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_TRUE(box && box->button(Box::Ok));
            EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(path.ToQString().toStdString()));
            EXPECT_THAT(box->text().toStdString(), testing::HasSubstr(reason.ToQString().toStdString()));
            ASSERT_TRUE(window) << "told before the main window stood";
            EXPECT_EQ(box->parentWidget(), window.get());
            EXPECT_TRUE(box->isModal());
            ASSERT_TRUE(window->windowHandle());
            EXPECT_TRUE(window->isVisible() && window->windowHandle()->isExposed());
            EXPECT_TRUE(window->frameGeometry().contains(box->frameGeometry().center()));
            SaveScreenshot(*box, QString("start message %1").arg(++m_told));
            box->button(Box::Ok)->click();
        };
    }

private:
    int m_told = 0;
};

TEST_F(StartUpMessages, EveryRefusedFileIsToldOverTheStandingWindowWithItsReason)
{
    const CVxProgramFolder program;
    const CVxUnpackLimits limits;
    const CVxString userLibrary = CVxUserLibrary::GetUserLibPath();
    const CVxString userTextures = GetUserTextureLibPath() + "UserTextures.vntl";
    const CVxString additional = GetCommonAppDataPath() + "Catalogue.vnl";
    const CVxString language = program.GetLanguageFolder() + "Huge.lng";
    const CVxString optionsFile = GetRoamingAppDataPath() + "config.ini";
    const CVxString setAside = GetRoamingAppDataPath() + "config (set aside).ini";
    const CVxString project = GetUserDocsPath() + "refused.vnp";

    const QByteArray libraryHead = "[LibSetup]\r\nFileVersion=956\r\nLibName=Catalogue\r\n";
    const QByteArray categories = libraryHead + Lines(CVxLibraryFile::kCategoryCeiling + 1, [](int i) {
                                      return "[Part" + QByteArray::number(i) +
                                             "]\r\nType=Rectangle\r\nLibrary=Category " + QByteArray::number(i) +
                                             "\r\nCaption=Box\r\nWidth=100\r\nHeight=60\r\nZHeight=75\r\n";
                                  });
    const QByteArray namingPicture = libraryHead + "[Part0]\r\nType=Rectangle\r\nCaption=Box\r\nWidth=100\r\n"
                                                   "Height=60\r\nAppearFill=big.jpg\r\n";
    const QByteArray bigEntry = "[LibSetup]\r\nFileVersion=956\r\nCompression=zlib\r\n\r\n" +
                                ContainerEntry("big.jpg", limits.FileCeiling + 1, "jpeg") +
                                ContainerEntry("library.vnl", namingPicture.size(), namingPicture);
    const QByteArray projectText =
        "[Room]\r\nFileVersion=956\r\nWidth=1000\r\nHeight=1000\r\n[Floor]\r\n[EndFloor]\r\n";
    const QByteArray hugeText = "[Room]\r\nFileVersion=956\r\nCompression=zlib\r\n\r\n" +
                                ContainerEntry("project.vnp", limits.TextCeiling + 1, projectText);

    const CVxString tooManyCategories =
        CVxString::Formatted("more than %d pages and categories", CVxLibraryFile::kCategoryCeiling);
    const CVxString entryBeyondCeiling = "would unpack to more than " + FormatSizeBound(limits.FileCeiling);
    const CVxString textBeyondCeiling = "Its text would unpack to more than " + FormatSizeBound(limits.TextCeiling);
    const auto chooseLanguage = [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Language");
        dialog.accept();
    };

    struct File {
        CVxString Path;
        QByteArray Bytes;
        qint64 SparseSize = 0; ///< Written as a file of that size without a line break, in place of the bytes.
    };
    struct Message {
        CVxString Path;
        CVxString Reason;
    };
    const struct {
        const char* What;
        std::vector<File> Files;
        QStringList Arguments;
        std::vector<Message> Messages;
        bool FirstRun; ///< The refused options leave no language chosen.
    } cases[] = {
        {"options",
         {{optionsFile, {}, kThreeGigabytes}},
         {},
         {{setAside, DescribeFileCeiling(CVxOptions::kFileCeiling)}},
         true},
        {"language file",
         {{language, {}, kThreeGigabytes}},
         {},
         {{language, DescribeFileCeiling(CVxLocFileInfo::kFileCeiling)}},
         false},
        {"user library",
         {{userLibrary, {}, kThreeGigabytes}},
         {},
         {{userLibrary, DescribeFileCeiling(kObjectLibraryCeiling)}},
         false},
        {"user texture library",
         {{userTextures, {}, kThreeGigabytes}},
         {},
         {{userTextures, DescribeFileCeiling(kTextureLibraryCeiling)}},
         false},
        {"additional library of three gigabytes",
         {{additional, {}, kThreeGigabytes}},
         {},
         {{additional, DescribeFileCeiling(kObjectLibraryCeiling)}},
         false},
        {"additional library of too many categories",
         {{additional, categories}},
         {},
         {{additional, tooManyCategories}},
         false},
        {"additional library naming a file beyond its ceiling",
         {{additional, bigEntry}},
         {},
         {{additional, entryBeyondCeiling}},
         false},
        {"user library and user texture library, one after the other",
         {{userLibrary, {}, kThreeGigabytes}, {userTextures, {}, kThreeGigabytes}},
         {},
         {{userLibrary, DescribeFileCeiling(kObjectLibraryCeiling)},
          {userTextures, DescribeFileCeiling(kTextureLibraryCeiling)}},
         false},
        {"container on the command line whose text is beyond its ceiling",
         {{project, hugeText}},
         {project.ToQString()},
         {{project, textBeyondCeiling}},
         false},
        {"plain project of three gigabytes on the command line",
         {{project, {}, kThreeGigabytes}},
         {project.ToQString()},
         {{project, DescribeFileCeiling(limits.TextCeiling)}},
         false},
    };
    const int repeats = GetRepeats();
    for (const auto& start : cases) {
        for (int repeat = 0; repeat < repeats; ++repeat) {
            SCOPED_TRACE(testing::Message() << start.What << ", start " << repeat + 1);
            for (const File& file : start.Files) {
                if (file.SparseSize > 0)
                    WriteSparseFile(file.Path, file.SparseSize);
                else
                    WriteFileBytes(file.Path, file.Bytes);
            }
            std::deque<CVxDialogAnswers::Answer> answers;
            for (const Message& message : start.Messages)
                answers.push_back(ExpectToldOverWindow(message.Path, message.Reason));
            if (start.FirstRun)
                answers.push_back(chooseLanguage);
            {
                const CVxDialogAnswers answering(std::move(answers));
                Start(start.Arguments, program.GetPath());
                ASSERT_TRUE(window->isVisible());
                Quit();
            }
            for (const CVxString& path : {start.Files.front().Path, start.Files.back().Path, setAside})
                QFile::remove(path.ToQString());
            options = {};
            options.Language = 1033;
            options.Country = "US";
        }
    }
}
