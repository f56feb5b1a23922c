#include "foundation/system/StoredPath.h"
#include "support/GeometryPrinting.h"
#include "support/IniSections.h"
#include "support/MouseTest.h"
#include "support/SourceTree.h"
#include "support/TestFiles.h"

#include <QDirIterator>

namespace {

class ClipboardTest : public CVxMouseTest {
protected:
    ClipboardTest()
    {
        PartAt(box).Caption = "Křeslo 🪑";
        PartAt(box).Locked = EVxPartLock::Position | EVxPartLock::Size;
        Select({box});
        helper.CursorPos = QPointF(300, 200);
    }

    const int box = AddBox({100, 100, 150, 140});
};

TEST_F(ClipboardTest, APasteOnTheSameFloorFollowsTheMouseUntilAClick)
{
    const CVxString text = doc.CopySelectionAsText();
    EXPECT_TRUE(text.StartsWith("[Vintora Clipboard]\r\n\r\n[Room]\r\nUnit=cm\r\nCurrentFloor=0\r\nProjectFile=\r\n"));
    doc.PasteText(text);
    EXPECT_EQ(helper.StatusText, "Click or press Enter to fix the object.");
    MoveTo({320, 210});
    Click({320, 210});
    MoveTo({400, 100});
    EXPECT_EQ(PartAt(doc.SelectedIndex).GetBoundingRect().Center(), CVxPoint(320, 210));
    EXPECT_EQ(PartAt(doc.SelectedIndex).Locked, EVxPartLocks(EVxPartLock::Size));
    EXPECT_EQ(UndoAll(), 1);

    doc.PasteText(text);
    doc.OnEscapeKey();
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(doc.Gesture.Mode, EVxMouseMode::None);
}

TEST_F(ClipboardTest, APasteIntoAnotherProjectKeepsItsPlaceAndConvertsTheUnit)
{
    doc.Project.EnsureWorkFolder();
    const CVxString text = doc.CutSelectionAsText();
    EXPECT_EQ(CountParts(), 0);
    EXPECT_TRUE(doc.Selection.Handles.empty());

    CVxProject millimetres;
    millimetres.Unit = EVxUnit::Millimetre;
    millimetres.GetCurrentFloor().Layers.SetVisible(0, false);
    UseProject(millimetres);
    doc.PasteText(text);
    ASSERT_TRUE(doc.GetCurrentPart());
    EXPECT_EQ(doc.GetCurrentPart()->GetBoundingRect(), CVxRect(1000, 1000, 1500, 1400));
    EXPECT_EQ(doc.GetCurrentPart()->Caption, "Křeslo 🪑");
    EXPECT_TRUE(doc.GetFloor().Layers.IsVisible(0));

    doc.OnArrowKey(EVxKey::Left, {});
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(ClipboardTest, APasteBringsTheFilesOfTheOtherProjectButNoPrivateOnes)
{
    const CVxTestFolder disk;
    CVxProject other;
    PartAt(box).AppearFill.Main.TexturePath = other.CopyIntoWorkFolder(disk.Write("oak.jpg", "oak"));
    PartAt(box).SoundClip = disk.Write("private/voice.wav", "a voice");
    doc.PasteText(doc.CopySelectionAsText());
    other.ClearWorkFolder();

    ASSERT_TRUE(doc.GetCurrentPart());
    const CVxString texture = doc.GetCurrentPart()->AppearFill.Main.TexturePath;
    EXPECT_TRUE(doc.Project.WorkFolder.Contains(texture)) << texture;
    EXPECT_EQ(ReadFileBytes(texture), "oak");
    EXPECT_TRUE(IsUnresolvedPath(doc.GetCurrentPart()->SoundClip));
}

TEST_F(ClipboardTest, TextWithoutObjectsChangesNothing)
{
    for (const char* text : {"", "hello", "[Part1]\r\nType=Rectangle\r\n", "[Vintora Clipboard]\r\n\r\n[Room]\r\n"})
        doc.PasteText(text);
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(doc.SelectedIndex, box);
    EXPECT_FALSE(doc.CanUndo() || doc.Project.IsModified());
}

TEST_F(ClipboardTest, EveryTextOfTheCorpusIsCopiedBackWithEachKeyOnceAndOnlyWhatItHeld)
{
    int texts = 0;
    for (QDirIterator found(SourcePath("fuzz/corpus/clipboard"), QDir::Files); found.hasNext();) {
        const QByteArray bytes = ReadFileBytes(found.next());
        // The fuzzer pastes a text whose first byte is odd into the wall editor.
        if (bytes.isEmpty() || (bytes[0] & 1))
            continue;
        SCOPED_TRACE(found.fileName().toStdString());
        ++texts;
        const auto pasteAndCopy = [&](const QByteArray& text) {
            doc.GetFloor().Parts.clear();
            doc.PasteText(CVxString(QString::fromUtf8(text)));
            return doc.CopySelectionAsText().ToQString().toUtf8();
        };
        const QByteArray copied = pasteAndCopy(bytes.mid(1));
        EXPECT_EQ(FindKeysTwice(copied), "");
        EXPECT_EQ(FindUnderivedGroupKeys(copied, false), "");
        // A paste goes to the mouse, so only the keys must come back, each in its section.
        const auto keysOnly = [](const QByteArray& text) {
            QByteArray keys;
            for (const QByteArray& line : text.split('\n')) {
                const int equals = line.indexOf('=');
                keys += (equals < 0 ? line : line.left(equals + 1)) + '\n';
            }
            return keys;
        };
        EXPECT_EQ(DiffIniLines(keysOnly(copied), keysOnly(pasteAndCopy(copied))), "");
    }
    EXPECT_GE(texts, 2);
}

} // namespace
