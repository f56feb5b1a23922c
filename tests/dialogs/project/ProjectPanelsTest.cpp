#include "dialogs/project/AlignToolForm.h"
#include "dialogs/project/BkgScanCalibDlg.h"
#include "dialogs/project/LayersForm.h"

#include "support/DialogDriver.h"
#include "support/FakeShell.h"
#include "support/FloatingPanels.h"
#include "support/WallEditorTest.h"
#include "widgets/Docks.h"

#include <QApplication>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace {

using Cmd = EVxCommand;

/// Confirms the input dialog that opens next, with its offered text or the given one.
CVxDialogAnswers::Answer Confirm(const QString& expectedOffer, const std::optional<QString>& text = {})
{
    return [=](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        EXPECT_EQ(input.textValue(), expectedOffer);
        if (text)
            input.setTextValue(*text);
        input.accept();
    };
}

class LayersPanel : public CVxDocumentTest {
protected:
    LayersPanel()
    {
        CVxViewLayers& layers = doc.GetFloor().Layers;
        layers.SetName(0, "Ground");
        layers.AddLayer("Furniture");
        layers.SetVisible(1, false);
        layers.SetTransparency(1, 50);
        layers.AddLayer("");
        layers.Active = 2;
        form.show();
    }

    QListWidget& List() { return Child<QListWidget>(form, "LvLayers"); }
    QStringList Rows()
    {
        QStringList rows;
        for (int row = 0; row < List().count(); ++row)
            rows << List().item(row)->text() + (List().item(row)->checkState() == Qt::Checked ? " +" : " -");
        return rows;
    }
    QAction& Action(const QString& text)
    {
        for (QAction* action : form.GetToolBar()->actions()) {
            if (action->text() == text)
                return *action;
        }
        throw std::runtime_error(text.toStdString());
    }
    CVxViewLayers& Layers() { return doc.GetFloor().Layers; }

    CVxFakeShell shell;
    CVxLayersForm form;
};

class AlignPalette : public CVxDocumentTest {
protected:
    CVxFakeShell shell;
};

/// The layers panel as the program creates it, in a dock.
using LayersDock = AlignPalette;

class CalibrationWindow : public CVxWallEditorTest {
protected:
    void StartCalibration()
    {
        AddBox({10, 10, 60, 60});
        Start();
        QImage scan(200, 100, QImage::Format_RGB32);
        scan.fill(Qt::yellow);
        const QString path = m_folder.filePath("scan.png");
        ASSERT_TRUE(scan.save(path));
        helper.ImageToChoose = path;
        doc.ExecuteCommand(Cmd::SelectFloorPlanImage);
        ASSERT_TRUE(editor.IsCalibrating());
    }
    void Set(CVxBkgScanCalibDlg& window, const QString& length)
    {
        TypeInto(window, "EdScaleLen", length);
        ClickButton(window, "BtnScaleSet");
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

TEST(LayerRows, NameGeneralLayerAndOpacity)
{
    CVxViewLayers layers;
    layers.SetName(0, "Walls");
    layers.AddLayer("");
    layers.SetTransparency(1, 35);
    EXPECT_EQ(GetLayerRowText(layers, 0), "Walls");
    EXPECT_EQ(GetLayerRowText(layers, 1), "General Layer [65%]");
}

TEST(LayerRows, SavedStateIsReadIntoTheScreen)
{
    const QRect screen(0, 0, 1920, 1040);
    const struct {
        const char* Text;
        std::optional<CVxLayerFormState> Expected;
    } cases[] = {
        {"0~-20~3000~100~400~", CVxLayerFormState{{0, 640}, {174, 400}}},
        {"0~1800~10~300~200~", CVxLayerFormState{{1620, 10}, {300, 200}}},
        {"0~5~5~5~", std::nullopt},
        {"0~1~2~3~x~", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        const auto state = ParseLayerFormState(text, screen);
        ASSERT_EQ(state.has_value(), expected.has_value()) << text;
        if (state) {
            EXPECT_EQ(state->Position, expected->Position) << text;
            EXPECT_EQ(state->Size, expected->Size) << text;
        }
    }
}

TEST_F(LayersPanel, ListsTheLayersFromTheTopAndFollowsTheChecks)
{
    EXPECT_EQ(Rows(), QStringList({"General Layer +", "Furniture [50%] -", "Ground +"}));
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_EQ(Action("Show Hidden Layers in 3D").isChecked(), Layers().GetVisibility3D());

    List().setCurrentRow(2);
    EXPECT_EQ(Layers().Active, 0);
    EXPECT_FALSE(Action("Move Down").isEnabled());
    EXPECT_TRUE(Action("Move Up").isEnabled());
    EXPECT_FALSE(doc.Project.IsModified()) << "choosing a layer takes no undo step";

    List().item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(Layers().IsVisible(1));
    EXPECT_EQ(UndoAll(), 1);
}

TEST_F(LayersPanel, AddsAndRenamesWithoutTheOpacitySuffix)
{
    {
        const CVxDialogAnswers answers({Confirm("Layer 3")});
        Action("Add Layer").trigger();
    }
    EXPECT_EQ(Layers().GetCount(), 4);
    EXPECT_EQ(Layers().Active, 3);
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_EQ(List().item(0)->text(), "Layer 3");

    List().setCurrentRow(2);
    {
        const CVxDialogAnswers answers({Confirm("Furniture"), Confirm("Furniture", "Tables")});
        Action("Rename").trigger();
        Action("Rename").trigger();
    }
    EXPECT_EQ(Layers().GetName(1), "Tables");
    EXPECT_EQ(List().item(2)->text(), "Tables [50%]");
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(LayersPanel, RemovesTheActiveLayerAfterClearingTheSelection)
{
    CVxPart onTop = MakePart(EVxPartType::Rectangle, {0, 0, 10, 10});
    onTop.Layer = 2;
    const int index = AddPart(onTop);
    Select({index});
    helper.Answers = {EVxAnswer::No, EVxAnswer::Cancel, EVxAnswer::Yes};
    Action("Remove").trigger();
    Action("Remove").trigger();
    EXPECT_EQ(Layers().GetCount(), 3) << "only Yes removes";

    Action("Remove").trigger();
    EXPECT_EQ(Layers().GetCount(), 2);
    EXPECT_EQ(Layers().Active, 1) << "the layer below the removed top one";
    EXPECT_EQ(doc.SelectedIndex, -1);
    EXPECT_EQ(doc.GetSelectedCount(), 0);
    EXPECT_FALSE(PartAt(index).Used);
    EXPECT_EQ(Rows(), QStringList({"Furniture [50%] -", "Ground +"}));

    helper.Answers = {EVxAnswer::Yes};
    List().setCurrentRow(1);
    Action("Remove").trigger();
    EXPECT_EQ(Layers().GetCount(), 1);
    EXPECT_EQ(Layers().GetName(0), "Furniture");
    EXPECT_FALSE(Action("Remove").isEnabled());
}

TEST_F(LayersPanel, MovesAndFadesTheCurrentLayer)
{
    List().setCurrentRow(1);
    Action("Move Up").trigger();
    EXPECT_EQ(Layers().GetName(2), "Furniture");
    EXPECT_EQ(Layers().Active, 2);
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_FALSE(Action("Move Up").isEnabled());

    QTimer::singleShot(0, [] {
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* entry : menu->actions()) {
            EXPECT_EQ(entry->isChecked(), entry->text() == "50%") << entry->text().toStdString();
            if (entry->text() == "30%")
                entry->trigger();
        }
        menu->close();
    });
    Action("Opacity").trigger();
    EXPECT_EQ(Layers().GetTransparency(2), 70);
    EXPECT_EQ(List().item(0)->text(), "Furniture [30%]");
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(LayersPanel, DoesNothingWithoutAValidLayer)
{
    Layers().Active = 9;
    form.RefreshLayerList();
    EXPECT_EQ(List().currentRow(), -1);
    for (const char* action : {"Rename", "Move Up", "Move Down", "Remove", "Opacity"})
        Action(action).trigger();
    EXPECT_FALSE(doc.Project.IsModified());
}

TEST_F(LayersPanel, MergesVisibleLayersAndTogglesTheirShowingIn3D)
{
    const int index = AddBox({0, 0, 10, 10});
    Select({index});
    Action("Merge Visible").trigger();
    EXPECT_EQ(Rows(), QStringList({"Furniture [50%] -", "Ground +"}));
    EXPECT_EQ(doc.GetSelectedCount(), 0);
    const bool shown = Layers().GetVisibility3D();
    Action("Show Hidden Layers in 3D").trigger();
    EXPECT_NE(Layers().GetVisibility3D(), shown);
    EXPECT_EQ(UndoAll(), 1) << "the 3D toggle takes no undo step";
}

TEST_F(LayersPanel, KeepsItsHeightOnlyAsAStart)
{
    options.LayerFormOptions = "0~10~10~250~300~";
    CVxLayersForm restored;
    EXPECT_EQ(restored.sizeHint().height(), 300);
    EXPECT_GT(restored.maximumHeight(), 300);
    restored.SaveState();
    EXPECT_EQ(options.LayerFormDocked, 1);
    EXPECT_EQ(options.LayerFormOptions, FormatStateText({0, 10, 10, restored.width(), 300}));
}

TEST_F(LayersDock, AFloatingPanelKeepsItsSizeAndIsPulledOntoTheScreenWhole)
{
    const std::vector<CVxFloatingPanelCase> cases = MakeFloatingPanelCases(250, 300);
    options.LayerFormDocked = 0;
    for (const auto& row : cases) {
        const CVxStringA state =
            FormatStateText({0, row.Saved.x(), row.Saved.y(), row.Size.width(), row.Size.height()});
        SCOPED_TRACE(state.c_str());
        options.LayerFormOptions = state;
        CVxLayersForm* form = CreateLayersDock();
        const std::unique_ptr<QDockWidget> dock = ShowFloatingPanel(form, row);
        form->SaveState();
        EXPECT_EQ(options.LayerFormOptions,
                  FormatStateText({0, row.Shown.x(), row.Shown.y(), row.Size.width(), row.Size.height()}));
        EXPECT_EQ(options.LayerFormDocked, 0);
    }
}

TEST_F(AlignPalette, ItsButtonsAreTheCommandActions)
{
    CVxAlignToolForm palette;
    const QList<QToolBar*> rows = palette.findChildren<QToolBar*>();
    ASSERT_EQ(rows.size(), 2);
    int buttons = 0;
    for (const QToolBar* row : rows) {
        for (QAction* action : row->actions()) {
            if (action->isSeparator())
                continue;
            ++buttons;
            auto* command = qobject_cast<CVxAction*>(action);
            ASSERT_TRUE(command);
            EXPECT_EQ(shell.FindAction(command->GetCommand()), command);
            EXPECT_EQ(command->isCheckable(), command->GetCommand() == Cmd::AlignRelativeToProject ||
                                                  command->GetCommand() == Cmd::AlignRelativeToDrawing);
            EXPECT_FALSE(action->icon().isNull());
        }
    }
    EXPECT_EQ(buttons, 17);
    EXPECT_EQ(palette.windowTitle(), "Align or Distribute");
    EXPECT_GT(palette.GetPaletteSize().width(), rows[0]->sizeHint().width());
}

TEST_F(AlignPalette, TheTwoReferencesExcludeEachOther)
{
    doc.ExecuteCommand(Cmd::AlignRelativeToProject);
    EXPECT_TRUE(options.AlignWithRespectToRoom);
    doc.ExecuteCommand(Cmd::AlignRelativeToDrawing);
    EXPECT_TRUE(options.AlignWithRespectToDrawing);
    EXPECT_FALSE(options.AlignWithRespectToRoom);
    doc.ExecuteCommand(Cmd::AlignRelativeToDrawing);
    EXPECT_FALSE(options.AlignWithRespectToDrawing || options.AlignWithRespectToRoom);
}

TEST_F(AlignPalette, StoresWhetherItFloatsAndKeepsTheTouchLayoutsVisibility)
{
    CVxAlignToolForm* palette = CreateAlignToolDock();
    const std::unique_ptr<QWidget> dock(palette->parentWidget());
    palette->ShowDock(true);
    dock->show();
    palette->SaveState();
    EXPECT_TRUE(options.AlignPaletteDock);
    EXPECT_TRUE(options.ShowAlignPalette);

    helper.TouchMode = true;
    palette->ShowDock(false);
    palette->SaveState();
    EXPECT_TRUE(options.ShowAlignPalette);

    qobject_cast<QDockWidget*>(dock.get())->setFloating(true);
    palette->SaveState();
    EXPECT_FALSE(options.AlignPaletteDock);
    CVxAlignToolForm* next = CreateAlignToolDock();
    const std::unique_ptr<QWidget> nextDock(next->parentWidget());
    EXPECT_TRUE(qobject_cast<QDockWidget*>(nextDock.get())->isFloating());
    EXPECT_EQ(qobject_cast<QDockWidget*>(nextDock.get())->allowedAreas(), Qt::LeftDockWidgetArea);
}

TEST_F(CalibrationWindow, ShowsTheProjectUnit)
{
    doc.Project.Unit = EVxUnit::Inch;
    EXPECT_EQ(Child<QLabel>(CVxBkgScanCalibDlg(), "LbScaleLenUnit").text(), "\"");
    doc.Project.Unit = EVxUnit::Centimetre;
    EXPECT_EQ(Child<QLabel>(CVxBkgScanCalibDlg(), "LbScaleLenUnit").text(), "cm");
}

TEST_F(CalibrationWindow, SetScalesTheImageByTheTypedLength)
{
    StartCalibration();
    CVxBkgScanCalibDlg window;
    const CVxPart before = doc.FloorPlanImage;
    ASSERT_EQ(PartAt(0).Height, 100);
    for (const char* ignored : {"abc", "0", "-5", "nan"})
        Set(window, ignored);
    EXPECT_EQ(helper.Messages.size(), 2u) << "the two texts that are no number are refused aloud";
    PartAt(0).Height = 0;
    Set(window, "250");
    EXPECT_EQ(doc.FloorPlanImage.Width, before.Width) << "nor a scale object without length";
    PartAt(0).Height = 100;
    Set(window, "250");
    Set(window, "250");
    EXPECT_DOUBLE_EQ(doc.FloorPlanImage.Width, before.Width * 2.5);
    EXPECT_DOUBLE_EQ(doc.FloorPlanImage.Height, before.Height * 2.5);
    EXPECT_EQ(PartAt(0).Height, 250);

    window.reject();
    EXPECT_FALSE(editor.IsCalibrating());
    Accept();
    EXPECT_EQ(CountParts(), 1);
    EXPECT_EQ(PartAt(0).Type, EVxPartType::Rectangle);
    EXPECT_DOUBLE_EQ(doc.GetFloor().BkgScanRect.Width(), before.Width * 2.5);
}

TEST_F(CalibrationWindow, AStaleWindowChangesNothing)
{
    StartCalibration();
    CVxBkgScanCalibDlg window;
    window.show();
    window.reject();
    EXPECT_FALSE(window.isVisible());
    const CVxPart image = doc.FloorPlanImage;
    AddBox({200, 100, 220, 120});
    const int parts = CountParts();

    Set(window, "500");
    window.reject();
    EXPECT_EQ(doc.FloorPlanImage.Width, image.Width);
    EXPECT_EQ(CountParts(), parts) << "nothing restored over later edits";
}
