#include "foundation/system/Folders.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/TestFiles.h"
#include "widgets/DialogSetup.h"
#include "widgets/Docks.h"
#include "widgets/FitToScreen.h"
#include "widgets/HomeFormClickableLabel.h"
#include "widgets/StandardDialogs.h"
#include "widgets/TouchMenuOtherDlg.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

namespace {

class DialogHelpers : public CVxDocumentTest {
protected:
    CVxFakeShell shell;
};

void Tap(QDialog& menu, const QString& text)
{
    for (auto* link : menu.findChildren<CVxHomeFormClickableLabel*>()) {
        if (link->text() == text && link->isVisible())
            return QTest::mouseClick(link, Qt::LeftButton);
    }
    FAIL() << "No link " << text.toStdString();
}

} // namespace

TEST(FitToScreen, AWindowLiesOnItsScreenWithItsTitleBarAndAPopupWithout)
{
    for (const bool popup : {false, true}) {
        QWidget window(nullptr, popup ? Qt::Popup : Qt::Window);
        const QRect screen = window.screen()->availableGeometry();
        window.setGeometry(screen.left() + 10, screen.top() + 10, 300, screen.height() + 100);
        FitWidgetToScreen(&window);
        const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
        if (popup) {
            EXPECT_EQ(window.geometry(), QRect(screen.left() + 10, screen.top(), 300, screen.height()));
        } else {
            EXPECT_GE(window.y(), screen.top() + titleBar);
            EXPECT_LE(window.geometry().bottom(), screen.bottom());
        }
    }
}

TEST(FitToScreen, ADialogKeepsItsPlaceAndSizeWhenTheWindowSystemHandsItOlderOnes)
{
    // As a window manager that answers late hands back what the dialog asked for before it was fitted.
    const struct {
        const char* what;
        std::function<void(QWindow&)> answer;
    } answers[] = {
        {"a pixel wider", [](QWindow& window) { window.resize(window.size() + QSize(1, 0)); }},
        {"above the screen",
         [](QWindow& window) { window.setPosition(window.x(), window.screen()->geometry().y() - 10); }},
    };
    for (const auto& [what, answer] : answers) {
        SCOPED_TRACE(what);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QLabel("A caption that the dialog is fitted to"));
        MakeFixedSizeDialog(&dialog);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect fitted = dialog.geometry();
        answer(*dialog.windowHandle());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return dialog.geometry() == fitted && dialog.windowHandle()->geometry() == fitted;
        })) << "at "
            << dialog.geometry().x() << ", " << dialog.geometry().y() << " of " << dialog.width() << " x "
            << dialog.height();
        EXPECT_EQ(dialog.baseSize(), fitted.size());
    }
}

TEST(UnitLabels, StandAgainstTheirFieldInRightToLeftLayoutsWhateverTheirScript)
{
    // A label places its text by the direction of the text, so a unit in a right-to-left script is aligned to the
    // left to come out on the right, where the mirrored row has its field.
    for (const QString& unit : {QString("cm"), QString::fromUtf8("\u05e1\u05f4\u05de")}) {
        QLabel label(unit);
        label.setLayoutDirection(Qt::RightToLeft);
        label.setFixedSize(120, 24);
        AlignUnitLabels({&label});
        const QImage picture = label.grab().toImage();
        int firstInk = picture.width();
        for (int x = 0; x < picture.width(); ++x) {
            for (int y = 0; y < picture.height(); ++y) {
                if (qGray(picture.pixel(x, y)) < qGray(picture.pixel(0, 0)) - 60)
                    firstInk = std::min(firstInk, x);
            }
        }
        EXPECT_GT(firstInk, picture.width() / 2) << unit.toStdString();
    }
}

TEST_F(DialogHelpers, FiltersAndExtensions)
{
    EXPECT_EQ(MakePortableFilter("Images (2D) (*.png;*.jpg);;All (*.*)"),
              "Images (2D) (*.png *.PNG *.jpg *.JPG);;All (*)");
    const char* cases[][3] = {
        {"/j.doe/plan", "PNG (*.png *.PNG)", "/j.doe/plan.png"},
        {"plan.Png", "PNG (*.png)", "plan.Png"},
        {"plan.jpg", "PNG (*.png)", "plan.jpg.png"},
        {"plan", "All (*)", "plan"},
    };
    for (const auto& [path, filter, result] : cases)
        EXPECT_EQ(AppendFilterExtension(path, filter).toStdString(), result);
}

TEST_F(DialogHelpers, AppendedExtensionNeverReplacesAFileUnasked)
{
    CVxTestFolder folder;
    folder.Write("plan.vnp", "work");
    options.LastOpenFolder = folder.Path();
    const auto typePlan = [](QDialog& dialog) {
        TypeInto(dialog, "fileNameEdit", "plan");
        dialog.accept();
    };
    const CVxDialogAnswers answers({typePlan, [](QDialog&) {}, typePlan});
    helper.Answers = {EVxAnswer::No, EVxAnswer::Yes};
    EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), "");
    EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), folder.Path("plan.vnp"));
    EXPECT_EQ(helper.Messages.size(), 2u);
}

TEST_F(DialogHelpers, TheReplaceQuestionNamesTheFileThatIsWritten)
{
    CVxTestFolder folder;
    folder.Write("full", "not ours"); // As a device would stand in its folder.
    folder.Write("plan.vnp", "work");
    options.LastOpenFolder = folder.Path();
    const auto type = [](const char* name) {
        return [name](QDialog& dialog) {
            TypeInto(dialog, "fileNameEdit", name);
            dialog.accept();
        };
    };
    const CVxDialogAnswers answers({type("full"), type("plan.vnp"), [](QDialog&) {}});
    helper.Answers = {EVxAnswer::No};
    EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), folder.Path("full.vnp"));
    EXPECT_TRUE(helper.Messages.empty());
    // The dialog itself asks nothing, so the one question names the whole name; No asks for another.
    EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), "");
    ASSERT_EQ(helper.Messages.size(), 1u);
    EXPECT_TRUE(helper.Messages[0].Text.StartsWith(folder.Path("plan.vnp"))) << helper.Messages[0].Text;
}

TEST_F(DialogHelpers, SaveStartsInAFolderThatCanBeWritten)
{
    CVxTestFolder folder;
    QString shown;
    const auto look = [&shown](QDialog& dialog) { shown = static_cast<QFileDialog&>(dialog).directory().path() + '/'; };
    const struct {
        QString last, expected;
    } cases[] = {
        {folder.Path().ToQString(), folder.Path().ToQString()},
        {folder.Path("gone/").ToQString(), GetUserDocsPath().ToQString()},
    };
    for (const auto& [last, expected] : cases) {
        options.LastOpenFolder = last;
        const CVxDialogAnswers answers({look});
        EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), "");
        EXPECT_EQ(shown.toStdString(), expected.toStdString());
    }
}

TEST_F(DialogHelpers, FileDialogShowsItsColumnsAndPlacesWhole)
{
    CVxTestFolder folder;
    folder.Write("Two-bedroom flat.vnp", "work");
    ASSERT_TRUE(QDir().mkpath(folder.Path("Exports").ToQString()));
    options.LastOpenFolder = folder.Path();
    options.AppUseCustomOpenSaveDlg = true;
    const auto look = [](QDialog& dialog) {
        // Asked as an item view, whose size hints are public.
        QAbstractItemView& view = Child<QTreeView>(dialog, "treeView");
        auto& places = Child<QListView>(dialog, "sidebar");
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.model()->rowCount(view.rootIndex()) > 0; }));
        QTest::qWait(50);
        const QHeaderView& header = *Child<QTreeView>(dialog, "treeView").header();
        // Names may be elided on a small screen, as they are on any when they are long.
        for (int column = 1; column < header.count(); ++column)
            EXPECT_GE(header.sectionSize(column), view.sizeHintForColumn(column)) << "column " << column;
        EXPECT_LE(header.length(), view.viewport()->width());
        EXPECT_GE(places.viewport()->width(), places.sizeHintForColumn(0));
        EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
    };
    const CVxDialogAnswers answers({look, look, look});
    EXPECT_EQ(SelectFileToOpen(nullptr, "Open", "Projects (*.vnp)"), "");
    EXPECT_EQ(SelectFileToSave(nullptr, "Save", "Project", "Projects (*.vnp)"), "");
    EXPECT_EQ(SelectFolder(nullptr, "Export", folder.Path().ToQString()), "");
}

TEST_F(DialogHelpers, FolderIsChosenByItsName)
{
    CVxTestFolder folder;
    const QString exports = QDir::cleanPath(folder.Path("Exports").ToQString());
    ASSERT_TRUE(QDir().mkpath(exports));
    const CVxDialogAnswers answers({[&](QDialog& dialog) {
        TypeInto(dialog, "fileNameEdit", exports);
        dialog.accept();
    }});
    EXPECT_EQ(SelectFolder(nullptr, "Export", folder.Path().ToQString()).toStdString(), exports.toStdString());
}

TEST_F(DialogHelpers, TableOfTextsReachesEveryKindOfWidget)
{
    QTabWidget tabs;
    QWidget page;
    tabs.addTab(&page, "form");
    QLabel kept("form");
    QLabel caption;
    QGroupBox box;
    LocalizeForm("None",
                 {{&tabs, 1, "Title"}, {&page, 2, "Tab"}, {&kept, 3}, {&caption, 4, "x", ":"}, {&box, 5, "Box"}});
    caption.setLayoutDirection(Qt::RightToLeft);
    MirrorCaptions({&caption});
    EXPECT_EQ(QStringList({tabs.windowTitle(), tabs.tabText(0), kept.text(), caption.text(), box.title()}),
              QStringList({"Title", "Tab", "form", ":x", "Box"}));
}

TEST_F(DialogHelpers, DockReportsItsPlaceAndStaysOnTheScreen)
{
    auto* form = new QWidget;
    CreateDockFor(form, Qt::AllDockWidgetAreas, Qt::RightDockWidgetArea);
    EXPECT_EQ(GetDockPlace(form), EVxDockPlace::Right);
    FloatDockOf(form, {-5000, 20});
    QPoint position;
    EXPECT_EQ(GetDockPlace(form, position), EVxDockPlace::Floating);
    EXPECT_EQ(position, QPoint(0, 20));
    EXPECT_EQ(ParseStateText(FormatStateText({-3, 0, 260}) + "x~4~"), std::vector({-3, 0, 260}));
}

TEST_F(DialogHelpers, TouchMenuAddsALayerAndRunsCommands)
{
    helper.TouchMode = true;
    const auto tapAddLayer = [](QDialog& menu) {
        SaveScreenshot(menu, "touch-menu");
        Tap(menu, "Add Layer");
        EXPECT_TRUE(menu.isVisible());
        Tap(menu, "Add Layer");
        EXPECT_FALSE(menu.isVisible());
    };
    const auto cancel = [](QDialog& question) { SaveScreenshot(question, "text-question"); };
    const auto tapFloors = [](QDialog& menu) {
        Tap(menu, "Floor");
        Tap(menu, "Swap with Higher Floor");
        Tap(menu, "Add New Floor");
    };
    const CVxDialogAnswers answers(
        {tapAddLayer, cancel, &QDialog::accept, tapFloors, [](QDialog& menu) { Tap(menu, "Layer 1"); }});
    for (const EVxCommand command : {EVxCommand::MoreFunctions, EVxCommand::MoreFunctions, EVxCommand::PlaceToLayer})
        CVxTouchMenuOtherDlg(command, nullptr, nullptr).exec();

    EXPECT_EQ(doc.GetFloor().Layers.GetCount(), 2);
    EXPECT_EQ(shell.Commands,
              std::vector<CVxFakeShell::Command>({{EVxCommand::AddFloor, -1}, {EVxCommand::PlaceToLayer, 1}}));
    EXPECT_EQ(PlacePopup({200, 100}, {780, 0, 20, 20}, Qt::BottomEdge, {800, 600}), QPoint(599, 19));
    EXPECT_EQ(PlacePopup({200, 100}, {780, 0, 20, 20}, Qt::LeftEdge, {800, 600}), QPoint(580, 0));
}
