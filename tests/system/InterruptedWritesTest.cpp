#include "app/AutoSaver.h"
#include "app/MainStatusBar.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Instance.h"
#include "library/UserLibrary.h"
#include "support/ChildProcess.h"
#include "support/DocumentTest.h"
#include "support/MainWindowTest.h"

#include <QThread>

#include <random>

// A child process writes one kind of file over and over, each generation a little different, and says when each is on
// the disk. It is killed at a random moment, and the file must then hold the last generation it reported or the one
// after, whole.

namespace {

constexpr char kWriterVariable[] = "VINTORA_WRITER";
constexpr char kGenerationVariable[] = "VINTORA_FIRST_GENERATION";
constexpr int kKills = 200;
constexpr int kLibraryObjects = 40;
constexpr int kLatestKill = 40; ///< Milliseconds after the first report; one write takes about as long.

enum class EWriter { Project, AutoSave, Options, Library };

/// Quick to make, so that the writer spends its time writing.
CVxProject MakeGeneration(int generation)
{
    static const CVxProject base = [] {
        CVxProject house = MakeFurnishedHouse();
        for (int i = 0; i < 300; ++i)
            house.GetCurrentFloor().AddPart(MakePart(EVxPartType::Rectangle, CVxRect(i, 0, i + 10, 50)));
        return house;
    }();
    CVxProject project = base;
    project.Comments = CVxString::Formatted("Generation %d", generation);
    for (int i = 0; i < generation % 7; ++i)
        project.GetCurrentFloor().AddPart(MakePart(EVxPartType::Rectangle, CVxRect(i, generation, i + 10, 50)));
    return project;
}

CVxString GetProjectPath()
{
    return GetUserDocsPath() + "house.vnp";
}

CVxString GetAutoSavePath()
{
    return GetLocalAppDataPath() + "VNSave0.vnp";
}

void SetOptionsGeneration(CVxOptions& options, int generation)
{
    // The first and the last key written.
    options.DefLineColor = uint32_t(generation);
    options.AppUseCustomOpenSaveDlg = generation % 2 != 0;
    options.LastOpenFolder = CVxString::Formatted("/generation/%d/", generation);
}

void SetLibraryGeneration(CVxUserLibrary& library, int generation)
{
    if (library.Parts.GetUsedCount() == library.GetFirstUserIndex()) {
        for (int i = 0; i < kLibraryObjects; ++i)
            library.AddUserObject(MakePart(EVxPartType::Rectangle, CVxRect(0, 0, 10 + i, 10)), 0);
    }
    for (int i = library.GetFirstUserIndex(); i < library.Parts.GetSlotCount(); ++i)
        library.Parts[i].Caption = CVxString::Formatted("Generation %d", generation);
}

std::string FirstDifferentLine(const QByteArray& left, const QByteArray& right)
{
    const QList<QByteArray> a = left.split('\n');
    const QList<QByteArray> b = right.split('\n');
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return (a.value(i) + " against " + b.value(i)).toStdString();
    }
    return {};
}

int GenerationOf(const CVxString& text)
{
    bool isNumber = false;
    const int generation = text.ToQString().section(' ', 1).toInt(&isNumber);
    return text.StartsWith("Generation ") && isNumber ? generation : -1;
}

/// The generation that the file holds; fails the test and answers -1 when it is not whole.
int ReadGeneration(EWriter writer)
{
    switch (writer) {
    case EWriter::Project:
    case EWriter::AutoSave: {
        CVxProject project;
        const CVxString path = writer == EWriter::Project ? GetProjectPath() : GetAutoSavePath();
        if (!project.LoadFromFile(path)) {
            ADD_FAILURE() << "Unreadable " << path;
            return -1;
        }
        const int generation = GenerationOf(project.Comments);
        EXPECT_EQ(FirstDifferentLine(GetProjectText(project), GetProjectText(MakeGeneration(generation))), "")
            << generation;
        return generation;
    }
    case EWriter::Options: {
        CVxOptions options;
        options.Load();
        CVxOptions expected;
        SetOptionsGeneration(expected, int(options.DefLineColor));
        EXPECT_EQ(options.LastOpenFolder, expected.LastOpenFolder);
        EXPECT_EQ(options.AppUseCustomOpenSaveDlg, expected.AppUseCustomOpenSaveDlg);
        return int(options.DefLineColor);
    }
    case EWriter::Library: {
        CVxUserLibrary library;
        EXPECT_TRUE(library.LoadUserObjects(CVxUserLibrary::GetUserLibPath()));
        EXPECT_EQ(library.Parts.GetUsedCount() - library.GetFirstUserIndex(), kLibraryObjects);
        const CVxString caption = library.Parts[library.Parts.GetSlotCount() - 1].Caption;
        for (int i = library.GetFirstUserIndex(); i < library.Parts.GetSlotCount(); ++i)
            EXPECT_EQ(library.Parts[i].Caption, caption);
        return GenerationOf(caption);
    }
    }
    return -1;
}

/// Kills a writer of that kind again and again, and checks the file after each time. Answers the generation left.
int KillWriterRepeatedly(EWriter writer)
{
    std::mt19937 random(uint32_t(writer) + 1);
    int generation = 0;
    for (int kill = 0; kill < kKills && !testing::Test::HasFailure(); ++kill) {
        CVxChildProcess child("InterruptedWrites.DISABLED_KeepWriting",
                              {CVxString::Formatted("%s=%d", kWriterVariable, int(writer)).ToQString(),
                               CVxString::Formatted("%s=%d", kGenerationVariable, generation + 1).ToQString()});
        const int first = child.ReadLine().toInt();
        EXPECT_EQ(first, generation + 1) << "kill " << kill;
        QThread::usleep(std::uniform_int_distribution<>(0, kLatestKill * 1000)(random));
        child.Kill();

        int reported = first;
        for (QString line = child.ReadLine(0); !line.isEmpty(); line = child.ReadLine(0))
            reported = line.toInt();
        const int found = ReadGeneration(writer);
        EXPECT_TRUE(found == reported || found == reported + 1)
            << "kill " << kill << ": reported " << reported << ", found " << found;
        generation = found;
    }
    return generation;
}

using InterruptedWrites = CVxDocumentTest;

/// Run by KillWriterRepeatedly alone.
TEST_F(InterruptedWrites, DISABLED_KeepWriting)
{
    const auto writer = EWriter(qEnvironmentVariableIntValue(kWriterVariable));
    CVxMainStatusBar statusBar(nullptr);
    CVxAutoSaver autoSaver(statusBar);
    CVxUserLibrary library;
    library.ReloadUserLib();
    for (int generation = qEnvironmentVariableIntValue(kGenerationVariable);; ++generation) {
        bool written = false;
        switch (writer) {
        case EWriter::Project:
            written = MakeGeneration(generation).SaveToFile(GetProjectPath());
            break;
        case EWriter::AutoSave:
            if (doc.Project.Comments.IsEmpty())
                UseProject(MakeGeneration(generation));
            doc.Project = MakeGeneration(generation);
            doc.Project.Modified = true;
            autoSaver.Save();
            written = GetAppHelper().FileExists(GetAutoSavePath());
            break;
        case EWriter::Options:
            SetOptionsGeneration(options, generation);
            written = options.Save();
            break;
        case EWriter::Library:
            SetLibraryGeneration(library, generation);
            written = library.SaveUserLib();
            break;
        }
        ASSERT_TRUE(written) << generation;
        TellParent(QString::number(generation));
    }
}

/// What killed writers may have left beside their files; a later start removes it.
QStringList GetTemporaryFiles(const CVxString& folder)
{
    return QDir(folder.ToQString()).entryList({".*"}, QDir::Files | QDir::Hidden);
}

TEST_F(InterruptedWrites, LeaveTheOldProjectOrTheNewOne)
{
    KillWriterRepeatedly(EWriter::Project);
    CleanTempFolders();
    EXPECT_EQ(GetTemporaryFiles(GetUserDocsPath()), QStringList());
}

TEST_F(InterruptedWrites, LeaveTheOldOptionsOrTheNewOnes)
{
    KillWriterRepeatedly(EWriter::Options);
    CleanTempFolders();
    EXPECT_EQ(GetTemporaryFiles(GetRoamingAppDataPath()), QStringList());
}

TEST_F(InterruptedWrites, LeaveTheOldUserLibraryOrTheNewOne)
{
    KillWriterRepeatedly(EWriter::Library);
    CleanTempFolders();
    EXPECT_EQ(GetTemporaryFiles(CVxUserLibrary::GetUserLibPath().GetFolder()), QStringList());
}

using InterruptedAutoSave = CVxMainWindowTest;

TEST_F(InterruptedAutoSave, LeavesACopyThatTheNextStartOffersToRecover)
{
    // The document knows the kinds of payloads, which the copies are read with.
    doc = std::make_unique<CVxAppDoc>();
    int generation = KillWriterRepeatedly(EWriter::AutoSave);
    // A kill between writing the new copy whole and moving it into place leaves it beside the old one, and the start
    // moves it there.
    if (CVxProject newer; newer.LoadFromFile(GetAutoSavePath() + kAutoSaveNewSuffix))
        generation = GenerationOf(newer.Comments);
    doc.reset();
    const CVxDialogAnswers answers({AnswerMessage("Automatically saved project was found", QMessageBox::Yes)});
    Start();
    EXPECT_EQ(doc->Project.Comments, CVxString::Formatted("Generation %d", generation));
    EXPECT_TRUE(doc->FilePath.IsEmpty());
    EXPECT_TRUE(doc->Project.IsModified());
}

} // namespace
