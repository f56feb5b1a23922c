#include "support/MainWindowTest.h"

#include "app/MainToolbar.h"
#include "dialogs/objprops/AttachForm.h"
#include "dialogs/objprops/CommentsForm.h"

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

using Cmd = EVxCommand;
using ObjectPanels = CVxMainWindowTest;

TEST_F(ObjectPanels, TheCommentsDockFollowsItsCommandAndKeepsItsPlace)
{
    StartWith(MakeFurnishedHouse());
    auto* form = window->GetPanels().FindForm<CVxCommentsForm>(EVxPanel::Comments);
    ASSERT_TRUE(form);
    QDockWidget& dock = *qobject_cast<QDockWidget*>(form->parentWidget());
    EXPECT_FALSE(dock.isVisible());
    window->ProcessCommand(Cmd::Comments);
    EXPECT_TRUE(dock.isVisible() && ActionOf(Cmd::Comments).isChecked());
    EXPECT_EQ(window->dockWidgetArea(&dock), Qt::LeftDockWidgetArea);
    window->ProcessCommand(Cmd::Comments);
    EXPECT_TRUE(dock.isVisible()) << "the command never hides the dock";
    dock.close();
    EXPECT_FALSE(ActionOf(Cmd::Comments).isChecked());

    window->resize(1200, 800);
    window->ProcessCommand(Cmd::Comments);
    Child<QPlainTextEdit>(*form, "EdComments").setPlainText("Paint the hall");
    EXPECT_TRUE(doc->Project.IsModified());
    QApplication::processEvents();
    SaveScreenshot(*window, "comments-dock");
    const QWidget* library = window->GetPanels().Find(EVxPanel::Library)->GetDock();
    EXPECT_FALSE(dock.geometry().intersects(library->geometry()));
    ASSERT_TRUE(window->Save());
    const int width = form->width();
    window->close();
    EXPECT_TRUE(options.CommentsFormVisible);
    EXPECT_EQ(options.LeftDockWidth, width);
    EXPECT_TRUE(options.CommentsFormOptions.ToQByteArray().endsWith("~1~"));

    Quit();
    Start();
    form = window->GetPanels().FindForm<CVxCommentsForm>(EVxPanel::Comments);
    EXPECT_TRUE(form->IsDockVisible());
    EXPECT_EQ(Child<QPlainTextEdit>(*form, "EdComments").toPlainText(), "Paint the hall");
    EXPECT_FALSE(doc->Project.IsModified());
}

TEST_F(ObjectPanels, TheTouchLayoutEditsTheCommentsInADialog)
{
    StartWith(MakeFurnishedHouse());
    window->ProcessCommand(Cmd::Comments);
    ActionOf(Cmd::TouchMode).trigger();
    auto* form = window->GetPanels().FindForm<CVxCommentsForm>(EVxPanel::Comments);
    EXPECT_FALSE(form->IsDockVisible());
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        Child<QPlainTextEdit>(dialog, "EdComments").setPlainText("From the sofa");
        dialog.accept();
    }});
    window->ProcessCommand(Cmd::Comments);
    EXPECT_EQ(doc->Project.Comments, "From the sofa");
    EXPECT_EQ(Child<QPlainTextEdit>(*form, "EdComments").toPlainText(), "From the sofa");
    ActionOf(Cmd::TouchMode).trigger();
    EXPECT_TRUE(form->IsDockVisible());
}

TEST_F(ObjectPanels, TheAttachmentModeBringsItsPanel)
{
    const CVxString picture = folder.Path("hall.jpg");
    ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(picture.ToQString()));
    CVxProject project = MakeFurnishedHouse();
    project.Attachments.Items.resize(1);
    project.Attachments.Items[0].Path = picture;
    project.Attachments.Items[0].Caption = "Hall";
    StartWith(project);
    auto* form = window->GetPanels().FindForm<CVxAttachForm>(EVxPanel::Attachments);
    ASSERT_TRUE(form);
    QDockWidget& dock = *qobject_cast<QDockWidget*>(form->parentWidget());
    EXPECT_FALSE(dock.isVisible());

    window->ProcessCommand(Cmd::Attachments);
    ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Attachments));
    EXPECT_TRUE(dock.isVisible());
    auto& list = Child<QListWidget>(*form, "AttachmentView");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), "Hall");
    list.setCurrentRow(0);
    EXPECT_TRUE(ActionOf(Cmd::RemoveAttachment).isEnabled());
    QApplication::processEvents();
    SaveScreenshot(*window, "attachments-dock");

    const CVxDialogAnswers answers({ChooseFile(picture)});
    window->ProcessCommand(Cmd::AddAttachment);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(doc->Project.Attachments.Items.size(), 2u);
    doc->EndEditingMode(false);
    EXPECT_FALSE(dock.isVisible());
}

} // namespace
