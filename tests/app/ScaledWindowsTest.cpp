#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "app/ToolBarHints.h"
#include "dialogs/library/LibraryObjectList.h"
#include "dialogs/objprops/CommentsForm.h"
#include "dialogs/output/PrintDlg.h"
#include "dialogs/project/BkgScanCalibDlg.h"
#include "dialogs/project/IconCache.h"
#include "dialogs/project/MergeProjectDlg.h"
#include "dialogs/project/ProjectBrowserDlg.h"
#include "dialogs/walls/NewRoomDlg.h"
#include "editors/TerrainEditor.h"
#include "editors/ViewpointsEditor.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"
#include "library/IconStrip.h"
#include "model/parts/LibraryObjectIds.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"
#include "support/WindowLayout.h"
#include "view3d/TimeAndPosDlg.h"
#include "view3d/Viewer.h"
#include "view3d/ViewerWindows.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/HomeFormClickableLabel.h"
#include "widgets/Icons.h"
#include "widgets/ScrollToFit.h"
#include "widgets/TouchMenuOtherDlg.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <deque>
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

using Cmd = EVxCommand;

/// Where the floor opening of the test house lies, in the living room below the box.
const CVxRect kOpening(260, 180, 300, 220);
/// A point of its terrain, in the kitchen.
const CVxPoint3D kTerrainPoint(100, 150, 20);

/// As the hand does on the plan: in the wall editor a double click opens the dialog of what lies there.
void DoubleClickOnPlan(const CVxPoint& at)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const CVxPoint canvas = doc.View.PlanToCanvas(at);
    doc.OnDoubleClick(canvas.x, canvas.y);
}

/// The 3D view of the house, opened as F5 opens it, in the middle of the screen, so that a dialog centred over it lies
/// on the screen.
CVx3dViewer& Explore(CVxMainWindow& window)
{
    window.ProcessCommand(Cmd::Explore3D);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<CVx3dViewer*>(widget); viewer && viewer->isVisible()) {
            QRect middle = viewer->geometry();
            middle.moveCenter(viewer->screen()->availableGeometry().center());
            viewer->setGeometry(middle.intersected(viewer->screen()->availableGeometry()));
            QApplication::processEvents();
            return *viewer;
        }
    }
    throw std::runtime_error("No 3D viewer");
}

/// The window that the viewer shows beside itself, not modal.
template <typename Window>
QDialog* FindViewerWindow(const CVx3dViewer& viewer)
{
    for (QDialog* dialog : viewer.findChildren<QDialog*>()) {
        if (dialog->isVisible() && dynamic_cast<Window*>(dialog))
            return dialog;
    }
    throw std::runtime_error("No such window of the viewer");
}

/// Triggers the item of the viewer's gear menu.
void ChooseFromViewerMenu(CVx3dViewer& viewer, const char* item)
{
    auto* action = viewer.findChild<QAction*>(item);
    if (!action)
        throw std::runtime_error(std::string("No such item of the viewer's menu: ") + item);
    action->setEnabled(true); // The sun's item is offered only where the engine draws the scene with shadows.
    action->trigger();
}

/// As the project keeps colours, red in the lowest byte.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

/// Runs `work` with the touch layout, as a user of a tablet has it.
void InTouchMode(CVxMainWindow& window, const std::function<void()>& work)
{
    window.ProcessCommand(Cmd::TouchMode);
    QApplication::processEvents();
    work();
    window.ProcessCommand(Cmd::TouchMode);
    QApplication::processEvents();
}

/// A point of a polygon that the polygon editor edits, chosen as a finger chooses it and opened by its command.
void OpenPolygonPoint(CVxMainWindow& window)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    CVxPart shape = MakePart(EVxPartType::Polygon, {100, 100, 300, 200});
    shape.Polygon.vertices = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const int index = doc.GetFloor().AddPart(shape);
    InTouchMode(window, [&] {
        ASSERT_TRUE(doc.SetPolygonEditing(true, false, index));
        const CVxPoint corner = doc.View.PlanToCanvas({100, 100});
        doc.OnMouseDown(EVxMouseButton::Left, {}, corner.x, corner.y);
        doc.OnMouseUp(EVxMouseButton::Left, {}, corner.x, corner.y);
        window.ProcessCommand(Cmd::Properties);
        doc.SetPolygonEditing(false, true);
    });
    doc.GetFloor().Parts[index].Used = false;
}

/// The panel with its Finish button that the touch layout shows over the window while the points of a shape are drawn.
/// Finished, it leaves the touch layout.
QDialog* StartDrawingByTouch(CVxMainWindow& window)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    window.ProcessCommand(Cmd::TouchMode);
    const int index = doc.GetFloor().AddPart(MakePart(EVxPartType::Polygon, {100, 100, 300, 200}));
    if (!doc.SetPolygonEditing(true, false, index))
        return nullptr;
    QApplication::processEvents();
    for (QDialog* panel : window.findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (panel->isVisible()) {
            QObject::connect(panel, &QDialog::rejected, panel, [&window, &doc, index] {
                // Finish ends the drawing, and the editor stays for the points drawn, of which there are none.
                if (doc.ActiveEditor)
                    std::ignore = doc.EndEditingMode(true, true);
                doc.GetFloor().Parts[index].Used = false;
                window.ProcessCommand(Cmd::TouchMode);
            });
            return panel;
        }
    }
    return nullptr;
}

/// A dialog that the menus, the tool bars, the editing modes, the 3D view or another dialog open. It is opened by
/// its command, or else by `Open`, within the editing mode that the command `Mode` starts; `Then` names buttons of that
/// first dialog, clicked in turn, the last of which opens the one looked at over it.
struct CDialogRow {
    const char* Name;
    Cmd Command = Cmd::None;
    int Selected = -1; ///< The object of the furnished house that it needs selected.
    Cmd Mode = Cmd::None;
    /// Opens the dialog. A modal one runs, and is answered, inside it; a window that stays open beside its own, as the
    /// user may leave it, is returned.
    QDialog* (*Open)(CVxMainWindow&) = nullptr;
    const char* Then = nullptr;
    bool LeftOpen = false;
    bool PlacesItself = false; ///< Its own rules place it, not over its parent.
    bool AtFarSide = false; ///< It stands at the side of its parent where lines end: the right, or mirrored the left.
};

const CDialogRow kDialogs[] = {
    {"Project Properties", Cmd::ProjectProperties},
    {"the sky box", Cmd::ProjectProperties, -1, Cmd::None, nullptr, "BtnSkyBox"},
    {"Rooms in the Project", Cmd::Rooms},
    {"a molding of a room", Cmd::Rooms, -1, Cmd::None, nullptr, "ChkBaseMolding BtnBaseMolding"},
    {"Transformations", Cmd::Transformations},
    {"New Project", Cmd::NewProject},
    {"New Room", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         CVxNewRoomDlg(EVxUnit::Centimetre, &window).exec();
         return nullptr;
     },
     nullptr, false, true}, // At the top of the window, clear of the room that it draws.
    {"Open", Cmd::Open},
    {"Browse Projects", Cmd::BrowseProjects},
    {"Save As", Cmd::SaveAs},
    {"Print", Cmd::Print},
    {"the font of the printed title", Cmd::Print, -1, Cmd::None, nullptr, "BtnFontTitle"},
    {"Object Listing", Cmd::ObjectListing},
    {"the listing's export", Cmd::CopyListingToClipboard},
    {"Save As Image", Cmd::SaveAsImage},
    {"Export Web Page", Cmd::ExportWebPage},
    {"Merge Projects", Cmd::MergeProjects},
    {"Add Label", Cmd::AddLabel},
    {"Comments, as the touch layout opens them", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         RunCommentsDialog(&window);
         return nullptr;
     }},
    {"Browse User Library", Cmd::BrowseUserLibrary},
    {"Options", Cmd::Options},
    {"Additional Libraries", Cmd::AdditionalLibraries},
    {"Language", Cmd::Language},
    {"About", Cmd::About},
    {"the box's properties", Cmd::Properties, HousePart::kBox},
    {"the box's more properties", Cmd::Properties, HousePart::kBox, Cmd::None, nullptr, "BtnAdvanced"},
    {"the door's properties", Cmd::Properties, HousePart::kDoor},
    {"the door's kinds", Cmd::Properties, HousePart::kDoor, Cmd::None, nullptr, "BtnSubType"},
    {"a new entry of the user library", Cmd::Properties, HousePart::kBox, Cmd::None, nullptr, "BtnSaveUserLib"},
    {"the window's properties", Cmd::Properties, HousePart::kWindow},
    {"the stairs' properties", Cmd::Properties, HousePart::kStairs},
    {"the label's properties", Cmd::Properties, HousePart::kLabel},
    {"the label's font", Cmd::Properties, HousePart::kLabel, Cmd::None, nullptr, "BtnFont"},
    {"Select Object Image", Cmd::SelectObjectImage, HousePart::kBox},
    {"Edit from Side", Cmd::ContextEditFromSide, HousePart::kBox},
    {"Floor Color", Cmd::FloorColor, HousePart::kBox},
    {"the swatch books", Cmd::FloorColor, HousePart::kBox, Cmd::None, nullptr, "BtnPantone"},
    {"What's New", Cmd::WhatsNew},
    {"Insert Areas", Cmd::InsertAreas},
    {"Shopping Cart", Cmd::ShoppingCart},
    // The wall editor's.
    {"a wall", Cmd::None, -1, Cmd::EditWalls,
     [](CVxMainWindow&) -> QDialog* {
         DoubleClickOnPlan({100, 0});
         return nullptr;
     }},
    {"a corner of the walls", Cmd::None, -1, Cmd::EditWalls,
     [](CVxMainWindow&) -> QDialog* {
         DoubleClickOnPlan({0, 0});
         return nullptr;
     }},
    {"a floor opening", Cmd::None, -1, Cmd::EditWalls,
     [](CVxMainWindow&) -> QDialog* {
         DoubleClickOnPlan(kOpening.Center());
         return nullptr;
     }},
    {"the calibration of the plan's picture", Cmd::None, -1, Cmd::EditWalls,
     [](CVxMainWindow& window) -> QDialog* {
         GetAppHelper().ShowImageCalibrationWindow();
         return window.findChild<CVxBkgScanCalibDlg*>(QString(), Qt::FindDirectChildrenOnly);
     },
     nullptr, true},
    // The polygon editor's, the wall editor's corner dialog for a point of the shape.
    {"a point of a polygon", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         OpenPolygonPoint(window);
         return nullptr;
     }},
    {"the touch layout's panel while drawing", Cmd::None, -1, Cmd::None, StartDrawingByTouch, nullptr, true, true},
    // The terrain editor's.
    {"a point of the terrain", Cmd::None, -1, Cmd::TerrainEditor,
     [](CVxMainWindow& window) -> QDialog* {
         CVxAppDoc::GetInstance().GetEditor<CVxTerrainEditor>().SelectPoint(0, false);
         window.ProcessCommand(Cmd::Properties);
         return nullptr;
     }},
    // Explore in 3D - Setup's.
    {"a viewpoint", Cmd::None, -1, Cmd::Explore3DSetup,
     [](CVxMainWindow& window) -> QDialog* {
         CVxAppDoc::GetInstance().GetEditor<CVxViewpointsEditor>().SelectViewpoint(0);
         window.ProcessCommand(Cmd::Properties);
         return nullptr;
     }},
    {"a new viewpoint's name", Cmd::None, -1, Cmd::Explore3DSetup,
     [](CVxMainWindow& window) -> QDialog* {
         window.findChild<QAction*>("BtnItemAdd")->trigger();
         return nullptr;
     }},
    {"the sun's position", Cmd::None, -1, Cmd::Explore3DSetup,
     [](CVxMainWindow& window) -> QDialog* {
         Child<QPushButton>(window, "BtnShadowPos").click();
         return nullptr;
     }},
    // The 3D view's.
    {"the 3D view's help", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         Child<QToolButton>(Explore(window), "BtnHelp").click();
         return nullptr;
     }},
    {"the 3D view's sun", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         CVx3dViewer& viewer = Explore(window);
         ChooseFromViewerMenu(viewer, "MenuSunShadowPos");
         return FindViewerWindow<CVxTimeAndPosDlg>(viewer);
     },
     nullptr, true, true, true},
    {"the 3D view's log", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         CVx3dViewer& viewer = Explore(window);
         ChooseFromViewerMenu(viewer, "MenuShowLog");
         return FindViewerWindow<CVxTextWindow>(viewer);
     },
     nullptr, true},
    {"the 3D view's OpenGL information", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         ChooseFromViewerMenu(Explore(window), "MenuOpenGLInfo");
         return nullptr;
     }},
    // The touch layout's.
    {"Add Objects", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         InTouchMode(window, [&] { window.ProcessCommand(Cmd::AddObject); });
         return nullptr;
     },
     nullptr, false, true}, // Below its button.
    {"the touch menu of more functions", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         InTouchMode(window, [&] { window.ProcessCommand(Cmd::MoreFunctions); });
         return nullptr;
     },
     nullptr, false, true}, // At its button.
    {"the touch mover", Cmd::None, HousePart::kBox, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         InTouchMode(window, [&] { window.ProcessCommand(Cmd::Relocate); });
         return nullptr;
     },
     nullptr, false, true, true}, // At the corner of the plan.
    {"the colours of a new group", Cmd::None, -1, Cmd::None,
     [](CVxMainWindow& window) -> QDialog* {
         // Of two objects with texts of two colours, of which the group takes one.
         CVxAppDoc& doc = CVxAppDoc::GetInstance();
         doc.GetFloor().Parts[HousePart::kBox].TextColor = kRed;
         doc.GetFloor().Parts[HousePart::kLabel].TextColor = kGreen;
         doc.SelectOnly(HousePart::kBox, true);
         doc.SelectPart(HousePart::kLabel, true);
         doc.OnSelectionChanged();
         window.ProcessCommand(Cmd::Group);
         window.ProcessCommand(Cmd::Undo);
         return nullptr;
     }},
    {"Add Floor", Cmd::AddFloor}, // Last, since it changes the current floor.
    {"Remove Floor", Cmd::RemoveFloor},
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

    /// Opens each dialog of the table in the furnished house, with a floor opening and a point of terrain, and hands
    /// it to `look` once it shows.
    void OpenEveryDialog(const std::function<void(QDialog&, const CDialogRow&)>& look)
    {
        CVxProject house = MakeFurnishedHouse();
        CVxWallHole& opening = house.GetCurrentFloor().Walls.Holes.emplace_back();
        opening.Position = kOpening.TopLeft();
        opening.Width = kOpening.Width();
        opening.Length = kOpening.Height();
        house.Terrain.Points = {kTerrainPoint};
        ASSERT_TRUE(house.SaveToFile(projectPath));
        ASSERT_TRUE(window->OpenProjectFile(projectPath));
        for (const CDialogRow& row : kDialogs) {
            SCOPED_TRACE(row.Name);
            if (row.Selected >= 0) {
                doc->SelectOnly(row.Selected, true);
                doc->OnSelectionChanged();
                doc->Gesture.MouseDown =
                    doc->GetFloor().Parts[row.Selected].GetBoundingRect().Center() * doc->View.Zoom;
            }
            if (row.Mode != Cmd::None)
                window->ProcessCommand(row.Mode);
            QApplication::setActiveWindow(window.get());
            const auto inspect = [&](QDialog& shown) {
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
                QApplication::processEvents();
                SCOPED_TRACE(shown.windowTitle().toStdString());
                look(shown, row);
            };
            std::deque<CVxDialogAnswers::Answer> answers{inspect};
            if (row.Then)
                answers.push_front([&row](QDialog& shown) {
                    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
                    for (const QString& button : QString(row.Then).split(' '))
                        Child<QAbstractButton>(shown, button.toUtf8().constData()).click();
                });
            if (row.LeftOpen) {
                QDialog* shown = row.Open(*window);
                ASSERT_TRUE(shown);
                inspect(*shown);
                shown->close();
            } else {
                const CVxDialogAnswers answering(answers);
                if (row.Command != Cmd::None)
                    window->ProcessCommand(row.Command);
                else
                    std::ignore = row.Open(*window);
            }
            QApplication::processEvents();
            if (row.Mode != Cmd::None)
                doc->EndEditingMode(false);
            doc->DeselectAll(true);
        }
    }

    /// The window with its frame lies on the free part of the screen, and a dialog no larger than that part.
    static void ExpectOnTheScreen(const QWidget& window)
    {
        const QRect free = window.screen()->availableGeometry();
        // On a loaded machine Qt may ask for the frame while the window manager puts it round the window, fail with an
        // X error that it prints, and keep a frame of no size: then the window itself must lie on the screen.
        const QRect frame = window.frameGeometry().isEmpty() ? window.geometry() : window.frameGeometry();
        EXPECT_TRUE(free.contains(frame))
            << DescribeWidget(&window).toStdString() << " at " << frame.x() << ", " << frame.y() << " of "
            << frame.width() << " x " << frame.height() << " (inside " << window.width() << " x " << window.height()
            << ") on " << free.width() << " x " << free.height();
    }

    /// One that stands at the side of its parent where lines end does so in either direction.
    static void ExpectAtItsSide(const QDialog& dialog, const CDialogRow& row)
    {
        if (!row.AtFarSide)
            return;
        const QWidget& over = *dialog.parentWidget()->window();
        const bool right = dialog.geometry().center().x() > over.geometry().center().x();
        EXPECT_EQ(right, !QApplication::isRightToLeft())
            << dialog.metaObject()->className() << " at " << dialog.x() << " of " << dialog.width() << " over "
            << DescribeWidget(&over).toStdString() << " at " << over.x() << " of " << over.width();
    }

    /// A form that scrolls because the screen is too small for it hides more than a scroll bar covers, once the window
    /// manager has given the dialog its size: on a loaded machine it may still be settling it when the dialog shows.
    static void ExpectNoScrollingByAFewPixels(const QDialog& dialog)
    {
        const auto scrollsByAFewPixels = [&] {
            for (const QScrollArea* area : dialog.findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
                for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
                    if (bar->isVisible() && bar->maximum() <= GetScrollBarBreadth())
                        return true;
                }
            }
            return false;
        };
        constexpr int kMostSettlingMilliseconds = 2000;
        std::ignore = QTest::qWaitFor([&] { return !scrollsByAFewPixels(); }, kMostSettlingMilliseconds);
        for (const QScrollArea* area : dialog.findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly)) {
            for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
                if (bar->isVisible()) {
                    EXPECT_GT(bar->maximum(), GetScrollBarBreadth())
                        << (bar->orientation() == Qt::Horizontal ? "sideways" : "up and down");
                }
            }
        }
    }

    /// The dialog, and the whole screen as the window manager shows it with the dialog over its window.
    static void SaveScreen(QDialog& dialog, const CDialogRow& row)
    {
        const QString name = QString("%1-%2-%3")
                                 .arg(QString(row.Name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_"),
                                      qEnvironmentVariable(kVariantVariable))
                                 .arg(qApp->devicePixelRatio());
        SaveScreenshot(dialog, name);
        if (const QString folder = qEnvironmentVariable("VINTORA_SCREENSHOTS"); !folder.isEmpty()) {
            EXPECT_TRUE(dialog.screen()->grabWindow(0).save(QDir(folder).filePath(name + "-screen.png")));
        }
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

TEST_F(ScaledWindows, DISABLED_EveryDialogOpensCentredOverItsWindow)
{
    ASSERT_EQ(window->screen()->size().width(), kLargeScreenWidth);
    // Maximised, as a user of a large screen keeps it.
    window->showMaximized();
    QTest::qWait(200);
    // Without a window manager nothing maximises it, and it takes the free part of the screen as a maximised one does.
    if (const QRect free = window->screen()->availableGeometry(); window->frameGeometry() != free)
        window->setGeometry(free);
    QApplication::processEvents();
    OpenEveryDialog([&](QDialog& dialog, const CDialogRow& row) {
        ExpectOnTheScreen(dialog);
        ExpectAtItsSide(dialog, row);
        SaveScreen(dialog, row);
        if (row.PlacesItself)
            return;
        const QWidget& over = dialog.parentWidget() ? *dialog.parentWidget()->window() : *window;
        const QPoint offset = dialog.geometry().center() - over.geometry().center();
        EXPECT_TRUE(std::abs(offset.x()) <= kAssumedFrame.x() + kRounding &&
                    std::abs(offset.y()) <= kAssumedFrame.y() + kRounding)
            << dialog.metaObject()->className() << " at " << dialog.x() << ", " << dialog.y() << " of "
            << dialog.width() << " x " << dialog.height() << ", " << offset.x() << ", " << offset.y()
            << " away from the middle of " << DescribeWidget(&over).toStdString();
    });
}

/// On a small screen each of them lies whole on it, with every text in full and no control on another.
TEST_F(ScaledWindows, DISABLED_EveryDialogLiesWhole)
{
    ASSERT_LT(window->screen()->size().width(), kLargeScreenWidth);
    OpenEveryDialog([&](QDialog& dialog, const CDialogRow& row) {
        ExpectOnTheScreen(dialog);
        ExpectTidyLayout(dialog);
        ExpectNoScrollingByAFewPixels(dialog);
        ExpectAtItsSide(dialog, row);
        SaveScreen(dialog, row);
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

/// A screen of its own of that size, framed by openbox as a desktop frames it: a window manager adds its frames and
/// keeps to the size steps that Qt asks of it.
QStringList OnAScreenWithWindowManager(const char* size)
{
    const char* script = R"(ready=$(mktemp -u); openbox --startup "touch $ready" >/dev/null 2>&1 &
for i in $(seq 400); do [ -e "$ready" ] && break; sleep 0.05; done; rm -f "$ready"; exec "$@")";
    return {"xvfb-run", "-a", QString("--server-args=-screen 0 %1x24 -noreset").arg(size), "sh", "-c", script, "sh"};
}

TEST(ScaledWindowsOfEveryDialog, CentredOnALargeScreenAndWholeOnASmallOneAtEachScaleAndInEachDirection)
{
    {
        CVxChildProcess child("ScaledWindows.DISABLED_EveryDialogOpensCentredOverItsWindow",
                              {"QT_QPA_PLATFORM=xcb", QString(kVariantVariable) + '=' + kEnglish},
                              OnAScreenWithWindowManager("1600x1000"));
        EXPECT_TRUE(child.WaitForSuccess(240000));
    }
    for (const char* scale : {"1.5", "2"}) {
        for (const char* variant : {kEnglish, "german", kRightToLeft}) {
            SCOPED_TRACE(std::string(variant) + " at " + scale);
            CVxChildProcess child(
                "ScaledWindows.DISABLED_EveryDialogLiesWhole",
                {QString("QT_SCALE_FACTOR=") + scale, "QT_QPA_PLATFORM=xcb", QString(kVariantVariable) + '=' + variant},
                OnAScreenWithWindowManager("1366x768"));
            EXPECT_TRUE(child.WaitForSuccess(240000));
        }
    }
}

} // namespace
