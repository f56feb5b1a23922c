#include "dialogs/objprops/AttachForm.h"
#include "dialogs/objprops/CommentsForm.h"

#include "editors/AttachmentEditor.h"
#include "foundation/graphics/Bitmap.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/FloatingPanels.h"
#include "support/TestFiles.h"
#include "widgets/Docks.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

using Place = EVxDockPlace;

class PanelsTest : public CVxDocumentTest {
protected:
    CVxFakeShell shell;
};

using CommentsPanelTest = PanelsTest;

TEST_F(CommentsPanelTest, TheSavedPlaceIsReadAndWrittenBack)
{
    const struct {
        const char* State;
        Place Expected;
        QSize Size;
        const char* Saved; ///< When docked.
    } cases[] = {
        {"", Place::Left, {250, 149}, "0~0~250~149~1~"},
        {"10~20~250~300~3~", Place::Right, {250, 300}, "10~20~250~300~2~"},
        {"1~2~250~", Place::Left, {250, 149}, "0~0~250~149~1~"},
        {"5~5~0~300~1~", Place::Left, {250, 149}, "0~0~250~149~1~"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.State);
        options.CommentsFormOptions = row.State;
        CVxCommentsForm* form = CreateCommentsDock();
        const std::unique_ptr<QDockWidget> dock(GetDockOf(form));
        EXPECT_EQ(GetDockPlace(form), row.Expected);
        EXPECT_EQ(form->size(), row.Size);
        EXPECT_EQ(dock->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        EXPECT_EQ(dock->windowTitle(), "Comments");
        form->SaveDockState();
        EXPECT_EQ(options.CommentsFormOptions, row.Saved);
    }
}

TEST_F(CommentsPanelTest, AFloatingPanelKeepsItsSizeAndIsPulledOntoTheScreenWhole)
{
    const std::vector<CVxFloatingPanelCase> cases = MakeFloatingPanelCases(250, 300);
    for (const auto& row : cases) {
        const CVxStringA state =
            FormatStateText({row.Saved.x(), row.Saved.y(), row.Size.width(), row.Size.height(), 0});
        SCOPED_TRACE(state.c_str());
        options.CommentsFormOptions = state;
        CVxCommentsForm* form = CreateCommentsDock();
        const std::unique_ptr<QDockWidget> dock = ShowFloatingPanel(form, row);
        form->SaveDockState();
        EXPECT_EQ(options.CommentsFormOptions,
                  FormatStateText({row.Shown.x(), row.Shown.y(), row.Size.width(), row.Size.height(), 0}));
    }
}

TEST_F(CommentsPanelTest, TypingMarksTheProjectModifiedWithoutAnUndoStep)
{
    CVxCommentsForm* form = CreateCommentsDock();
    const std::unique_ptr<QDockWidget> dock(GetDockOf(form));
    auto& editor = Child<QPlainTextEdit>(*form, "EdComments");
    form->SetCommentsText("first\r\nsecond");
    EXPECT_EQ(editor.toPlainText(), "first\nsecond");
    EXPECT_FALSE(doc.Project.IsModified());

    editor.appendPlainText("third");
    EXPECT_EQ(doc.Project.Comments, "first\nsecond\nthird");
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(helper.CountCalls("UpdateUndoButtons"), 1);

    // An undo step of an earlier change keeps the comments, and so the need to save them.
    doc.Project.Modified = false;
    doc.SetModified(true);
    AddBox({0, 0, 10, 10});
    editor.appendPlainText("fourth");
    doc.Undo();
    EXPECT_TRUE(doc.Project.IsModified());
    EXPECT_TRUE(doc.Project.Comments.ToQString().endsWith("fourth"));
}

TEST_F(CommentsPanelTest, ALineTooLongToLayOutIsShownCutAndKeptWhole)
{
    CVxCommentsForm* form = CreateCommentsDock();
    const std::unique_ptr<QDockWidget> dock(GetDockOf(form));
    auto& editor = Child<QPlainTextEdit>(*form, "EdComments");
    const QString line(1 << 20, 'w');
    doc.Project.Comments = "first\r\n" + line + "\r\nlast";
    form->SetCommentsText(doc.Project.Comments);
    const QString shown = editor.toPlainText();
    EXPECT_TRUE(shown.startsWith("first\nwww")) << shown.left(20).toStdString();
    EXPECT_TRUE(shown.endsWith(QString(QChar(0x2026)) + "\nlast"));
    EXPECT_LT(shown.size(), 100000);
    EXPECT_TRUE(editor.isReadOnly());
    EXPECT_EQ(doc.Project.Comments.GetLength(), line.size() + 13);
    EXPECT_FALSE(doc.Project.IsModified());

    form->SetCommentsText("short");
    EXPECT_FALSE(editor.isReadOnly());
    EXPECT_EQ(editor.toPlainText(), "short");
}

TEST_F(CommentsPanelTest, TheTouchDialogEditsTheSameText)
{
    doc.Project.Comments = "a\r\nb";
    const std::pair<bool, QString> runs[] = {{false, "typed"}, {true, ""}, {true, "typed"}};
    for (const auto& [ok, typed] : runs) {
        doc.Project.Modified = false;
        helper.ForgetCalls();
        const CVxString before = doc.Project.Comments;
        const CVxDialogAnswers answers({[&, ok = ok, &typed = typed](QDialog& dialog) {
            auto& editor = Child<QPlainTextEdit>(dialog, "EdComments");
            EXPECT_EQ(editor.toPlainText(), before.ToQString().replace("\r\n", "\n"));
            EXPECT_GE(editor.width(), 750);
            SaveScreenshot(dialog, "comments-touch");
            editor.appendPlainText(typed);
            ok ? dialog.accept() : dialog.reject();
        }});
        RunCommentsDialog(nullptr);
        EXPECT_EQ(doc.Project.IsModified(), ok);
        EXPECT_EQ(helper.CountCalls("ShowProjectComments"), ok ? 1 : 0);
        if (!ok) {
            EXPECT_EQ(doc.Project.Comments, before);
        }
    }
    EXPECT_EQ(doc.Project.Comments, "a\nb\n\ntyped");
}

using AttachmentsPanelTest = PanelsTest;

QImage Thumbnail(QSize picture)
{
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    return DrawAttachmentThumbnail(CVxBitmap::Create(image), {168, 126});
}

TEST_F(AttachmentsPanelTest, APictureSitsCentredInAFramedThumbnail)
{
    const struct {
        QSize Picture;
        QRect Drawn;
    } cases[] = {
        {{800, 600}, {3, 2, 160, 120}},
        {{1000, 500}, {2, 21, 162, 81}},
        {{600, 800}, {38, 2, 90, 120}},
        {{162, 120}, {2, 2, 162, 120}},
    };
    const QRgb grey = qRgb(0xAB, 0xAB, 0xAB);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Picture.width());
        const QImage icon = Thumbnail(row.Picture);
        ASSERT_EQ(icon.size(), QSize(168, 126));
        const QRect& drawn = row.Drawn;
        EXPECT_EQ(icon.pixel(drawn.topLeft()), qRgb(255, 0, 0));
        EXPECT_EQ(icon.pixel(drawn.bottomRight()), qRgb(255, 0, 0));
        EXPECT_EQ(icon.pixel(drawn.topLeft() - QPoint(1, 1)), qRgb(255, 255, 255));
        EXPECT_EQ(icon.pixel(drawn.topLeft() - QPoint(2, 2)), grey);
        EXPECT_EQ(icon.pixel(drawn.bottomRight() + QPoint(2, 2)), grey);
        EXPECT_EQ(qAlpha(icon.pixel(drawn.bottomRight() + QPoint(3, 3))), 40);
        EXPECT_EQ(qAlpha(icon.pixel(drawn.bottomRight() + QPoint(1, 4))), 16);
        if (drawn.left() > 2) {
            EXPECT_EQ(qAlpha(icon.pixel(drawn.left() - 3, drawn.center().y())), 0);
        }
    }
}

TEST_F(AttachmentsPanelTest, TheListFollowsTheAttachmentsAndTheirCaptions)
{
    const CVxTestFolder folder;
    const CVxString picture = folder.Path("door.jpg");
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture.ToQString()));
    doc.Project.Attachments.Items.resize(3);
    doc.Project.Attachments.Items[0] = {picture, {}, 0, 0, "Door"};
    doc.Project.Attachments.Items[1].Path = folder.Path("gone.jpg");
    doc.Project.Attachments.Items[2].Path = picture;
    QAction* remove = shell.GetAction(EVxCommand::RemoveAttachment);
    CVxAttachmentEditor& editor = doc.GetEditor<CVxAttachmentEditor>();
    ASSERT_TRUE(doc.SetAttachmentEditing(true));

    CVxAttachForm* form = CreateAttachDock();
    const std::unique_ptr<QDockWidget> dock(GetDockOf(form));
    EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);
    form->FillAttachmentList(doc.Project);
    auto& list = Child<QListWidget>(*form, "AttachmentView");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(std::pair(list.item(0)->text(), list.item(1)->text()), std::pair(QString("Door"), QString("<Caption>")));
    EXPECT_EQ(list.item(1)->data(Qt::UserRole), 2);
    EXPECT_FALSE(remove->isEnabled());
    dock->show();
    SaveScreenshot(*dock, "attachments-panel");
    dock->setLayoutDirection(Qt::RightToLeft);
    SaveScreenshot(*dock, "attachments-panel-rtl");

    form->SelectAttachmentInList(2);
    EXPECT_EQ(editor.GetCurrentAttachment(), 2);
    EXPECT_TRUE(remove->isEnabled());
    form->SelectAttachmentInList(1);
    EXPECT_EQ(editor.GetCurrentAttachment(), -1);
    EXPECT_FALSE(remove->isEnabled());

    const auto commit = [&](int row, const QString& text) {
        list.setCurrentRow(row);
        list.item(row)->setText(text);
        emit list.itemDelegate()->commitData(nullptr);
        return list.item(row)->text();
    };
    EXPECT_EQ(commit(1, "Window"), "Window");
    EXPECT_EQ(doc.Project.Attachments.Items[2].Caption, "Window");
    doc.EndEditingMode(false);
    EXPECT_TRUE(doc.Project.IsModified());

    // Clearing the text, or leaving the placeholder, leaves the attachment without a caption.
    doc.Project.Modified = false;
    ASSERT_TRUE(doc.SetAttachmentEditing(true));
    form->FillAttachmentList(doc.Project);
    EXPECT_EQ(commit(0, ""), "<Caption>");
    EXPECT_EQ(commit(1, "<Caption>"), "<Caption>");
    EXPECT_EQ(doc.Project.Attachments.Items[0].Caption, "");
    EXPECT_EQ(doc.Project.Attachments.Items[2].Caption, "");
    doc.EndEditingMode(false);
    EXPECT_TRUE(doc.Project.IsModified());
    const CVxStringA saved = doc.Project.GetSavedText();
    EXPECT_FALSE(saved.Contains("Door") || saved.Contains("Window")) << saved.c_str();
}

TEST_F(AttachmentsPanelTest, AddingTakesThePicturesThatCanBeRead)
{
    const CVxTestFolder folder;
    for (const char* name : {"a.jpg", "b.JPG"})
        ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(folder.Path(name).ToQString(), "JPG"));
    WriteFileBytes(folder.Path("broken.jpg"), "no picture");
    CVxAttachForm* form = CreateAttachDock();
    const std::unique_ptr<QDockWidget> dock(GetDockOf(form));
    helper.OnAddAttachment = [form](const CVxAttachment& attachment, const CVxString& caption, int number) {
        return form->AddAttachmentToList(attachment, caption, number);
    };
    ASSERT_TRUE(doc.SetAttachmentEditing(true));
    helper.ForgetCalls();

    const CVxDialogAnswers answers({[&](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        ASSERT_TRUE(files);
        files->setDirectory(folder.Path("").ToQString());
        Child<QLineEdit>(dialog, "fileNameEdit").setText("\"a.jpg\" \"broken.jpg\" \"b.JPG\"");
        dialog.accept();
    }});
    form->AddAttachments();
    const std::vector<CVxAttachment>& added = doc.Project.Attachments.Items;
    ASSERT_EQ(added.size(), 2u);
    ASSERT_EQ(helper.Messages.size(), 1u);
    EXPECT_EQ(helper.Messages[0].Text, "This file is no picture:\n" + folder.Path("broken.jpg"));
    EXPECT_EQ(Child<QListWidget>(*form, "AttachmentView").item(1)->data(Qt::UserRole), 1);
    EXPECT_EQ(helper.CountCalls("RepaintPlan"), 1);
    doc.EndEditingMode(false);
}

} // namespace
