#include "app/MainScrollArea.h"
#include "model/project/PrintSetup.h"
#include "support/MainWindowTest.h"

#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <QToolBar>

#include <optional>

namespace {

using Cmd = EVxCommand;
using Mode = EVxEditingMode;
using EditingModeKeys = CVxMainWindowTest;

struct ModeKey {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Name;
};

constexpr ModeKey kModeKeys[] = {
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
    {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
};

/// What a key did: the mode that is active after it, and the project once that mode was discarded.
struct Outcome {
    std::optional<Mode> ActiveMode;
    QByteArray Project;

    bool operator==(const Outcome& other) const { return ActiveMode == other.ActiveMode && Project == other.Project; }
};

/// The first widget of a panel or a tool bar that a click gives the focus to.
QWidget* FindFocusable(const QWidget& panel)
{
    for (QWidget* widget : panel.findChildren<QWidget*>()) {
        if ((widget->focusPolicy() & Qt::ClickFocus) && widget->isVisible() && widget->isEnabled() &&
            widget->window() == panel.window())
            return widget;
    }
    return nullptr;
}

TEST_F(EditingModeKeys, EveryModeTakesItsKeysFromEachOfItsPanelsAsFromThePlan)
{
    CVxProject house = MakeFurnishedHouse();
    CVxPart polygon = MakePart(EVxPartType::Polygon, {300, 150, 400, 250});
    polygon.Polygon = CVxPolygon({{0, 0}, {1000, 0}, {0, 1000}});
    const int polygonSlot = house.Floors[0].AddPart(polygon);
    house.Attachments.Items.resize(1);
    house.Attachments.Items[0].Path = folder.Path("hall.png");
    ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(house.Attachments.Items[0].Path.ToQString()));
    StartWith(house);
    window->ProcessCommand(Cmd::Comments);
    window->GetPanels().ShowDock(EVxPanel::ObjectListing, true);
    window->GetPanels().ShowDock(EVxPanel::Align, true);

    CVxPrintSetup page;
    page.PaperWidth = 4760;
    page.PaperHeight = 6776;
    page.ResolutionX = 600;
    const std::pair<Mode, std::function<void()>> modes[] = {
        {Mode::Side,
         [&] {
             doc->SelectOnly(HousePart::kBox, true);
             ASSERT_TRUE(doc->SetSideEditing(true, false, EVxViewSide::Bottom));
         }},
        {Mode::Wall, [&] { window->ProcessCommand(Cmd::EditWalls); }},
        {Mode::Polygon, [&] { ASSERT_TRUE(doc->SetPolygonEditing(true, false, polygonSlot)); }},
        {Mode::PageLayout,
         [&] { ASSERT_TRUE(doc->SetPageLayoutEditing(true, false, folder.Path("layout.vnp"), &page)); }},
        {Mode::Attachments, [&] { window->ProcessCommand(Cmd::Attachments); }},
        {Mode::Annotations, [&] { window->ProcessCommand(Cmd::Annotations); }},
        {Mode::Viewpoints, [&] { ASSERT_TRUE(doc->SetViewpointEditing(true)); }},
        {Mode::Terrain, [&] { window->ProcessCommand(Cmd::TerrainEditor); }},
    };
    // The page layout was started from the print dialog, and returns to it.
    const auto backToPrinting = [] {
        return CVxDialogAnswers::Answer([](QDialog& dialog) {
            EXPECT_STREQ(dialog.metaObject()->className(), "CVxPrintDlg");
            dialog.reject();
        });
    };
    const auto press = [&](Mode mode, const std::function<void()>& start, const ModeKey& key,
                           const std::function<QWidget*()>& focus) -> std::optional<Outcome> {
        start();
        if (!doc->IsModeActive(mode) || !focus())
            return std::nullopt;
        QWidget* target = focus();
        QApplication::setActiveWindow(target->window());
        target->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), target);
        {
            std::deque<CVxDialogAnswers::Answer> answers;
            const bool ends = key.Key == Qt::Key_Escape || key.Key == Qt::Key_Return;
            if (mode == Mode::PageLayout && ends)
                answers.push_back(backToPrinting());
            const CVxDialogAnswers answering(answers);
            QTest::keyClick(target, key.Key, key.Modifiers);
        }
        Outcome outcome{doc->GetActiveMode(), {}};
        if (doc->ActiveEditor) {
            std::deque<CVxDialogAnswers::Answer> answers;
            if (mode == Mode::PageLayout)
                answers.push_back(backToPrinting());
            const CVxDialogAnswers answering(answers);
            doc->EndEditingMode(true, true);
        }
        outcome.Project = GetProjectText(doc->Project);
        return outcome;
    };

    for (const auto& [mode, start] : modes) {
        start();
        ASSERT_EQ(doc->GetActiveMode(), mode);
        // The panels and bars that the mode leaves to the user, by their titles.
        QStringList panels;
        for (const QWidget* panel : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if ((qobject_cast<const QDockWidget*>(panel) || qobject_cast<const QToolBar*>(panel)) &&
                panel->isVisible() && FindFocusable(*panel))
                panels += panel->windowTitle();
        }
        {
            std::deque<CVxDialogAnswers::Answer> answers;
            if (mode == Mode::PageLayout)
                answers.push_back(backToPrinting());
            const CVxDialogAnswers answering(answers);
            doc->EndEditingMode(true, true);
        }
        EXPECT_FALSE(panels.isEmpty()) << "mode " << int(mode);

        for (const ModeKey& key : kModeKeys) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << ", " << key.Name);
            const std::optional<Outcome> onThePlan =
                press(mode, start, key, [&]() -> QWidget* { return window->GetScrollArea(); });
            ASSERT_TRUE(onThePlan);
            for (const QString& title : panels) {
                SCOPED_TRACE(title.toStdString());
                const auto inThePanel = [&]() -> QWidget* {
                    for (QWidget* panel : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                        if (panel->windowTitle() == title && panel->isVisible())
                            return FindFocusable(*panel);
                    }
                    return nullptr;
                };
                const std::optional<Outcome> outcome = press(mode, start, key, inThePanel);
                ASSERT_TRUE(outcome);
                EXPECT_EQ(outcome->ActiveMode, onThePlan->ActiveMode);
                EXPECT_TRUE(outcome->Project == onThePlan->Project)
                    << FirstDifferingLine(onThePlan->Project, outcome->Project);
            }
        }
    }
}

} // namespace
