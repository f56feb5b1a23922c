#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "app/ToolBarHints.h"
#include "dialogs/library/LibraryObjectList.h"
#include "dialogs/output/PrintDlg.h"
#include "dialogs/project/IconCache.h"
#include "dialogs/project/MergeProjectDlg.h"
#include "dialogs/project/ProjectBrowserDlg.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"
#include "library/IconStrip.h"
#include "model/parts/LibraryObjectIds.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"
#include "support/WindowLayout.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/HomeFormClickableLabel.h"
#include "widgets/Icons.h"
#include "widgets/TouchMenuOtherDlg.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

constexpr char kVariantVariable[] = "VINTORA_TEST_SCREEN_VARIANT";
constexpr char kEnglish[] = "english";
constexpr char kRightToLeft[] = "german-rtl";
/// 1366 x 768 at twice the size.
constexpr QSize kSmallScreen(683, 384);
/// Wider than any small screen of the tests: 1600 x 1000, on which the window opens away from the corner.
constexpr int kLargeScreenWidth = 1600;
/// Before a window manager frames a dialog, Qt centres it as if its frame took 10 pixels on the left and 40 above.
constexpr QPoint kAssumedFrame(10, 40);
/// For the rounding of halves.
constexpr int kRounding = 1;

/// The dialogs that the menus open, each with the object of the furnished house that it needs selected.
const struct {
    EVxCommand Command;
    int Selected = -1;
} kMenuDialogs[] = {
    {EVxCommand::ProjectProperties},
    {EVxCommand::Rooms},
    {EVxCommand::Transformations},
    {EVxCommand::NewProject},
    {EVxCommand::Open},
    {EVxCommand::BrowseProjects},
    {EVxCommand::SaveAs},
    {EVxCommand::Print},
    {EVxCommand::ObjectListing},
    {EVxCommand::SaveAsImage},
    {EVxCommand::ExportWebPage},
    {EVxCommand::MergeProjects},
    {EVxCommand::AddLabel},
    {EVxCommand::BrowseUserLibrary},
    {EVxCommand::Options},
    {EVxCommand::AdditionalLibraries},
    {EVxCommand::Language},
    {EVxCommand::About},
    {EVxCommand::Properties, HousePart::kBox},
    {EVxCommand::Properties, HousePart::kDoor},
    {EVxCommand::Properties, HousePart::kWindow},
    {EVxCommand::Properties, HousePart::kStairs},
    {EVxCommand::Properties, HousePart::kLabel},
    {EVxCommand::SelectObjectImage, HousePart::kBox},
    {EVxCommand::ContextEditFromSide, HousePart::kBox},
    {EVxCommand::FloorColor, HousePart::kBox},
    {EVxCommand::WhatsNew},
    {EVxCommand::InsertAreas},
    {EVxCommand::ShoppingCart},
    {EVxCommand::AddFloor}, // Last, since it changes the current floor.
    {EVxCommand::RemoveFloor},
};

/// The German of the program, turned right to left as a right-to-left language turns the window.
void UseMirroredGerman(const CVxTestFolder& folder)
{
    QFile german(QApplication::applicationDirPath() + "/Language/German.lng");
    ASSERT_TRUE(german.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(german.readAll());
    text.replace("[Main]", "[Main]\nDirection=RTL");
    folder.Write("Language/German.lng", text.toUtf8());
    CVxLocalize& localize = CVxLocalize::GetInstance();
    localize.Clear();
    localize.ScanLanguageFiles(folder.Path("Language"));
    ASSERT_TRUE(localize.SelectLanguageByID(1031));
}

/// Mean difference of the channels of two pictures of one size.
double Difference(const QImage& a, const QImage& b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y);
            const QRgb q = second.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * first.width() * first.height());
}

class ScaledWindows : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
        Open();
    }

    /// In the language of the variant, and filling a small screen.
    void Open()
    {
        const QString variant = qEnvironmentVariable(kVariantVariable);
        if (variant.isEmpty() || variant == kEnglish) {
            StartAwayFromTheCorner();
        } else {
            options.Language = 1031;
            options.Country = "DE";
            StartAwayFromTheCorner();
            if (variant == kRightToLeft) {
                UseMirroredGerman(folder);
                window->ApplyLanguage();
            }
        }
        if (const QSize screen = window->screen()->availableGeometry().size(); screen.width() < kLargeScreenWidth)
            window->resize(screen);
        QApplication::processEvents();
    }

    /// Opens each dialog of the menus in the furnished house and hands it to `look` once it shows.
    void OpenEveryMenuDialog(const std::function<void(QDialog&)>& look)
    {
        ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(projectPath));
        ASSERT_TRUE(window->OpenProjectFile(projectPath));
        for (const auto& dialog : kMenuDialogs) {
            const std::string name = doc->GetCommandName(dialog.Command).ToQString().toStdString();
            SCOPED_TRACE(name);
            if (dialog.Selected >= 0) {
                doc->SelectOnly(dialog.Selected, true);
                doc->OnSelectionChanged();
                doc->Gesture.MouseDown =
                    doc->GetFloor().Parts[dialog.Selected].GetBoundingRect().Center() * doc->View.Zoom;
            }
            QApplication::setActiveWindow(window.get());
            const CVxDialogAnswers answers({[&](QDialog& shown) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
                QApplication::processEvents();
                SCOPED_TRACE(shown.windowTitle().toStdString());
                look(shown);
                shown.reject();
            }});
            window->ProcessCommand(dialog.Command);
            doc->DeselectAll(true);
        }
    }

    /// The window with its frame lies on the free part of the screen, and a dialog no larger than that part.
    static void ExpectOnTheScreen(const QWidget& window)
    {
        const QRect free = window.screen()->availableGeometry();
        EXPECT_TRUE(free.contains(window.frameGeometry()))
            << DescribeWidget(&window).toStdString() << " at " << window.frameGeometry().x() << ", "
            << window.frameGeometry().y() << " of " << window.frameGeometry().width() << " x "
            << window.frameGeometry().height() << " (inside " << window.width() << " x " << window.height() << ") on "
            << free.width() << " x " << free.height();
    }

    /// Shows the dialog, looks at it as the user would, and answers its width when it was first shown.
    int Inspect(QDialog& dialog, const QString& name)
    {
        dialog.show();
        const int opened = dialog.width();
        QApplication::processEvents();
        QTest::qWait(50);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(dialog.isRightToLeft(), QApplication::isRightToLeft());
        EXPECT_EQ(dialog.width(), opened) << "The dialog keeps the size at which it opened";
        ExpectTidyLayout(dialog);
        SaveScreenshot(dialog, name + "-" + qEnvironmentVariable(kVariantVariable));
        return opened;
    }
};

TEST_F(ScaledWindows, DISABLED_EveryDialogOfTheMenusOpensCentredOverTheWindow)
{
    ASSERT_EQ(window->screen()->size().width(), kLargeScreenWidth);
    // In the middle of the screen, so that a dialog centred over it lies on the screen.
    QRect middle = window->geometry();
    middle.moveCenter(window->screen()->availableGeometry().center());
    window->setGeometry(middle);
    OpenEveryMenuDialog([&](QDialog& dialog) {
        const QPoint offset = dialog.geometry().center() - window->geometry().center();
        EXPECT_TRUE(std::abs(offset.x()) <= kAssumedFrame.x() + kRounding &&
                    std::abs(offset.y()) <= kAssumedFrame.y() + kRounding)
            << dialog.metaObject()->className() << " at " << dialog.x() << ", " << dialog.y() << " of "
            << dialog.width() << " x " << dialog.height() << ", " << offset.x() << ", " << offset.y()
            << " away from the middle";
    });
}

/// On a small screen each of them lies whole on it, with every text in full and no control on another.
TEST_F(ScaledWindows, DISABLED_EveryDialogOfTheMenusLiesWhole)
{
    ASSERT_LT(window->screen()->size().width(), kLargeScreenWidth);
    OpenEveryMenuDialog([&](QDialog& dialog) {
        ExpectOnTheScreen(dialog);
        ExpectTidyLayout(dialog);
        SaveScreenshot(dialog, QString("%1-%2-%3")
                                   .arg(dialog.metaObject()->className(), qEnvironmentVariable(kVariantVariable))
                                   .arg(qApp->devicePixelRatio()));
    });
}

TEST_F(ScaledWindows, DISABLED_ReadWhole)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2);
    ASSERT_EQ(window->screen()->size(), kSmallScreen);

    // The main window opens on the screen, fitted to the plan, whether it has a size of its own or one kept from a
    // larger screen.
    const struct {
        const char* Name;
        QRect Kept;
    } openings[] = {
        {"at its first start", {}},
        {"kept from a larger screen", {70, 50, 1100, 640}},
        {"kept beyond the screen's corner", {-300, -200, 700, 500}},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.Name);
        Quit();
        opening.Kept.getRect(&options.MainWndLeft, &options.MainWndTop, &options.MainWndWidth, &options.MainWndHeight);
        ASSERT_TRUE(options.Save());
        Start();
        QApplication::processEvents();
        ExpectOnTheScreen(*window);
    }
    Quit();
    Open();
    EXPECT_EQ(window->GetMenus().Project->title(), "Projekt");

    // The help overlay.
    window->ProcessCommand(EVxCommand::HelpOverlay);
    SaveScreenshot(*window, "HelpOverlay-" + qEnvironmentVariable(kVariantVariable));
    for (const QToolBar* bar : window->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (const CVxToolBarHint& hint : GetToolBarHints(*bar, *window))
            EXPECT_TRUE(window->rect().contains(hint.GetBounds())) << hint.Text.toStdString();
    }
    QTest::mouseClick(&Child<QLabel>(*window, "HelpOverlay"), Qt::LeftButton);

    // A recent file of the longest name widens the menu little, so that the Export menu still opens beside it.
    const CVxMainMenus& menus = window->GetMenus();
    QAction& recent = ActionOf(EVxCommand::RecentFile1);
    doc->AddRecentFile(folder.Path("a.vnp"));
    const int usual = menus.Project->actionGeometry(&recent).width();
    const CVxString longPath = folder.Path(QString(251, 'n') + ".vnp");
    doc->AddRecentFile(longPath);
    EXPECT_EQ(recent.statusTip(), longPath.ToQString());
    EXPECT_LT(menus.Project->actionGeometry(&recent).width(), usual * 5 / 4);

    // The pictures of the library, from the strip of twice the size.
    const CVxIconStrip* strip = doc->FindIconStrip({});
    ASSERT_TRUE(strip && strip->HasDenseCells());
    int object = -1;
    for (int index = 0; index < doc->Library.GetFirstUserIndex() && object < 0; ++index) {
        const CVxPart& part = doc->Library.Parts[index];
        const EVxPartType shape = part.GetShapeType();
        if (part.Used && strip->HasCell(part.Lib3DImgIdx) && part.IsOfKind(EVxPartKind::ShownIn3D) &&
            shape != EVxPartType::Door && shape != EVxPartType::Window && part.LibObjID != LibObj::kBillboard)
            object = index;
    }
    ASSERT_GE(object, 0);
    const QPixmap thumbnail = DrawObjectThumbnail(window.get(), object, true);
    EXPECT_EQ(thumbnail.devicePixelRatio(), 2);
    ASSERT_EQ(thumbnail.width(), 2 * CVxIconStrip::kCellSize);
    const QRect cell = strip->GetCellRect(doc->Library.Parts[object].Lib3DImgIdx);
    const QImage dense = strip->DensePicture->ToImage().copy({cell.topLeft() * 2, cell.size() * 2});
    const QImage blurred =
        strip->Picture->ToImage().copy(cell).scaled(thumbnail.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(Difference(thumbnail.toImage(), dense), Difference(thumbnail.toImage(), blurred) / 2);
    for (const char* icon : {":/icons/vnFileIcon32.png", ":/icons/linkopen.png", ":/icons/svg/calc.svg"})
        EXPECT_EQ(LoadIconPixmap(icon, 13).devicePixelRatio(), 2) << icon;

    // The project browser, with names too long for its captions.
    const QString longName = "Wohnung im Erdgeschoss mit Garten und Garage, Entwurf vom Dezember.vnp";
    ASSERT_TRUE(MakeFurnishedHouse().SaveToFile(folder.Path(longName)));
    options.LastOpenFolder = folder.Path();
    {
        CVxProjectBrowserDlg browser(window.get());
        Inspect(browser, "ProjectBrowser");
        ExpectOnTheScreen(browser);
        const QListView& list = Child<QListView>(browser, "lstFiles");
        const QModelIndex item = static_cast<QFileSystemModel*>(list.model())->index(folder.Path(longName).ToQString());
        ASSERT_TRUE(QTest::qWaitFor([&] { return item.isValid() && item.data().isValid(); }));
        EXPECT_EQ(item.data(Qt::ToolTipRole).toString().section('\n', 0, 0).toStdString(), longName.toStdString());
        const int room = GetBrowserCaptionWidth(list);
        const QStringList lines = ElideBrowserCaption(item.data().toString(), list.fontMetrics(), room).split('\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith("Woh") && lines[0].endsWith(".vnp")) << lines[0].toStdString();
        for (const QString& line : lines)
            EXPECT_LE(list.fontMetrics().horizontalAdvance(line), room) << line.toStdString();
        // Its thumbnail has a device pixel for each pixel of the screen.
        CVxIconCache* cache = GetIconCache();
        ASSERT_TRUE(cache);
        const QString path = folder.Path(longName).ToQString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cache->FindThumbnail(path).isNull(); }, 30000));
        const QPixmap thumbnail = cache->FindThumbnail(path).pixmap(list.iconSize());
        EXPECT_EQ(thumbnail.devicePixelRatio(), 2);
        EXPECT_EQ(thumbnail.size(), list.iconSize() * 2);
        QApplication::processEvents();
        SaveScreenshot(browser, "ProjectBrowserThumbnail-" + qEnvironmentVariable(kVariantVariable));
    }

    // The calculator: its title in full, its keys mirrored as the window is.
    {
        CVxCalculatorDlg calculator(window.get());
        Inspect(calculator, "Calculator");
        ExpectOnTheScreen(calculator);
        EXPECT_THAT(calculator.windowTitle().toStdString(), testing::StartsWith("Rechner ["));
        EXPECT_GE(calculator.width(), QFontMetrics(QApplication::font()).horizontalAdvance(calculator.windowTitle()));
        const int yard = Child<QWidget>(calculator, "BtnYard").x();
        const int remove = Child<QWidget>(calculator, "BtnDel").x();
        EXPECT_EQ(yard > remove, QApplication::isRightToLeft());
    }

    // The links of the touch menu, with the arrow on the side to which they lead.
    {
        CVxTouchMenuOtherDlg menu(EVxCommand::MoreFunctions, window->GetToolbar(), window.get());
        menu.show();
        QApplication::processEvents();
        const auto links = menu.findChildren<CVxHomeFormClickableLabel*>();
        ASSERT_FALSE(links.isEmpty());
        for (const CVxHomeFormClickableLabel* link : links) {
            if (!link->isVisible())
                continue; // On the page that the arrow leads to.
            const QMargins room = link->contentsMargins();
            EXPECT_TRUE(room.left() == 0 || room.right() == 0);
            if (room.left() + room.right() > 0) {
                EXPECT_EQ(room.left() > 0, QApplication::isRightToLeft()) << link->text().toStdString();
            }
            EXPECT_GE(link->width(), link->sizeHint().width()) << link->text().toStdString();
        }
        SaveScreenshot(menu, "TouchMenu-" + qEnvironmentVariable(kVariantVariable));
    }

    // Merge Projects and the print dialog, whose preview draws at the screen's pixel ratio.
    {
        CVxMergeProjectDlg merge(window.get());
        const int opened = Inspect(merge, "MergeProjects");
        ASSERT_TRUE(merge.LoadOtherProject(folder.Path(longName)));
        QApplication::processEvents();
        EXPECT_EQ(merge.width(), opened) << "A long name arrives without widening the dialog";
        ExpectTidyLayout(merge);
    }
    {
        CVxPrintDlg print(window.get());
        Inspect(print, "Print");
        ExpectOnTheScreen(print);
    }
}

TEST(ScaledWindowsAtTwice, ReadWholeInGermanAndRightToLeft)
{
    for (const char* variant : {"german", kRightToLeft}) {
        SCOPED_TRACE(variant);
        // A screen of 1366 x 768 of its own.
        CVxChildProcess child("ScaledWindows.DISABLED_ReadWhole",
                              {"QT_SCALE_FACTOR=2", "QT_QPA_PLATFORM=xcb", QString(kVariantVariable) + '=' + variant},
                              {"xvfb-run", "-a", "--server-args=-screen 0 1366x768x24 -noreset"});
        EXPECT_TRUE(child.WaitForSuccess(240000));
    }
}

TEST(ScaledWindowsOfEveryDialog, CentredOnALargeScreenAndWholeOnASmallOneAtEachScaleAndInEachDirection)
{
    {
        CVxChildProcess child("ScaledWindows.DISABLED_EveryDialogOfTheMenusOpensCentredOverTheWindow",
                              {"QT_QPA_PLATFORM=xcb", QString(kVariantVariable) + '=' + kEnglish},
                              {"xvfb-run", "-a", "--server-args=-screen 0 1600x1000x24 -noreset"});
        EXPECT_TRUE(child.WaitForSuccess(240000));
    }
    for (const char* scale : {"1.5", "2"}) {
        for (const char* variant : {kEnglish, "german", kRightToLeft}) {
            SCOPED_TRACE(std::string(variant) + " at " + scale);
            CVxChildProcess child(
                "ScaledWindows.DISABLED_EveryDialogOfTheMenusLiesWhole",
                {QString("QT_SCALE_FACTOR=") + scale, "QT_QPA_PLATFORM=xcb", QString(kVariantVariable) + '=' + variant},
                {"xvfb-run", "-a", "--server-args=-screen 0 1366x768x24 -noreset"});
            EXPECT_TRUE(child.WaitForSuccess(240000));
        }
    }
}

} // namespace
