#include "app/panels/Panels.h"
#include "dialogs/output/PartListForm.h"
#include "dialogs/output/PartListing.h"
#include "support/MainWindowTest.h"
#include "widgets/Action.h"
#include "widgets/Docks.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

// A choice is in the options file soon after it is made, wherever it is made, and not only at a clean exit: a crash
// costs none.

namespace {

using Cmd = EVxCommand;
using ChoicesAfterCrash = CVxMainWindowTest;

int GetStoredListingColumns(const CVxOptions& options)
{
    const std::vector<int> state = ParseStateText(options.PartListingOptions);
    return state.empty() ? 0 : state.front();
}

/// Adds the price column through the listing's column menu, with the mouse.
void AddPriceColumn(CVxMainWindow& window)
{
    window.ProcessCommand(Cmd::ShowObjectListing);
    auto& listing = *window.GetPanels().FindForm<CVxPartListForm>(EVxPanel::ObjectListing);
    QTest::mouseClick(&Child<QToolButton>(listing, "BtnColDef"), Qt::LeftButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    for (QAction* action : menu->actions()) {
        const auto* column = qobject_cast<CVxAction*>(action);
        if (column && column->GetSubIndex() == int(EVxListingColumn::Price)) {
            ASSERT_FALSE(action->isChecked());
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no price column in the menu";
}

TEST_F(ChoicesAfterCrash, EveryChoiceIsInTheOptionsFileSoonAfterItIsMade)
{
    const auto typeAutoSaveInterval = [](QDialog& dialog) {
        TypeInto(dialog, "EdAutoSave", "7");
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
    const struct {
        const char* What;
        std::function<void(CVxMainWindow&)> Choose;
        std::function<bool(const CVxOptions&)> Kept;
    } choices[] = {
        {"a price column added to the listing", AddPriceColumn,
         [](const CVxOptions& stored) {
             return HasListingColumn(GetStoredListingColumns(stored), EVxListingColumn::Price) &&
                    stored.ShowPartListing;
         }},
        {"feet and inches switched by their key",
         [](CVxMainWindow& window) { QTest::keyClick(window.centralWidget(), Qt::Key_F, Qt::ShiftModifier); },
         [](const CVxOptions& stored) { return stored.ConvertFeetInEdit != CVxOptions().ConvertFeetInEdit; }},
        {"the touch layout by its command", [](CVxMainWindow& window) { window.ProcessCommand(Cmd::TouchMode); },
         [](const CVxOptions& stored) { return stored.TouchInterface; }},
        {"the autosave interval in the Options",
         [&](CVxMainWindow& window) {
             const CVxDialogAnswers answers({typeAutoSaveInterval});
             window.ProcessCommand(Cmd::Options);
         },
         [](const CVxOptions& stored) { return stored.AutoSaveInterval == 7; }},
        {"the window maximised", [](CVxMainWindow& window) { window.showMaximized(); },
         [](const CVxOptions& stored) { return stored.MainWndMax; }},
        {"the window made normal again after it was maximised, at the place that it had",
         [](CVxMainWindow& window) {
             window.setGeometry(120, 90, 900, 600);
             ASSERT_TRUE(IsStoredSoon([](const CVxOptions& stored) { return stored.MainWndWidth == 900; }));
             window.showMaximized();
             ASSERT_TRUE(IsStoredSoon([](const CVxOptions& stored) { return stored.MainWndMax; }));
             window.showNormal();
         },
         [](const CVxOptions& stored) {
             return !stored.MainWndMax && stored.MainWndWidth == 900 && stored.MainWndHeight == 600;
         }},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.What);
        Start();
        ASSERT_FALSE(choice.Kept(ReadStoredOptions()));
        choice.Choose(*window);
        EXPECT_TRUE(IsStoredSoon(choice.Kept));
        Quit();
        options = {};
        options.Language = 1033;
        options.Country = "US";
        options.MainWndMax = false;
        ASSERT_TRUE(options.Save());
    }
}

TEST_F(ChoicesAfterCrash, TheFirstRunsLanguageAndCountryAreStoredAtOnce)
{
    options.Language = 1;
    options.Country.Empty();
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Language");
        dialog.accept();
    }});
    Start();
    const CVxOptions stored = ReadStoredOptions();
    EXPECT_NE(stored.Language, 1);
    EXPECT_FALSE(stored.Country.IsEmpty());
}

} // namespace
