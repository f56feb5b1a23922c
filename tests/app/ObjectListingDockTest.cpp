#include "app/panels/Panels.h"
#include "dialogs/output/PartListForm.h"
#include "support/MainWindowTest.h"

#include <QClipboard>
#include <QDockWidget>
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

} // namespace
