#include "app/MainMenus.h"
#include "dialogs/project/AlignToolForm.h"
#include "dialogs/project/BkgScanCalibDlg.h"
#include "dialogs/project/LayersForm.h"
#include "editors/walls/WallEditor.h"
#include "support/MainWindowTest.h"
#include "support/RefusedPictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolBar>

namespace {

using Cmd = EVxCommand;
using ProjectPanels = CVxMainWindowTest;

QDockWidget& DockOf(const QWidget& form)
{
    return *qobject_cast<QDockWidget*>(form.parentWidget());
}

TEST_F(ProjectPanels, CommandsToggleTheDocksAndTheirCheckMarks)
{
    Start();
    auto& layers = Child<CVxLayersForm>(*window, "CVxLayersForm");
    auto& palette = Child<CVxAlignToolForm>(*window, "CVxAlignToolForm");
    EXPECT_FALSE(layers.IsDockVisible()) << "hidden at start";
    EXPECT_EQ(DockOf(palette).allowedAreas(), Qt::LeftDockWidgetArea);

    window->ProcessCommand(Cmd::ShowLayersWindow);
    EXPECT_TRUE(layers.IsDockVisible());
    EXPECT_TRUE(ActionOf(Cmd::ShowLayersWindow).isChecked());
    window->ProcessCommand(Cmd::Layers);
    EXPECT_FALSE(layers.IsDockVisible()) << "34 and 64 toggle the same panel";
    EXPECT_FALSE(ActionOf(Cmd::ShowLayersWindow).isChecked());

    const bool shown = palette.IsDockVisible();
    window->ProcessCommand(Cmd::ShowAlignmentPalette);
    EXPECT_NE(palette.IsDockVisible(), shown);
    EXPECT_EQ(ActionOf(Cmd::ShowAlignmentPalette).isChecked(), !shown);
}

TEST_F(ProjectPanels, EachDockOpensWideEnoughForItsTitleOnAFirstStartInBothDirections)
{
    // On a first start no side has a width yet, and a panel alone on its side took the width of nothing.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const EVxPanel id :
             {EVxPanel::Comments, EVxPanel::Layers, EVxPanel::Setup3D, EVxPanel::ObjectListing, EVxPanel::Align}) {
            SCOPED_TRACE(testing::Message()
                         << "panel " << int(id) << (direction == Qt::RightToLeft ? ", mirrored" : ""));
            options.LeftDockWidth = options.RightDockWidth = 0;
            options.ShowLibTab = options.ShowPartListing = options.ShowAlignPalette = options.CommentsFormVisible =
                false;
            options.AlignPaletteDock = true;
            Start();
            QApplication::setLayoutDirection(direction);
            window->GetPanels().ShowDock(id, true);
            QApplication::processEvents();

            const QDockWidget& dock = *window->GetPanels().Find(id)->GetDock();
            ASSERT_TRUE(dock.isVisible() && !dock.isFloating());
            int buttons = 0;
            for (const auto* button : dock.findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
                buttons += button->isVisible() ? button->width() : 0;
            const int margin = dock.style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, &dock);
            EXPECT_GE(dock.width(), dock.fontMetrics().horizontalAdvance(dock.windowTitle()) + buttons + 4 * margin)
                << qPrintable(dock.windowTitle());
            EXPECT_GE(dock.widget()->width(), dock.widget()->minimumSizeHint().width());
            Quit();
        }
    }
}

TEST_F(ProjectPanels, FloatingDocksFloatAgainAfterARestart)
{
    Start();
    window->ProcessCommand(Cmd::ShowLayersWindow);
    auto* layers = &Child<CVxLayersForm>(*window, "CVxLayersForm");
    auto* palette = &Child<CVxAlignToolForm>(*window, "CVxAlignToolForm");
    palette->ShowDock(true);
    DockOf(*layers).setFloating(true);
    DockOf(*layers).move(120, 140);
    DockOf(*palette).setFloating(true);
    ASSERT_TRUE(window->close());
    Quit();
    EXPECT_FALSE(options.AlignPaletteDock);
    EXPECT_TRUE(options.ShowAlignPalette);
    EXPECT_EQ(options.LayerFormDocked, 0);

    Start();
    layers = &Child<CVxLayersForm>(*window, "CVxLayersForm");
    palette = &Child<CVxAlignToolForm>(*window, "CVxAlignToolForm");
    EXPECT_TRUE(DockOf(*palette).isFloating());
    EXPECT_TRUE(palette->IsDockVisible());
    EXPECT_TRUE(DockOf(*layers).isFloating());
    EXPECT_EQ(layers->GetFloatingPosition(), QPoint(120, 140));
}

TEST_F(ProjectPanels, LayersShowInTheMenuAndSurviveSaving)
{
    StartWith(CVxProject());
    window->ProcessCommand(Cmd::ShowLayersWindow);
    auto& layers = Child<CVxLayersForm>(*window, "CVxLayersForm");
    const auto answerWith = [](const QString& text) {
        return [text](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue(text);
            dialog.accept();
        };
    };
    const auto trigger = [&layers](const QString& text) {
        for (QAction* action : layers.GetToolBar()->actions()) {
            if (action->text() == text)
                action->trigger();
        }
    };
    {
        const CVxDialogAnswers answers({answerWith("Lamps"), answerWith("Lights")});
        trigger("Add Layer");
        EXPECT_EQ(window->GetMenus().PlaceToLayer->actions().value(0)->text(), "1 Lamps");
        trigger("Rename");
    }
    const QList<QAction*> entries = window->GetMenus().PlaceToLayer->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), "1 Lights");
    ASSERT_TRUE(window->Save());

    Quit();
    Start({projectPath.ToQString()});
    auto& reopened = Child<CVxLayersForm>(*window, "CVxLayersForm");
    EXPECT_TRUE(reopened.IsDockVisible()) << "a floor with two layers brings the panel up";
    EXPECT_EQ(Child<QListWidget>(reopened, "LvLayers").item(0)->text(), "Lights");
}

TEST_F(ProjectPanels, TheSideEditorKeepsTheListButNotItsToolBar)
{
    Start();
    doc->SelectOnly(AddBox(), true);
    const CVxDialogAnswers answers({[](QDialog& dialog) { ClickButton(dialog, "BtnLeft"); }});
    window->ProcessCommand(Cmd::EditFromSide);
    ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Side));
    auto& layers = Child<CVxLayersForm>(*window, "CVxLayersForm");
    EXPECT_FALSE(layers.GetToolBar()->isEnabled());
    EXPECT_TRUE(layers.isEnabled());
    doc->EndEditingMode(false, true);
    EXPECT_TRUE(layers.GetToolBar()->isEnabled());
}

TEST_F(ProjectPanels, EditFromSideWithoutSelectionOnlyExplains)
{
    Start();
    const CVxDialogAnswers answers({AnswerMessage("Select the objects", QMessageBox::Ok)});
    window->ProcessCommand(Cmd::EditFromSide);
    EXPECT_FALSE(doc->ActiveEditor);
}

TEST_F(ProjectPanels, TheImageButtonOfTheWallEditorIsNotLeftPressedByAFileThatIsNoPicture)
{
    Start();
    window->ProcessCommand(Cmd::EditWalls);
    QAction& button = ActionOf(Cmd::BuildOnFloorPlanImage);
    ASSERT_TRUE(button.isCheckable());
    for (const auto& [kind, path] : WriteRefusedPictures(folder)) {
        SCOPED_TRACE(kind);
        const CVxDialogAnswers answers(
            {ChooseFile(path), AnswerMessage("This file is no picture:\n" + path.ToQString(), QMessageBox::Ok)});
        button.trigger();
        EXPECT_FALSE(button.isChecked());
        EXPECT_TRUE(doc->GetFloor().BkgScan.IsEmpty());
    }
    ASSERT_TRUE(doc->EndEditingMode(true, true));
}

TEST_F(ProjectPanels, CalibrationWindowIsFreshEachTimeAndItsCloseBringsTheObjectsBack)
{
    Start();
    AddBox();
    QImage scan(200, 100, QImage::Format_RGB32);
    scan.fill(Qt::yellow);
    const CVxString path = folder.Path("scan.png");
    ASSERT_TRUE(scan.save(path.ToQString()));
    doc->GetFloor().BkgScan = path;
    window->ProcessCommand(Cmd::EditWalls);
    ASSERT_TRUE(doc->LoadFloorPlanImage(nullptr, true));
    window->ProcessCommand(Cmd::CalibrateFloorPlanImage);
    auto* first = window->findChild<CVxBkgScanCalibDlg*>();
    ASSERT_TRUE(first && first->isVisible());
    TypeInto(*first, "EdScaleLen", "250");
    window->ProcessCommand(Cmd::CalibrateFloorPlanImage);
    const QList<CVxBkgScanCalibDlg*> windows = window->findChildren<CVxBkgScanCalibDlg*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(Child<QLineEdit>(*windows[0], "EdScaleLen").text().isEmpty());

    windows[0]->reject();
    EXPECT_FALSE(doc->GetEditor<CVxWallEditor>().IsCalibrating());
    window->ProcessCommand(Cmd::AcceptChanges);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);

    window->ProcessCommand(Cmd::EditWalls);
    window->ProcessCommand(Cmd::CalibrateFloorPlanImage);
    ASSERT_TRUE(window->findChild<CVxBkgScanCalibDlg*>()->isVisible());
    ASSERT_TRUE(doc->EndEditingMode(true, true));
    EXPECT_FALSE(window->findChild<CVxBkgScanCalibDlg*>()->isVisible()) << "the end of the mode ends the calibration";
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);
}

} // namespace
