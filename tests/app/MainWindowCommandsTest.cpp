#include "app/LanguageMatch.h"
#include "app/MainMenus.h"
#include "app/MainRenderArea.h"
#include "app/MainScrollArea.h"
#include "app/MainToolbar.h"
#include "app/NativeEventFilter.h"
#include "app/PlanImage.h"
#include "app/panels/Panels.h"
#include "dialogs/library/LibraryForm.h"
#include "foundation/system/Folders.h"
#include "support/MainWindowTest.h"
#include "support/WebServer.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ScreenScale.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <deque>
#include <optional>

namespace {

using Cmd = EVxCommand;
using MainWindow = CVxMainWindowTest;

TEST_F(MainWindow, CommandsFollowTheSelectionAndTravelThroughTheClipboard)
{
    Start();
    EXPECT_EQ(ActionOf(Cmd::Undo).toolTip(), "Undo (Ctrl+Z)");
    EXPECT_TRUE(ActionOf(Cmd::DiscardChanges).shortcut().isEmpty());
    EXPECT_EQ(ActionOf(Cmd::DrawBlackAndWhite).text(), "Draw in Black && White") << "no accelerator";
    EXPECT_EQ(window->GetAction(Cmd::DrawBlackAndWhite)->GetPlainText(), "Draw in Black & White");
    EXPECT_FALSE(ActionOf(Cmd::Copy).isEnabled());
    doc->SelectOnly(AddBox(), true);
    doc->OnSelectionChanged();
    EXPECT_FALSE(ActionOf(Cmd::AlignLeft).isEnabled());
    ActionOf(Cmd::AlignRelativeToProject).trigger();
    EXPECT_TRUE(ActionOf(Cmd::AlignLeft).isEnabled());
    EXPECT_FALSE(ActionOf(Cmd::DistributeVertically).isEnabled());

    QMenu* menu = window->UpdatePopupMenu(doc->SelectedIndex);
    EXPECT_FALSE(ActionOf(Cmd::OrderByZPosition).isVisible());
    menu->popup({});
    menu->hide();
    EXPECT_TRUE(ActionOf(Cmd::OrderByZPosition).isVisible()) << "the Objects menu shows it too";

    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 0);
    ActionOf(Cmd::Copy).trigger();
    ActionOf(Cmd::Paste).trigger();
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);
}

TEST_F(MainWindow, TheWallEditorPastesItsWallsFromTheMenuTheKeysAndTheLongPressMenu)
{
    Start();
    window->ProcessCommand(Cmd::EditWalls);
    ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Wall));
    EXPECT_TRUE(ActionOf(Cmd::Paste).isEnabled());
    EXPECT_FALSE(ActionOf(Cmd::Cut).isEnabled() || ActionOf(Cmd::Copy).isEnabled());

    const std::vector<CVxWall>& walls = doc->GetFloor().Walls.Walls;
    QGuiApplication::clipboard()->setText(
        CVxString::Formatted("[Vintora Wall Editor]\r\nWall1=%s\r\n", walls.at(0).ToText()).ToQString());
    const size_t before = walls.size();
    ActionOf(Cmd::Paste).trigger();
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    QMenu longPress;
    window->GetToolbar()->AddPasteAction(&longPress);
    longPress.actions().at(0)->trigger();
    EXPECT_EQ(walls.size(), before + 3);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 0);
}

TEST_F(MainWindow, TheLongPressPasteIsGreyedWhereverPasteIs)
{
    Start();
    QMenu longPress;
    window->GetToolbar()->AddPasteAction(&longPress);
    const QAction& entry = *longPress.actions().at(0);
    ASSERT_TRUE(entry.isEnabled());

    const struct {
        Cmd Start;
        EVxEditingMode Mode;
        bool Pastes;
    } cases[] = {{Cmd::EditWalls, EVxEditingMode::Wall, true},
                 {Cmd::EditFromSide, EVxEditingMode::Side, false},
                 {Cmd::TerrainEditor, EVxEditingMode::Terrain, false}};
    for (const auto& row : cases) {
        doc->SelectOnly(AddBox(), true);
        std::deque<CVxDialogAnswers::Answer> sideChoice;
        if (row.Mode == EVxEditingMode::Side)
            sideChoice.emplace_back([](QDialog& dialog) { ClickButton(dialog, "BtnLeft"); });
        const CVxDialogAnswers answers(sideChoice);
        window->ProcessCommand(row.Start);
        ASSERT_TRUE(doc->IsModeActive(row.Mode)) << int(row.Mode);
        EXPECT_EQ(ActionOf(Cmd::Paste).isEnabled(), row.Pastes) << int(row.Mode);
        EXPECT_EQ(entry.isEnabled(), row.Pastes) << int(row.Mode);
        doc->EndEditingMode(false, true);
        EXPECT_TRUE(entry.isEnabled()) << int(row.Mode);
    }
}

TEST_F(MainWindow, ObjectsAndLayersAreChosenBySubIndex)
{
    Start();
    for (const int outOfRange : {-2, -34, 1000000})
        window->ProcessCommand(Cmd::AddObject, outOfRange);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 0);
    window->ProcessCommand(Cmd::AddObject, -12);
    EXPECT_EQ(doc->GetFloor().Parts.at(0).Type, EVxPartType::Ellipse);

    doc->AddLayer("R&D");
    GetAppHelper().RebuildLayerMenu(true);
    doc->SelectOnly(0, true);
    const QList<QAction*> layers = window->GetMenus().PlaceToLayer->actions();
    ASSERT_EQ(layers.size(), 2);
    EXPECT_EQ(layers[0]->text(), "1 R&&D");
    EXPECT_EQ(layers[1]->text(), "2 General Layer");
    layers[0]->trigger();
    window->ProcessCommand(Cmd::PlaceToLayer, 7);
    EXPECT_EQ(doc->GetFloor().Parts.at(0).Layer, 1);
}

TEST_F(MainWindow, TheLibraryMenuLeavesOutEmptyAndCircularPages)
{
    Start();
    CVxLibraryPage loop("Loop", false);
    loop.UniquePageName = loop.ParentPage = doc->Library.Pages[0].GetUniqueName();
    doc->Library.Pages.push_back(loop);
    doc->Library.Pages.emplace_back("Empty", false);
    CVxPart stool = MakePart(EVxPartType::Circle, {0, 0, 30, 30}, "Stool");
    stool.Rotation = 90;
    doc->Library.AddUserObject(stool, 0);
    GetAppHelper().RefreshLibraryPanel(false);

    QMenu& menu = *window->GetMenus().AddObject;
    emit menu.aboutToShow();
    ASSERT_GT(menu.actions().size(), 10);
    for (const QAction* page : menu.actions())
        EXPECT_FALSE(page->menu()->isEmpty()) << page->text().toStdString();
    const QList<QAction*> own = menu.actions()[0]->menu()->actions();
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0]->text(), "Stool; 30 × 30; 90°");
    own[0]->trigger();
    EXPECT_EQ(doc->GetFloor().Parts.at(0).Type, EVxPartType::Circle);
}

TEST_F(MainWindow, AModeTakesMenusAwayWithTheirShortcutsAndGivesThemBack)
{
    StartWith(MakeFurnishedHouse());
    const CVxMainMenus& menus = window->GetMenus();
    window->AdaptToEditingMode(EVxEditingMode::Annotations, true, false);
    EXPECT_FALSE(menus.Project->menuAction()->isEnabled());
    ActionOf(Cmd::GoUpOneFloor).trigger();
    EXPECT_EQ(doc->Project.CurrentFloor, 0);
    window->AdaptToEditingMode(EVxEditingMode::Annotations, false, false);
    ActionOf(Cmd::GoUpOneFloor).trigger();
    EXPECT_EQ(doc->Project.CurrentFloor, 1);

    window->ZoomTo(4, false);
    window->SaveViewState();
    window->AdaptToEditingMode(EVxEditingMode::Side, true, false);
    EXPECT_LT(doc->View.Zoom, 4);
    EXPECT_TRUE(ActionOf(Cmd::Print).isEnabled() && ActionOf(Cmd::SaveAsImage).isEnabled());
    EXPECT_FALSE(ActionOf(Cmd::SaveAs).isEnabled() || ActionOf(Cmd::ExportWebPage).isEnabled());
    window->AdaptToEditingMode(EVxEditingMode::Side, false, false);
    EXPECT_EQ(doc->View.Zoom, 4);
    EXPECT_TRUE(ActionOf(Cmd::SaveAs).isEnabled() && menus.Floor->isEnabled());
    EXPECT_FALSE(ActionOf(Cmd::Save).isEnabled()) << "nothing is modified";
}

TEST_F(MainWindow, TheTouchLayoutComesWithItsBarsAndFollowsTheSystem)
{
    StartWith(MakeFurnishedHouse());
    CVxMainToolbar& toolbar = *window->GetToolbar();
    EXPECT_EQ(toolbar.GetToolButton(Cmd::Save)->width(), int(34 * GetDpiScaleFactor()));
    ActionOf(Cmd::TouchMode).trigger();
    EXPECT_FALSE(window->menuBar()->isVisible() || toolbar.GetToolButton(Cmd::Open));
    EXPECT_EQ(toolbar.GetToolButton(Cmd::OpenOrNew)->width(), int(40 * GetDpiScaleFactor()));
    EXPECT_TRUE(window->GetFloorBar()->isVisible());
    doc->SelectOnly(HousePart::kBox, true);
    doc->OnSelectionChanged();
    EXPECT_TRUE(window->GetSelectionBar()->isVisible());

    CVxWindowsMessage message{nullptr, 0x001A, 0, u"UserInteractionMode"};
    MyNativeEventFilter(*window).nativeEventFilter("windows_generic_MSG", &message, nullptr);
    EXPECT_TRUE(window->menuBar()->isVisible());
    EXPECT_FALSE(window->GetSelectionBar()->isVisible() || window->GetFloorBar()->isVisible());
    QTest::mouseDClick(toolbar.GetToolButton(Cmd::CopyProperties), Qt::LeftButton);
    QTest::mouseRelease(toolbar.GetToolButton(Cmd::CopyProperties), Qt::LeftButton);
    EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::CopyPropertiesToSeveral);
}

TEST_F(MainWindow, ALanguageIsMatchedAndAppliedWhileRunning)
{
    Start();
    folder.Write("a.lng", "[Main]\nLanguage=A\nLanguageID=7;de\nDirection=RTL\n[MainMenu]\nItem1=Projekt\n");
    folder.Write("b.lng", "[Main]\nLanguage=B\nLanguageID=8;de-AT\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    localize.Clear(); // Only these two, and not the program's own German.
    localize.ScanLanguageFiles(folder.Path());
    EXPECT_EQ(MatchLanguage(localize, "de-AT"), 8);
    EXPECT_EQ(MatchLanguage(localize, "de-CH"), 7);
    EXPECT_EQ(MatchLanguage(localize, "xx-YY"), 1033);

    const QImage redo = ActionOf(Cmd::Redo).icon().pixmap(25).toImage();
    ASSERT_TRUE(localize.SelectLanguageByID(7));
    window->ApplyLanguage();
    EXPECT_EQ(window->GetMenus().Project->title(), "Projekt");
    EXPECT_TRUE(window->GetMenus().PlanPopup.isRightToLeft());
    EXPECT_EQ(ActionOf(Cmd::Undo).icon().pixmap(25).toImage(), redo);
    // Qt's own texts, such as those of its file dialog, follow the language's code.
    const auto qtText = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    EXPECT_NE(qtText(), "Look in:");

    localize.Clear();
    window->ApplyLanguage();
    EXPECT_EQ(qtText(), "Look in:");
    EXPECT_FALSE(window->GetMenus().PlanPopup.isRightToLeft());
}

TEST_F(MainWindow, ALanguageChangeRenamesTheLibraryPanelsAppearancePart)
{
    StartWith(MakeFurnishedHouse());
    doc->SetAppearanceTarget(EVxAppearanceTarget::Fill, HousePart::kBox);
    ASSERT_EQ(int(doc->AppearanceTarget.Kind), int(EVxAppearanceTarget::Fill));
    const auto& form = *window->GetPanels().FindForm<CVxLibraryForm>(EVxPanel::Library);
    const auto& properties = Child<QAbstractButton>(form, "BtnProperties");
    ASSERT_EQ(properties.text(), "Object Properties");
    folder.Write("a.lng", "[Main]\nLanguage=A\nLanguageID=7;de\n[ObjectPropertiesDlg]\nItem1=Objekteigenschaften\n");
    CVxLocalize& localize = CVxLocalize::GetInstance();
    localize.Clear();
    localize.ScanLanguageFiles(folder.Path());
    ASSERT_TRUE(localize.SelectLanguageByID(7));
    ASSERT_EQ(Localize("ObjectPropertiesDlg", 1, "Object Properties"), "Objekteigenschaften");
    window->ApplyLanguage();
    EXPECT_EQ(properties.text(), "Objekteigenschaften");
    localize.Clear();
    window->ApplyLanguage();
    EXPECT_EQ(properties.text(), "Object Properties");
}

TEST_F(MainWindow, ThePlanIsExportedAtItsOwnScaleAndTheViewStays)
{
    CVxProject project = MakeTwoRoomFlat();
    project.Width = 1000;
    project.Height = 800;
    project.SpaceAround = CVxSpaceAround::Uniform(50);
    StartWith(project);
    window->ZoomTo(2, false);
    {
        const CVxDialogAnswers answers({ChooseFile(folder.Path("plan"))});
        ActionOf(Cmd::SaveAsImage).trigger();
    }
    EXPECT_EQ(QImage(folder.Path("plan.png").ToQString()).size(), QSize(1100, 900));
    EXPECT_EQ(doc->View.Zoom, 2);
    {
        const CVxDialogAnswers answers(
            {ChooseFile(folder.Path("missing/plan.png")), AnswerMessage("could not be written", QMessageBox::Ok)});
        ActionOf(Cmd::SaveAsImage).trigger();
    }

    options.ExpIn100 = false;
    ActionOf(Cmd::CopyImageToClipboard).trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(2200, 1800));
    window->ZoomTo(50, false);
    EXPECT_DOUBLE_EQ(GetExportScale(true), 4000.0 / 1100);
}

TEST_F(MainWindow, ThePlusKeysZoomAndNoCommandDropsAChangedProjectUnasked)
{
    StartWith(MakeFurnishedHouse());
    doc->SelectOnly(HousePart::kBox, true);
    doc->SetModified();
    window->GetScrollArea()->setFocus();
    const auto expectProjectKept = [this](const char* after) {
        EXPECT_EQ(doc->FilePath, projectPath) << after;
        EXPECT_TRUE(doc->Project.IsModified()) << after;
        EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), MakeFurnishedHouse().GetCurrentFloor().Parts.GetUsedCount())
            << after;
    };

    window->ZoomTo(doc->Project.BaseZoom, false);
    const double before = doc->View.Zoom;
    QTest::keyClick(window.get(), Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(doc->View.Zoom, 1.3 * before) << "the next zoom step";
    expectProjectKept("+");
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(doc->View.Zoom, 1.3 * before) << "the selected box fills the view";
    expectProjectKept("Ctrl++");
    QTest::keyClick(window.get(), Qt::Key_Minus);
    QTest::keyClick(window.get(), Qt::Key_Asterisk);
    QTest::keyClick(window.get(), Qt::Key_Slash);
    EXPECT_DOUBLE_EQ(doc->View.Zoom, before) << "Zoom 100%";
    expectProjectKept("-, * and /");

    // Every command that puts another project in place of this one asks first; cancelled, it changes nothing.
    doc->AddRecentFile(folder.Path("other.vnp"));
    for (const Cmd command : {Cmd::NewProject, Cmd::Open, Cmd::RecentFile1}) {
        SCOPED_TRACE(int(command));
        const CVxDialogAnswers answers({AnswerMessage("Do you want to save it?", QMessageBox::Cancel)});
        window->ProcessCommand(command);
        expectProjectKept("a cancelled question");
    }
}

TEST_F(MainWindow, EachLayoutShowsItsOwnButtonsWithoutStraySeparators)
{
    Start();
    CVxMainToolbar& bar = *window->GetToolbar();
    const auto onBar = [&bar, this](Cmd command) { return bar.actions().contains(window->FindAction(command)); };
    struct Layout {
        EVxToolbarMode Mode;
        bool NewAndOpen;
        bool OpenOrNew;
        bool TouchMode;
    };
    for (const Layout& layout :
         {Layout{EVxToolbarMode::Desktop, true, false, true}, Layout{EVxToolbarMode::Touch, false, true, true},
          Layout{EVxToolbarMode::Tablet, false, true, false}}) {
        SCOPED_TRACE(int(layout.Mode));
        bar.ShowActionsForMode(layout.Mode);
        EXPECT_EQ(onBar(Cmd::NewProject) && onBar(Cmd::Open), layout.NewAndOpen);
        EXPECT_EQ(onBar(Cmd::OpenOrNew), layout.OpenOrNew);
        EXPECT_EQ(onBar(Cmd::TouchMode), layout.TouchMode);
        EXPECT_TRUE(onBar(Cmd::Save) && onBar(Cmd::HelpOverlay));
    }

    // No separator starts the bar, follows another without a visible button between them, or stands before the spacer.
    const auto expectTidy = [&bar](const char* when) {
        bool afterButton = false;
        for (const QAction* action : bar.actions()) {
            if (!action->isVisible())
                continue;
            const bool spacer = bar.widgetForAction(const_cast<QAction*>(action))->objectName() == "Spacer";
            if (action->isSeparator() || spacer) {
                EXPECT_TRUE(afterButton || !action->isSeparator()) << when;
                afterButton = false;
            } else {
                afterButton = true;
            }
        }
    };
    bar.ShowActionsForMode(EVxToolbarMode::Desktop);
    window->UpdateToolbarVisibility();
    QApplication::processEvents(); // What the start-up left to do.
    expectTidy("at the start");
    for (const Cmd command : {Cmd::BestFit, Cmd::ZoomIn, Cmd::ZoomOut, Cmd::Explore3D, Cmd::Explore3DSetup})
        bar.SetCommandVisible(command, false);
    bar.TidySeparators();
    expectTidy("without the zoom and 3D buttons");
}

TEST_F(MainWindow, ZoomingToTheSelectionCentresItInEveryUnit)
{
    CVxProject project = MakeFurnishedHouse();
    project.BaseZoom = 100;
    StartWith(project);
    doc->SelectOnly(HousePart::kBox, true);
    window->ZoomToSelection();

    const CVxRect box = doc->GetSelectionBounds();
    const CVxPoint centre = doc->View.PlanToCanvas(box.Center());
    const CVxMainRenderArea& area = *window->GetRenderArea();
    EXPECT_NEAR(centre.x + area.ScrollOffset.x(), area.width() / 2.0, 2);
    EXPECT_NEAR(centre.y + area.ScrollOffset.y(), area.height() / 2.0, 2);
    EXPECT_LT(box.Height() * doc->View.Zoom, area.height());
}

TEST_F(MainWindow, ATouchPopUpKeepsItsShapeOnEachPage)
{
    Start();
    window->ProcessCommand(Cmd::TouchMode);
    const CVxDialogAnswers answers({[](QDialog& popup) {
        const int firstWidth = popup.width();
        for (CVxClickableLabel* link : popup.findChildren<CVxClickableLabel*>()) {
            if (link->text() == "Samples")
                QTest::mouseClick(link, Qt::LeftButton);
        }
        ASSERT_NE(popup.width(), firstWidth);
        EXPECT_EQ(popup.mask().boundingRect().bottomRight(), popup.rect().bottomRight()) << "none cut off or left over";
        popup.reject();
    }});
    window->ProcessCommand(Cmd::OpenOrNew);
}

TEST_F(MainWindow, CommentsAndAreaLabelsAreAskedForAndCancelChangesNothing)
{
    CVxProject project = MakeTwoRoomFlat();
    project.Comments = "Paint\r\nthe hall";
    StartWith(project);
    // The touch layout has no docks, so the comments come in a dialog.
    window->ProcessCommand(Cmd::TouchMode);
    const auto cancel = [](QDialog& dialog) { dialog.reject(); };
    {
        const CVxDialogAnswers answers({cancel, [](QDialog& dialog) {
                                            auto* editor = dialog.findChild<QPlainTextEdit*>();
                                            ASSERT_TRUE(editor);
                                            EXPECT_EQ(editor->toPlainText(), "Paint\nthe hall");
                                            editor->setPlainText("Paint the hall blue");
                                            ClickButton(dialog, QDialogButtonBox::Ok);
                                        }});
        window->ProcessCommand(Cmd::Comments);
        EXPECT_FALSE(doc->Project.IsModified());
        window->ProcessCommand(Cmd::Comments);
    }
    EXPECT_EQ(doc->Project.Comments, "Paint the hall blue");
    EXPECT_TRUE(doc->Project.IsModified());

    options.AreaLabelsDecimalPrec = 1;
    const int parts = doc->GetFloor().Parts.GetUsedCount();
    {
        const CVxDialogAnswers answers({cancel, [](QDialog& dialog) {
                                            auto& input = static_cast<QInputDialog&>(dialog);
                                            EXPECT_EQ(input.textValue(), "1");
                                            EXPECT_EQ(input.comboBoxItems().first(), "Automatic");
                                            input.setTextValue("Automatic");
                                            input.accept();
                                        }});
        window->ProcessCommand(Cmd::InsertAreas);
        EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), parts);
        window->ProcessCommand(Cmd::InsertAreas);
    }
    EXPECT_EQ(options.AreaLabelsDecimalPrec, -1);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), parts + 2) << "one label in each room";
}

TEST_F(MainWindow, FollowingALinkToAProgramAsksAndEnterDeclines)
{
    CVxProject project = MakeFurnishedHouse();
    project.Floors[0].Parts[HousePart::kBox].FileLink = "file:///bin/sh";
    StartWith(project);
    doc->SelectOnly(HousePart::kBox, true);
    QTextBrowser opened;
    QDesktopServices::setUrlHandler("file", &opened, "setSource");
    const auto pressEnter = [](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("This link opens a program:\n\nfile:///bin/sh\n\n"));
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
        QTest::keyClick(&box, Qt::Key_Return);
    };
    {
        const CVxDialogAnswers answers({pressEnter});
        window->ProcessCommand(Cmd::FollowLink);
    }
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(opened.source().isEmpty());
}

TEST_F(MainWindow, TheVersionCheckReportsEachKindOfAnswer)
{
    Start();
    const struct {
        QByteArray Body;
        QString Text;
        QMessageBox::StandardButton Button;
    } cases[] = {
        {CVxTestWebServer::Response("", "404 Not Found"), "Error while connecting", QMessageBox::Ok},
        {CVxTestWebServer::Response(""), "answer of the version server could not be read", QMessageBox::Ok},
        {CVxTestWebServer::Response("<html><body>Moved</body></html>\n\x01\x02"), "could not be read", QMessageBox::Ok},
        {CVxTestWebServer::Response("[Version]\nVersionNum=abc\n"), "could not be read", QMessageBox::Ok},
        {"[Version]\nVersionNum=956\n", "No newer", QMessageBox::Ok},
        {"[Version]\nVersionNum=960\nVersionTxt=9.6\nMajorVersionNum=957\nMajorVersionDesc=Big\nDescription=Small\n",
         "available: 9.6  \n\nBig\nSmall\n\n", QMessageBox::No},
        {"[Version]\nVersionNum=961\nDownload=file:///tmp/setup.sh\n", "available", QMessageBox::Yes},
        {"[Version]\nVersionNum=961\nDownload=https://example.com/setup\n", "available", QMessageBox::Yes},
    };
    // Records what would be opened, and opens nothing.
    QTextBrowser opened;
    for (const QString scheme : {"file", "https"})
        QDesktopServices::setUrlHandler(scheme, &opened, "setSource");
    for (const auto& [body, text, button] : cases) {
        // A body that is a whole answer already is served as it stands.
        const CVxTestWebServer server(body.startsWith("HTTP/") ? body : CVxTestWebServer::Response(body));
        qputenv("VINTORA_SERVICE_URL", server.GetUrl().toUtf8());
        bool shown = false;
        const CVxDialogAnswers answers({[&, answer = AnswerMessage(text, button)](QDialog& box) {
            answer(box);
            shown = true;
        }});
        window->CheckForNewVersion();
        window->CheckForNewVersion();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 30000));
    }
    qunsetenv("VINTORA_SERVICE_URL");
    for (const QString scheme : {"file", "https"})
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_EQ(opened.source(), QUrl("https://example.com/setup"));
    EXPECT_EQ(opened.backwardHistoryCount(), 0) << "only a web address is opened";
}

TEST_F(MainWindow, TheNewVersionsDescriptionShowsNoMoreThanAScreenful)
{
    Start();
    // Of a megabyte each, as large as a download may be.
    const QByteArray manyLines = QByteArray("News\\n").repeated(170000);
    const QByteArray oneLine = QByteArray("News ").repeated(200000);
    for (const QByteArray& description : {manyLines, oneLine}) {
        const CVxTestWebServer server(
            CVxTestWebServer::Response("[Version]\nVersionNum=960\nVersionTxt=9.6\nDescription=" + description + "\n"));
        qputenv("VINTORA_SERVICE_URL", server.GetUrl().toUtf8());
        bool shown = false;
        const CVxDialogAnswers answers({[&](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            EXPECT_LE(box.sizeHint().height(), box.screen()->availableGeometry().height());
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("News"));
            EXPECT_THAT(box.text().toStdString(), testing::HasSubstr("\u2026\n\nDo you want to download it now?"));
            box.button(QMessageBox::No)->click();
            shown = true;
        }});
        window->CheckForNewVersion();
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 30000));
    }
    qunsetenv("VINTORA_SERVICE_URL");
}

/// Puts an opener first on the path that records what it was given and ends with that code, or, without a code, leaves
/// no opener on the path at all; the path is restored when it goes.
class CVxFakeOpener {
public:
    CVxFakeOpener(const CVxTestFolder& folder, std::optional<int> exitCode)
        : m_record(folder.Path("opened").ToQString())
    {
        if (exitCode) {
            const QString script =
                QString("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(m_record).arg(*exitCode);
            QFile opener(folder.Write("xdg-open", script.toUtf8()).ToQString());
            opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", folder.Path().ToQString().toUtf8());
    }
    ~CVxFakeOpener() { qputenv("PATH", m_path); }

    /// What the opener was given, once it has been started.
    QString Opened() const
    {
        QFile record(m_record);
        return record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()) : QString();
    }

private:
    const QByteArray m_path = qgetenv("PATH");
    const QString m_record;
};

// F1 and every Help button open the guide at their topic through the desktop's opener; when no browser can show it,
// the user is told where the guide lies rather than left with nothing.
TEST_F(MainWindow, TheGuideOpensAtItsTopicOrTheUserLearnsWhereItLies)
{
    Start();
    enum class EWay { F1, HelpButton };
    const struct {
        const char* Case;
        EWay Way;
        std::optional<int> OpenerExit;
        bool Opens;
    } cases[] = {
        {"no opener", EWay::F1, std::nullopt, false},
        {"no browser", EWay::F1, 3, false},
        {"a browser that fails to start", EWay::F1, 4, false},
        {"no browser, from a Help button", EWay::HelpButton, 3, false},
        {"a browser", EWay::F1, 0, true},
        {"a browser, from a Help button", EWay::HelpButton, 0, true},
    };
    const QString guide = doc->AppFolder.ToQString() + "Vintor.html";
    for (const auto& [name, way, openerExit, opens] : cases) {
        SCOPED_TRACE(name);
        const CVxTestFolder path;
        const CVxFakeOpener opener(path, openerExit);
        bool told = false;
        std::deque<CVxDialogAnswers::Answer> answers;
        if (way == EWay::HelpButton)
            answers.push_back([](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Help); });
        if (!opens) {
            answers.push_back([&, answer = AnswerMessage("No program could be started to open the file:\n" + guide,
                                                         QMessageBox::Ok)](QDialog& box) {
                answer(box);
                told = true;
            });
        }
        {
            const CVxDialogAnswers answering(answers);
            window->ProcessCommand(way == EWay::F1 ? Cmd::Help : Cmd::Options);
            if (opens) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return !opener.Opened().isEmpty(); }, 10000));
                QTest::qWait(300); // for the opener's end, after which no message may come
            } else {
                EXPECT_TRUE(QTest::qWaitFor([&] { return told; }, 10000));
            }
        }
        if (!opens)
            continue;
        // F1 outside an editing mode opens the guide at its start. A topic comes as a page that forwards to it, since
        // a browser drops the anchor of a file that it is given.
        const QString page = opener.Opened();
        if (way == EWay::F1) {
            EXPECT_EQ(page, guide);
            continue;
        }
        EXPECT_TRUE(page.startsWith(GetPrivateTempPath().ToQString())) << page.toStdString();
        QFile forwarding(page);
        ASSERT_TRUE(forwarding.open(QIODevice::ReadOnly));
        QUrl topic = QUrl::fromLocalFile(guide);
        topic.setFragment("OptionsDlg");
        EXPECT_THAT(forwarding.readAll().toStdString(), testing::HasSubstr("url='" + topic.toEncoded().toStdString()));
    }
}

} // namespace
