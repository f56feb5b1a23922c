#include "app/panels/Panels.h"
#include "dialogs/output/PartListForm.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

namespace {

using Cmd = EVxCommand;
using MainWindow = CVxMainWindowTest;

CVxPartListForm& Listing(CVxMainWindow& window)
{
    return *window.GetPanels().FindForm<CVxPartListForm>(EVxPanel::ObjectListing);
}

TEST_F(MainWindow, TheObjectListingFollowsThePlanAndKeepsItsPlace)
{
    Start();
    EXPECT_FALSE(ActionOf(Cmd::ShowObjectListing).isChecked());
    window->ProcessCommand(Cmd::ShowObjectListing);
    EXPECT_TRUE(ActionOf(Cmd::ShowObjectListing).isChecked());

    constexpr int kObjects = 2000;
    for (int i = 0; i < kObjects; ++i) {
        const double x = i % 50 * 9.0;
        const double y = i / 50 * 7.0;
        doc->GetFloor().AddPart(MakePart(EVxPartType::Rectangle, {x, y, x + 8, y + 6}));
    }
    doc->SelectAll();
    QTest::qWait(1);
    auto& table = Child<QTableWidget>(Listing(*window), "PartView");
    EXPECT_EQ(table.rowCount(), kObjects);
    EXPECT_EQ(table.selectionModel()->selectedRows().size(), kObjects);

    table.selectRow(3);
    EXPECT_EQ(doc->GetSelectedCount(), 1);
    EXPECT_TRUE(doc->GetFloor().Parts[3].Selected);

    const CVxDialogAnswers answers({[](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); }});
    window->ProcessCommand(Cmd::CopyListingToClipboard);
    EXPECT_EQ(QGuiApplication::clipboard()->text().count('\n'), kObjects);

    auto* floating = qobject_cast<QDockWidget*>(Listing(*window).parentWidget());
    floating->setFloating(true);
    floating->move(120, 140);
    doc->Project.Modified = false;
    window->close();
    Quit();
    EXPECT_FALSE(options.PartListingDocked);
    EXPECT_TRUE(options.ShowPartListing);
    Start();
    auto* dock = qobject_cast<QDockWidget*>(Listing(*window).parentWidget());
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(MainWindow, DeleteInTheObjectListingRemovesTheObjectsOfItsSelectedRows)
{
    Start();
    window->ProcessCommand(Cmd::ShowObjectListing);
    const int boxes[] = {AddBox({20, 20, 80, 60}), AddBox({100, 20, 160, 60}), AddBox({180, 20, 240, 60})};
    const auto used = [&] {
        std::vector<int> remaining;
        for (const int slot : boxes) {
            if (doc->GetFloor().GetUsedPart(slot))
                remaining.push_back(slot);
        }
        return remaining;
    };
    QTest::qWait(1);
    CVxPartListForm& listing = Listing(*window);
    auto& table = Child<QTableWidget>(listing, "PartView");
    auto& find = Child<QLineEdit>(listing, "EdFind");
    ASSERT_EQ(table.rowCount(), 3);
    QApplication::setActiveWindow(window.get());

    // In the search field the key deletes text.
    find.setFocus();
    find.setText("Box");
    find.setCursorPosition(0);
    table.selectRow(0);
    QTest::keyClick(&find, Qt::Key_Delete);
    EXPECT_EQ(find.text(), "ox");
    EXPECT_EQ(used().size(), 3u);

    table.clearSelection();
    table.setSelectionMode(QAbstractItemView::MultiSelection);
    table.selectRow(0);
    table.selectRow(2);
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Delete);
    EXPECT_THAT(used(), testing::ElementsAre(boxes[1]));
    QTest::qWait(1);
    EXPECT_EQ(table.rowCount(), 1);
    window->ProcessCommand(Cmd::Undo);
    EXPECT_EQ(used().size(), 3u);
}

} // namespace
