#include "foundation/graphics/DC.h"
#include "foundation/system/Folders.h"
#include "foundation/system/StoredPath.h"
#include "foundation/text/Localize.h"
#include "support/DiskLimit.h"
#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QPainter>

namespace {

QByteArray ObjectText(int id, const QByteArray& caption, const QByteArray& more = {})
{
    return "[Part" + QByteArray::number(id) + "]\r\nType=Rectangle\r\nLibObjID=" + QByteArray::number(id) +
           "\r\nCaption=" + caption + "\r\nWidth=60\r\nHeight=60\r\nZHeight=45\r\n" + more;
}

class AppDocLibraryTest : public CVxDocumentTest {
protected:
    AppDocLibraryTest() { doc.AppFolder = folder.Path(); }
    ~AppDocLibraryTest() override
    {
        QFile::remove(CVxUserLibrary::GetUserLibPath().ToQString());
        CVxLocalize::GetInstance().Clear();
        SetBaseFolder(m_baseFolder);
    }

    CVxString WriteLibrary(const CVxString& name, const QByteArray& objects)
    {
        return folder.Write(name, "[LibSetup]\r\nFileVersion=956\r\n" + objects);
    }
    int AddUserObject(const CVxString& caption)
    {
        return doc.Library.AddUserObject(MakePart(EVxPartType::Rectangle, {0, 0, 60, 60}, caption), 0);
    }

    CVxTestFolder folder;

private:
    const CVxString m_baseFolder = GetBaseFolder();
};

TEST_F(AppDocLibraryTest, NamesFollowTheirBaseObjectAndTheLanguage)
{
    WriteLibrary("library.vnl", ObjectText(5, "@12 (mirrored)") + ObjectText(12, "Sofa") + ObjectText(13, "@x") +
                                    ObjectText(14, "@99999") + ObjectText(2000000000, "Absurd"));
    doc.LoadLibraries();
    EXPECT_EQ(doc.GetLibraryObjectName(13), "@x");
    EXPECT_EQ(doc.GetLibraryObjectName(14), "@99999");
    EXPECT_EQ(doc.GetLibraryObjectName(2000000000), "");
    EXPECT_EQ(doc.GetLibraryObjectZHeight(12), 45);
    EXPECT_EQ(doc.GetLibraryObjectZHeight(11), -1);

    folder.Write("de.lng", "[Main]\r\nLanguage=Deutsch\r\nLanguageID=7\r\n[Library]\r\nItem12=Couch\r\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    ASSERT_TRUE(localize.ScanLanguageFiles(folder.Path()) && localize.SelectLanguage(0));
    doc.LocalizeLibraryObjectNames();
    EXPECT_EQ(doc.GetLibraryObjectName(5), "Couch (mirrored)");

    localize.Clear();
    doc.LocalizeLibraryObjectNames();
    EXPECT_EQ(doc.GetLibraryObjectName(5), "Sofa (mirrored)");
}

TEST_F(AppDocLibraryTest, OnlyOneOldUserLibraryIsMoved)
{
    const CVxString other = WriteLibrary("UserLib.vnl", ObjectText(0, "Stool"));
    WriteLibrary("catalog.msk", ObjectText(0, "Desk"));
    doc.LoadLibraries();
    EXPECT_EQ(doc.Library.FindObjectByCaption("Desk"), 0);
    EXPECT_TRUE(QFileInfo::exists(other.ToQString()));
}

TEST_F(AppDocLibraryTest, OnlyTheUsersObjectsAreRenamedAndRemoved)
{
    WriteLibrary("library.vnl", ObjectText(12, "Sofa"));
    doc.LoadLibraries();
    const int desk = AddUserObject("Desk");
    AddUserObject("Stool");
    doc.RemoveLibraryObject(0);
    doc.RenameLibraryObject(0, "Bench");
    doc.RenameLibraryObject(desk, "Desk");
    EXPECT_TRUE(helper.Messages.empty());

    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    doc.RenameLibraryObject(desk, "Stool");
    EXPECT_EQ(doc.Library.Parts.GetUsedCount(), 3);
    doc.RenameLibraryObject(desk, "Stool");
    doc.LoadLibraries();
    EXPECT_EQ(doc.Library.Parts.GetUsedCount(), 2);

    const CVxDiskLimit fullDisk(10);
    doc.RemoveLibraryObject(doc.Library.FindObjectByCaption("Stool"));
    EXPECT_EQ(helper.Messages.back().Caption, "Error");
}

TEST_F(AppDocLibraryTest, AnUnreadableUserLibraryIsKeptAndTheMessageSaysSo)
{
    const CVxString path = CVxUserLibrary::GetUserLibPath();
    const QByteArray damaged = "\x89garbage\0\1\2";
    WriteFileBytes(path, damaged);
    doc.LoadLibraries();
    AddUserObject("Stool");
    helper.Messages.clear();

    doc.RemoveLibraryObject(doc.Library.FindObjectByCaption("Stool"));

    ASSERT_FALSE(helper.Messages.empty());
    EXPECT_EQ(helper.Messages.back().Text,
              "The library could not be saved:\n" + path + "\nIt cannot be read, so it is kept as it is.");
    EXPECT_EQ(ReadFileBytes(path), damaged);
}

TEST_F(AppDocLibraryTest, ExportedObjectStandsInTheMiddleOfARoom)
{
    const int desk = AddUserObject("Desk");
    EXPECT_FALSE(doc.ExportLibraryObject(desk, folder.Path("missing/desk.vno")));
    EXPECT_EQ(helper.Messages.size(), 1u);

    ASSERT_TRUE(doc.ExportLibraryObject(desk, folder.Path("desk.vno")));
    ASSERT_TRUE(doc.OpenProject(folder.Path("desk.vno")));
    EXPECT_EQ(PartAt(0).GetBoundingRect(), CVxRect(220, 220, 280, 280));
}

TEST_F(AppDocLibraryTest, SizesAreRoundedUpInTheProjectsUnit)
{
    doc.Project.Unit = EVxUnit::Metre;
    const CVxPart table = MakePart(EVxPartType::Rectangle, {0, 0, 110, 95.5}, "Table");
    EXPECT_EQ(doc.GetPartDisplayName(table, true, false), "Table; 2×1");
    EXPECT_EQ(doc.GetPartDisplayName(table, true, true), "Table; 1.1 × 0.96");
    EXPECT_EQ(doc.GetPartDisplayName(CVxPart(), false), GetPartTypeDisplayName(EVxPartType::Rectangle));
}

TEST_F(AppDocLibraryTest, ThumbnailIsTheIconOrElseTheCentredSymbol)
{
    QImage strip(112, 56, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    QPainter(&strip).fillRect(56, 0, 56, 56, Qt::red);
    ASSERT_TRUE(strip.save(folder.Path("library.png").ToQString()));
    doc.LoadLibraries();
    CVxPart object = MakePart(EVxPartType::Rectangle, {300, 300, 328, 314});
    object.AppearFill.Main.Color = MakeColor(0, 255, 0);
    object.Lib3DImgIdx = 2;

    const auto render = [&](bool allowPictures) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        doc.DrawLibraryThumbnail(*CreatePainterDC(&painter), object, allowPictures, 0, 0, 60, 60);
        painter.end();
        return image;
    };
    EXPECT_EQ(render(true).pixelColor(2, 30), Qt::red);
    const QImage symbol = render(false); // 42 x 21 pixels
    EXPECT_EQ(symbol.pixelColor(12, 22), Qt::green);
    EXPECT_EQ(symbol.pixelColor(48, 37), Qt::green);
    EXPECT_EQ(symbol.pixelColor(6, 30), Qt::white);
    ASSERT_NE(doc.FindIconStrip({}), nullptr);
    EXPECT_EQ(doc.FindIconStrip({})->GetCellCount(), 2);

    // The strips are read while the libraries load; those of an earlier loading are not kept.
    doc.LoadLibraries();
    ASSERT_TRUE(QFile::remove(folder.Path("library.png").ToQString()));
    doc.LoadLibraries();
    EXPECT_EQ(doc.FindIconStrip({}), nullptr);
    EXPECT_EQ(render(true), symbol);
}

} // namespace
