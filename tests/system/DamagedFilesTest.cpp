#include "foundation/system/Folders.h"
#include "library/UserLibrary.h"
#include "support/MainWindowTest.h"

#include <random>

// Whatever is left of the files that the program reads by itself at start-up, it starts, and it overwrites none of
// those that hold the user's work.

namespace {

CVxString OptionsFile()
{
    return GetRoamingAppDataPath() + "config.ini";
}

using Box = QMessageBox;
using DamagedFiles = CVxMainWindowTest;

enum class EDamage { FirstHalf, Noise, NoiseAfterTheStart };

QByteArray Damage(const QByteArray& whole, EDamage damage)
{
    std::mt19937 random(int(damage) + 7);
    QByteArray bytes = whole;
    const int from = damage == EDamage::Noise ? 0 : int(bytes.size() / 2);
    if (damage == EDamage::FirstHalf)
        return bytes.left(from);
    for (int i = from; i < bytes.size(); ++i)
        bytes[i] = char(random());
    return bytes;
}

QByteArray MakeLibraryBytes()
{
    CVxUserLibrary library;
    library.ReloadUserLib();
    for (int i = 0; i < 20; ++i)
        library.AddUserObject(MakePart(EVxPartType::Rectangle, CVxRect(0, 0, 10 + i, 10), "Crate"), 0);
    EXPECT_TRUE(library.SaveUserLib());
    return ReadFileBytes(CVxUserLibrary::GetUserLibPath());
}

QByteArray MakeOptionsBytes(const CVxString& lastProject)
{
    CVxOptions options;
    options.Language = 1033;
    options.Country = "US";
    options.Recent = {lastProject, "/home/somebody/b.vnp"};
    EXPECT_TRUE(options.Save());
    return ReadFileBytes(OptionsFile());
}

TEST_F(DamagedFiles, NeverKeepTheProgramFromStarting)
{
    const CVxString lastProject = GetUserDocsPath() + "last.vnp";
    const QByteArray house = GetProjectText(MakeFurnishedHouse());
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(lastProject));
    const QByteArray packedHouse = ReadFileBytes(lastProject);
    const QByteArray library = MakeLibraryBytes();
    const QByteArray optionsFile = MakeOptionsBytes(lastProject);

    const auto failed = AnswerMessage("", Box::Ok);
    const auto recover = AnswerMessage("Automatically saved project was found", Box::Yes);
    const CVxString autoSave = GetLocalAppDataPath() + "VNSave0.vnp";
    const CVxString userLibrary = CVxUserLibrary::GetUserLibPath();
    const struct {
        const char* What;
        CVxString Path;
        QByteArray Whole;
        EDamage Damage;
        std::vector<CVxDialogAnswers::Answer> Answers;
    } files[] = {
        {"autosave", autoSave, packedHouse, EDamage::FirstHalf, {recover, failed}},
        {"autosave", autoSave, packedHouse, EDamage::Noise, {recover, failed}},
        {"autosave", autoSave, packedHouse, EDamage::NoiseAfterTheStart, {recover, failed}},
        {"last project", lastProject, packedHouse, EDamage::FirstHalf, {failed}},
        {"last project", lastProject, packedHouse, EDamage::Noise, {failed}},
        {"last project", lastProject, packedHouse, EDamage::NoiseAfterTheStart, {failed}},
        // Cut off, or ended by noise, its last floor lacks its end.
        {"plain last project", lastProject, house, EDamage::FirstHalf, {failed}},
        {"plain last project", lastProject, house, EDamage::Noise, {failed}},
        {"plain last project", lastProject, house, EDamage::NoiseAfterTheStart, {failed}},
        {"options", OptionsFile(), optionsFile, EDamage::FirstHalf, {}},
        {"options", OptionsFile(), optionsFile, EDamage::Noise, {}},
        {"options", OptionsFile(), optionsFile, EDamage::NoiseAfterTheStart, {}},
        {"user library", userLibrary, library, EDamage::FirstHalf, {}},
        {"user library", userLibrary, library, EDamage::Noise, {failed}},
        {"user library", userLibrary, library, EDamage::NoiseAfterTheStart, {}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(testing::Message() << file.What << ", damage " << int(file.Damage));
        const QByteArray damaged = Damage(file.Whole, file.Damage);
        WriteFileBytes(file.Path, damaged);
        options.Recent[0] = lastProject;
        {
            const CVxDialogAnswers answers(
                std::deque<CVxDialogAnswers::Answer>(file.Answers.begin(), file.Answers.end()));
            Start();
            ASSERT_TRUE(window->isVisible());
            EXPECT_FALSE(doc->Project.Floors.empty());
            AddBox();
            window->AutoSaveProject();
            Quit();
        }
        // The options and the autosave copy hold nothing that is not also elsewhere.
        if (file.Path != OptionsFile() && file.Path != autoSave) {
            EXPECT_EQ(ReadFileBytes(file.Path), damaged);
        }
        QFile::remove(file.Path.ToQString());
        WriteFileBytes(OptionsFile(), optionsFile);
        WriteFileBytes(lastProject, packedHouse);
        WriteFileBytes(userLibrary, library);
    }
}

} // namespace
