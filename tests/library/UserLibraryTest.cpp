#include "library/UserLibrary.h"

#include "foundation/system/Options.h"
#include "foundation/system/StoredPath.h"
#include "model/project/Project.h"
#include "support/FakeAppHelper.h"
#include "support/IniSections.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"

#include <QDirIterator>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

CVxPart Object(const CVxString& caption, EVxPartType type = EVxPartType::Rectangle, int libObjId = 0)
{
    CVxPart part;
    part.Caption = caption;
    part.Type = type;
    part.LibObjID = libObjId;
    return part;
}

CVxLibraryPage UserPage(const CVxString& name)
{
    CVxLibraryPage page;
    page.Name = name;
    return page;
}

std::vector<CVxString> Captions(const CVxUserLibrary& library, const std::vector<int>& indexes)
{
    std::vector<CVxString> captions;
    for (const int index : indexes)
        captions.push_back(library.Parts[index].Caption);
    return captions;
}

class UserLibrary : public testing::Test {
protected:
    void SetUp() override
    {
        CVxOptions::GetInstance()->ExtLibOpt = {};
        QFile::remove(CVxUserLibrary::GetUserLibPath().ToQString());
        Folder.Write("library.vnl", "[LibSetup]\nFileVersion=956\n[Part0]\nCaption=Sink\nLibrary=Kitchen|Bathroom\n");
    }

    void Load(CVxUserLibrary& library) const
    {
        library.LoadAllLibraries(Folder.Path());
        library.ReloadUserLib();
    }

    std::vector<CVxString> Category(const CVxString& name)
    {
        return Captions(Library, Library.GetObjectsOfCategory(Library.FindOrAddCategory(name)));
    }
    std::vector<CVxString> Page(int page) const { return Captions(Library, Library.GetObjectsOfUserPage(page)); }

    CVxFakeAppHelper Helper;
    CVxTestFolder Folder;
    CVxUserLibrary Library;
};

} // namespace

TEST_F(UserLibrary, EveryLibraryOfTheCorpusIsSavedWithEachKeyOnceAndOnlyWhatItHeld)
{
    const CVxString path = CVxUserLibrary::GetUserLibPath();
    const auto loadAndSave = [&](const QByteArray& text) {
        WriteFileBytes(path, text);
        CVxUserLibrary library;
        Load(library);
        EXPECT_TRUE(library.SaveUserLib());
        return ReadFileBytes(path);
    };
    int files = 0;
    for (QDirIterator found(SourcePath("fuzz/corpus/user-library"), QDir::Files); found.hasNext(); ++files) {
        const QByteArray saved = loadAndSave(ReadFileBytes(found.next()));
        SCOPED_TRACE(found.fileName().toStdString());
        EXPECT_EQ(FindKeysTwice(saved), "");
        EXPECT_EQ(FindUnderivedGroupKeys(saved, false), "");
        EXPECT_EQ(DiffIniLines(saved, loadAndSave(saved)), "");
    }
    EXPECT_GE(files, 2);
}

TEST_F(UserLibrary, AdditionalFilesGetPagesOfTheirOwnAndDamagedOnesAreSkipped)
{
    Folder.Write("a.vnl", "[LibSetup]\nFileVersion=956\nLibName=Shop\nPage0=\nPage1=Lamps\n"
                          "[Part0]\nCaption=Stool\n[Part1]\nCaption=Lamp\nUserLibID=1\n");
    Folder.Write("b.vnl", "not a library");
    Load(Library);

    EXPECT_THAT(Category("Kitchen"), ElementsAre("Sink"));
    EXPECT_THAT(Category("Bathroom"), ElementsAre("Sink"));
    EXPECT_THAT(Category("Shop"), ElementsAre("Stool"));
    EXPECT_THAT(Category("Lamps"), ElementsAre("Lamp"));
    EXPECT_EQ(Library.GetFirstUserIndex(), 3);
    EXPECT_EQ(Helper.Messages.size(), 1u);

    CVxOptions::GetInstance()->ExtLibOpt.Find(Folder.Path("a.vnl"))->Enabled = false;
    Library.Clear();
    Load(Library);
    EXPECT_EQ(Library.GetFirstUserIndex(), 1);
}

TEST_F(UserLibrary, SearchWordsComeFromTheFirstFileThatGivesAnObjectAny)
{
    Folder.Write("library.vnl", "[LibSetup]\nFileVersion=956\nSearchWords54=range|stove\n"
                                "[Part0]\nCaption=Cooker\nLibObjID=54\n");
    Folder.Write("a.vnl", "[LibSetup]\nFileVersion=956\nSearchWords54=hob\nSearchWords7=lamp post||\nSearchWords0=x\n"
                          "SearchWordsy=y\n[Part0]\nCaption=Light\nLibObjID=7\n");
    Load(Library);
    const struct {
        int Id;
        const char* Text;
        bool Found;
    } cases[] = {
        {54, "RANGE", true}, {54, "tov", true}, {54, "hob", false},  {7, "lamp post", true},
        {7, "", true},       {0, "x", false},   {8, "range", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Library.HasSearchWord(c.Id, c.Text), c.Found) << c.Id << " " << c.Text;
}

TEST_F(UserLibrary, SavedAndExportedObjectsKeepTheirTexturesButNoPrivateFiles)
{
    Load(Library);
    CVxPart group = Object("Group", EVxPartType::ComplexObject);
    group.GroupID = 1;
    group.SubParts.push_back(Object("Member"));
    group.SubParts[0].AppearFill.Main.TexturePath = Folder.Write("work/oak.png", "pixels");
    group.SoundClip = Folder.Write("work/id_rsa", "secret");
    Library.Pages.push_back(UserPage("Mine"));
    Library.AddUserObject(group, 1);
    ASSERT_TRUE(Library.SaveUserLib());
    ASSERT_TRUE(QFile::remove(Folder.Path("work/oak.png").ToQString()));
    ASSERT_TRUE(Library.ExportUserLib(Folder.Path("export.bin")));

    CVxUserLibrary restarted;
    Load(restarted);
    CVxUserLibrary exported;
    ASSERT_TRUE(exported.LoadUserObjects(Folder.Path("export.bin")));
    for (const CVxUserLibrary* library : {&Library, &restarted, &exported}) {
        ASSERT_THAT(Captions(*library, library->GetObjectsOfUserPage(1)), ElementsAre("Group"));
        EXPECT_EQ(library->Pages[1].Name, "Mine");
        EXPECT_EQ(ReadFileBytes(library->Parts.back().SubParts.at(0).AppearFill.Main.TexturePath), "pixels");
    }
    EXPECT_NE(ReadFileBytes(exported.Parts.back().SoundClip), "secret");
}

TEST_F(UserLibrary, AnObjectFromAStrangerBringsNoPrivateFileIntoTheLibrary)
{
    Load(Library);
    const CVxString photo = Folder.Write("private/photo.jpg", "a photo");
    Folder.Write("mail/beside.jpg", "its own");
    const CVxString object =
        Folder.Write("mail/chair.vno", "[Room]\n[Part0]\nCaption=Chair\nTexture=" + photo.ToQString().toUtf8() +
                                           "\nSoundClip=../private/photo.jpg\nLib3DImgPng=beside.jpg\n");
    ASSERT_TRUE(Library.ImportObjectsFromFile(object, 0));
    ASSERT_TRUE(Library.SaveUserLib());

    const CVxPart& chair = Library.Parts.back();
    EXPECT_TRUE(IsUnresolvedPath(chair.AppearFill.Main.TexturePath));
    EXPECT_TRUE(IsUnresolvedPath(chair.SoundClip));
    EXPECT_EQ(ReadFileBytes(chair.Lib3DImgPng), "its own");
    const QByteArray saved = ReadFileBytes(CVxUserLibrary::GetUserLibPath());
    EXPECT_FALSE(QFile::exists((CVxUserLibrary::GetUserLibPath().GetFolder() + "photo.jpg").ToQString()));
    EXPECT_TRUE(saved.contains(photo.ToQString().toUtf8()) && saved.contains("=../private/photo.jpg")) << saved.data();
}

TEST_F(UserLibrary, AnUnreadableUserLibraryIsNeverOverwritten)
{
    EXPECT_FALSE(Library.SaveUserLib());
    WriteFileBytes(CVxUserLibrary::GetUserLibPath(), "garbled");
    Load(Library);
    Library.AddUserObject(Object("New"), 0);

    EXPECT_FALSE(Library.SaveUserLib());
    EXPECT_EQ(ReadFileBytes(CVxUserLibrary::GetUserLibPath()), "garbled");
    EXPECT_EQ(Helper.Messages.size(), 1u);
}

TEST_F(UserLibrary, SortsOnePageAndLeavesTheOthers)
{
    Library.Pages.push_back(UserPage("Second"));
    for (const auto& [caption, page] : {std::pair("z", 1), {"b", 0}, {"A", 0}, {"y", 1}, {"a", 0}})
        Library.AddUserObject(Object(caption), page);
    Library.SortParts(EVxLibrarySort::ByName, 0);
    EXPECT_THAT(Page(0), ElementsAre("A", "a", "b"));
    EXPECT_THAT(Page(1), ElementsAre("z", "y"));

    Library.AddUserObject(Object("nine", EVxPartType::LibraryObject, 9), 1);
    Library.AddUserObject(Object("two", EVxPartType::LibraryObject, 2), 1);
    Library.AddUserObject(Object("x"), 1);
    Library.SortParts(EVxLibrarySort::ByType, CVxUserLibrary::kAllPages);
    EXPECT_THAT(Page(1), ElementsAre("z", "y", "x", "two", "nine"));
}

TEST_F(UserLibrary, MergeReplacesEachNamesakeOnceAndAppendsNewPages)
{
    Library.Pages = {UserPage("Hall"), UserPage("Kitchen")};
    Library.AddUserObject(Object("Table"), 0);
    Library.AddUserObject(Object("Table"), 1);
    CVxUserLibrary other;
    other.Pages = {UserPage("Kitchen"), UserPage("Garden")};
    for (const int page : {0, 0, 1})
        other.AddUserObject(Object("Table", EVxPartType::Ellipse), page);

    Library.MergeLibrary(other);
    EXPECT_EQ(Library.Parts[0].Type, EVxPartType::Rectangle);
    EXPECT_EQ(Library.Parts[1].Type, EVxPartType::Ellipse);
    EXPECT_THAT(Page(1), ElementsAre("Table", "Table"));
    EXPECT_THAT(Page(2), ElementsAre("Table"));

    Library.RemoveUserPage(1);
    EXPECT_EQ(Library.Pages[1].Name, "Garden");
    EXPECT_THAT(Page(1), ElementsAre("Table"));
}

TEST_F(UserLibrary, ImportedObjectsAreConvertedToCentimetres)
{
    CVxProject project;
    project.Unit = EVxUnit::Millimetre;
    CVxPart& part = project.GetCurrentFloor().NewPart();
    part.Used = true;
    part.Width = 600;
    ASSERT_TRUE(project.SaveToFile(Folder.Path("object.vno")));

    EXPECT_FALSE(Library.ImportObjectsFromFile(Folder.Path("missing.vno"), 0));
    ASSERT_TRUE(Library.ImportObjectsFromFile(Folder.Path("object.vno"), 0));
    EXPECT_DOUBLE_EQ(Library.Parts.at(0).Width, 60);
}
