#include "support/MainWindowTest.h"

#include <QApplication>
#include <QDockWidget>
#include <QListWidget>

namespace {

using LibraryPanel = CVxMainWindowTest;

TEST_F(LibraryPanel, FollowsTheSelectionAndTheFloors)
{
    Start();
    const QWidget& appearance = Child<QWidget>(*window, "AppearancePart");
    const QWidget& floors = Child<QWidget>(*window, "FloorPart");
    EXPECT_FALSE(appearance.isVisible() || floors.isVisible());
    doc->SelectOnly(AddBox(), true);
    EXPECT_TRUE(appearance.isVisible());
    window->ProcessCommand(EVxCommand::AddFloor);
    EXPECT_TRUE(floors.isVisible());
    EXPECT_FALSE(appearance.isVisible());
}

TEST_F(LibraryPanel, ScrollsRatherThanLieUnderTheOtherLeftDocksInALowWindow)
{
    Start();
    std::vector<QDockWidget*> docks;
    for (const char* form : {"CVxLibraryForm", "CVxAlignToolForm", "CVxLayersForm", "CVxCommentsForm"}) {
        auto* dock = qobject_cast<QDockWidget*>(Child<QWidget>(*window, form).parentWidget());
        ASSERT_TRUE(dock) << form;
        dock->setFloating(false);
        window->addDockWidget(Qt::LeftDockWidgetArea, dock, Qt::Vertical);
        dock->show();
        docks.push_back(dock);
    }
    window->showNormal();
    window->resize(960, 560);
    QApplication::processEvents(); // The new size.
    QApplication::processEvents(); // The library's room in it.
    for (std::size_t upper = 0; upper < docks.size(); ++upper)
        for (std::size_t lower = upper + 1; lower < docks.size(); ++lower)
            EXPECT_FALSE(docks[upper]->geometry().intersects(docks[lower]->geometry()))
                << docks[upper]->widget()->objectName().toStdString() << " and "
                << docks[lower]->widget()->objectName().toStdString();
}

TEST_F(LibraryPanel, SelectImageOffersTheDecorationsAndIsOneUndoStep)
{
    Start();
    ASSERT_TRUE(doc->DropLibraryObject(doc->Library.FindObjectByCaption("Flat picture"), 200, 200, false));
    const CVxString before = doc->GetCurrentPart()->AppearFill.Main.TexturePath;
    const int index = doc->SelectedIndex;
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        EXPECT_EQ(Child<QListWidget>(dialog, "ListPages").currentItem()->text(), "Decorations");
        Child<QListWidget>(dialog, "ListTextures").setCurrentRow(1);
        TypeInto(dialog, "EdWidth", "77");
        ClickButton(dialog, QDialogButtonBox::Ok);
    }});
    window->ProcessCommand(EVxCommand::SelectObjectImage);
    EXPECT_EQ(doc->GetFloor().Parts[index].Width, 77);
    EXPECT_NE(doc->GetFloor().Parts[index].AppearFill.Main.TexturePath, before);
    doc->Undo();
    EXPECT_EQ(doc->GetFloor().Parts.at(index).AppearFill.Main.TexturePath, before);
}

} // namespace
