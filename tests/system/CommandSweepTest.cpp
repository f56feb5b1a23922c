#include "app/MainMenus.h"
#include "app/MainToolbar.h"
#include "app/panels/Panels.h"
#include "model/project/PrintSetup.h"
#include "model/rooms/WallSideAppearances.h"
#include "support/MainWindowTest.h"
#include "support/TestFiles.h"
#include "support/WebServer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// Every command of the main window, triggered as the user would trigger it, in the plain plan and in each editing
// mode: each one does what it is for, or is not offered.

namespace {

using Cmd = EVxCommand;
using Mode = EVxEditingMode;
using Answer = CVxDialogAnswers::Answer;

/// Whether the user can reach the action now: enabled, shown, and in a menu or bar that is itself enabled, or else
/// with a shortcut. `popups` are the context menus that can open now.
bool IsOffered(const QAction& action, const QList<const QMenu*>& popups)
{
    if (!action.isEnabled() || !action.isVisible())
        return false;
    for (const QWidget* widget : action.associatedWidgets()) {
        bool reachable = widget->isEnabled();
        const auto* menu = qobject_cast<const QMenu*>(widget);
        const QMenu* top = menu;
        while (top && reachable) {
            reachable = top->isEnabled();
            if (top->parentWidget())
                reachable = reachable && top->menuAction()->isEnabled() && top->menuAction()->isVisible();
            const auto* outer = qobject_cast<const QMenu*>(top->parentWidget());
            if (!outer)
                break;
            top = outer;
        }
        if (top && !top->parentWidget()) {
            reachable = reachable && popups.contains(top);
        } else if (top) {
            reachable = reachable && top->parentWidget()->isVisible(); // The menu bar
        } else if (auto* bar = qobject_cast<const QToolBar*>(widget)) {
            // A button that does not fit waits in the bar's extension menu.
            const QWidget* button = bar->widgetForAction(const_cast<QAction*>(&action));
            reachable = reachable && bar->isVisible() && button;
        } else {
            reachable = reachable && !action.shortcut().isEmpty(); // Only the keys reach it.
        }
        if (reachable)
            return true;
    }
    return false;
}

/// Takes the addresses that the program hands to the desktop, and opens nothing: those that Qt opens, and those that go
/// to the desktop's opener, which F1 and the Help buttons start themselves and which a stand-in on the path records.
class CVxUrlRecorder : public QObject {
    Q_OBJECT

public:
    CVxUrlRecorder()
    {
        for (const char* scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
        const QString opener = m_folder.path() + "/xdg-open";
        QFile script(opener);
        if (script.open(QIODevice::WriteOnly)) {
            script.write(QString("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\n").arg(RecordPath()).toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        qputenv("PATH", (m_folder.path() + ':').toUtf8() + m_path);
    }
    ~CVxUrlRecorder() override
    {
        qputenv("PATH", m_path);
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    /// Adds what the opener was given to `Opened`, waiting a while for an opener that is still starting.
    void GatherFromOpener()
    {
        QFile record(RecordPath());
        if (!QTest::qWaitFor([&] { return !Opened.isEmpty() || QFileInfo(record).size() > 0; }, 5000) ||
            !record.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray& line : record.readAll().split('\n')) {
            if (!line.isEmpty())
                Opened << QUrl::fromLocalFile(QString::fromUtf8(line));
        }
        record.remove();
    }

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened << url; }

private:
    QString RecordPath() const { return m_folder.path() + "/opened"; }

    static constexpr const char* kSchemes[] = {"file", "http", "https"};
    const QTemporaryDir m_folder;
    const QByteArray m_path = qgetenv("PATH");
};

/// Every warning that Qt or the program prints.
class CVxWarningTrap {
public:
    CVxWarningTrap()
    {
        s_warnings.clear();
        m_previous = qInstallMessageHandler(&Trap);
    }
    ~CVxWarningTrap() { qInstallMessageHandler(m_previous); }

    static QStringList Take() { return std::exchange(s_warnings, {}); }

private:
    static void Trap(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // The X server's errors about windows that a window manager is still framing while the sweep has already
        // closed them come from the pace of the sweep, not from the program. So does a refused clipboard: test
        // programs that run side by side on one X display take the selection from each other.
        static const char* const kPlatformNoise[] = {
            "QXcbConnection: XCB error",
            "QXcbClipboard::setMimeData: Cannot set X11 selection owner",
        };
        if (type == QtDebugMsg || type == QtInfoMsg)
            return;
        for (const char* noise : kPlatformNoise) {
            if (message.startsWith(QLatin1String(noise)))
                return;
        }
        s_warnings << message;
    }

    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

#include "CommandSweepTest.moc"

namespace {

/// Answers a dialog only once it is on the screen, as a person would. One closed within a millisecond of opening
/// makes the window system report windows that are already gone.
CVxDialogAnswers Answering(std::deque<Answer> answers)
{
    for (Answer& answer : answers)
        answer = [answer = std::move(answer)](QDialog& dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            answer(dialog);
        };
    return CVxDialogAnswers(std::move(answers));
}

/// Expects the label dialog, writes the text and accepts.
Answer TypeLabel(const QString& text)
{
    return [=](QDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "CVxTextPropDlg");
        Child<QPlainTextEdit>(dialog, "MmText").setPlainText(text);
        ClickButton(dialog, QDialogButtonBox::Ok);
    };
}

/// Expects a dialog of that class and cancels it.
Answer Cancel(const char* className)
{
    return [=](QDialog& dialog) {
        EXPECT_STREQ(dialog.metaObject()->className(), className) << dialog.windowTitle().toStdString();
        dialog.reject();
    };
}

/// What is prepared before a command runs, on the lower floor of the furnished house.
enum class Given {
    Nothing,
    Box,         ///< The box is selected.
    Pair,        ///< The box and the label.
    Polygon,     ///< A polygon is added and selected.
    Group,       ///< The box and the label are grouped into one complex object, which is selected.
    Picture,     ///< A picture object is added and selected.
    Edited,      ///< The box was moved as one undo step.
    Undone,      ///< That move was undone.
    OnWall,      ///< The last press of the mouse was on a wall, nothing selected.
    InRoom,      ///< The last press of the mouse was inside the living room, off every object.
    Measured,    ///< All walls carry dimension lines.
    Zoomed,      ///< The view is zoomed in far.
    OtherFile,   ///< Another project was opened after the house, so the house is the second recent file.
    InClipboard, ///< A copy of the box is on the clipboard.
    Label,       ///< The label, which lies over the box, is selected.
    Touch,       ///< Nothing is selected in the touch layout.
    TouchBox,    ///< The box is selected in the touch layout.
};

class CommandSweep : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        CVxProject house = MakeFurnishedHouse();
        house.GetCurrentFloor().Parts[HousePart::kBox].FileLink = "https://vintora.example/box";
        house.GetCurrentFloor().Parts[HousePart::kBox].PosZ = 50;
        CVxPart& label = house.GetCurrentFloor().Parts[HousePart::kLabel];
        label.PosX = 280;
        label.PosY = 110;
        ASSERT_TRUE(MakeTwoRoomFlat().SaveToFile(flatPath));
        StartWith(house);
        // Saved as the program saves it: the walls joined and their rooms numbered.
        for (const int floor : {1, 0}) {
            doc->SetCurrentFloor(floor);
            doc->RebuildRooms();
        }
        for (CVxFloor& floor : doc->Project.Floors) {
            CVxRoomModel rooms;
            rooms.Rebuild(floor, doc->Project.Unit);
            if (FillMissingWallSideAppearances(floor, rooms))
                floor.UpdateWallSnapping(&rooms);
        }
        ASSERT_TRUE(doc->SaveProject());
        houseFile = ReadFileBytes(projectPath);
        ASSERT_TRUE(doc->OpenProject(projectPath));
        houseText = GetProjectText(doc->Project);
    }

    void Prepare(Given setup)
    {
        EndMode();
        doc->CancelCurrentMode(true);
        if (options.TouchInterface != (setup == Given::Touch || setup == Given::TouchBox))
            window->ProcessCommand(Cmd::TouchMode);
        for (int recent = 3; recent >= 0; --recent)
            doc->RemoveRecentFile(recent);
        folder.Write("house.vnp", houseFile); // Save and Save As may have changed it.
        if (setup == Given::OtherFile) {
            ASSERT_TRUE(doc->OpenProject(projectPath));
            ASSERT_TRUE(doc->OpenProject(flatPath));
            return;
        }
        ASSERT_TRUE(doc->OpenProject(projectPath));
        doc->Gesture.MouseDown = {-1000, -1000};
        CVxFloor& floor = doc->GetFloor();
        switch (setup) {
        case Given::Nothing:
        case Given::Zoomed:
        case Given::Touch:
            break;
        case Given::Box:
        case Given::TouchBox:
            doc->SelectOnly(HousePart::kBox, true);
            break;
        case Given::Label:
            doc->SelectOnly(HousePart::kLabel, true);
            break;
        case Given::Pair:
        case Given::Group:
            doc->SelectOnly(HousePart::kBox, false);
            doc->SelectPart(HousePart::kLabel, true);
            if (setup == Given::Group)
                doc->GroupSelection();
            break;
        case Given::Polygon: {
            CVxPart polygon = MakePart(EVxPartType::Polygon, {60, 120, 160, 220});
            polygon.Polygon = CVxPolygon({{0, 0}, {1000, 0}, {0, 1000}});
            doc->SetModified();
            doc->SelectOnly(floor.AddPart(polygon), true);
            break;
        }
        case Given::Picture:
            doc->SetModified();
            doc->SelectOnly(floor.AddPart(MakePart(EVxPartType::Logo, {60, 120, 160, 220})), true);
            break;
        case Given::Edited:
        case Given::Undone:
            doc->SetModified();
            floor.Parts[HousePart::kBox].PosX += 20;
            if (setup == Given::Undone)
                doc->Undo();
            break;
        case Given::OnWall:
            doc->Gesture.MouseDown = CVxPoint(200, 150) * doc->View.Zoom;
            break;
        case Given::InRoom:
            doc->Gesture.MouseDown = CVxPoint(300, 230) * doc->View.Zoom;
            break;
        case Given::Measured:
            doc->DimensionAllWalls();
            break;
        case Given::OtherFile:
            break;
        case Given::InClipboard:
            doc->SelectOnly(HousePart::kBox, true);
            QGuiApplication::clipboard()->setText(doc->CopySelectionAsText().ToQString());
            doc->DeselectAll(true);
            break;
        }
        if (setup == Given::Zoomed)
            window->ZoomTo(8, false);
        doc->OnSelectionChanged();
        // Both context menus are brought up to date, as if each had just been opened.
        window->UpdatePopupMenu(CVxMainMenus::kPlanMenu);
        window->UpdatePopupMenu(std::max(doc->SelectedIndex, 0));
        before = GetProjectText(doc->Project);
        zoomBefore = doc->View.Zoom;
        partsBefore = floor.Parts.GetUsedCount();
        boxBefore = Box();
        labelBefore = floor.Parts.at(HousePart::kLabel);
    }

    /// Discards the work of the active mode.
    void EndMode()
    {
        std::deque<Answer> answers;
        // The page layout was started from the print dialog, and returns to it.
        if (doc->IsModeActive(Mode::PageLayout))
            answers.push_back(Cancel("CVxPrintDlg"));
        const CVxDialogAnswers answering = Answering(answers);
        doc->EndEditingMode(true, true);
    }

    bool IsChanged() const { return !IsUnchangedFrom(before); }
    testing::AssertionResult IsUnchanged() const { return IsUnchangedFrom(before); }
    /// Tells the lines that differ.
    testing::AssertionResult IsUnchangedFrom(const QByteArray& text) const
    {
        const auto kept = [this](const QByteArray& project) {
            QList<QByteArray> lines = project.split('\n');
            lines.erase(
                std::remove_if(lines.begin(), lines.end(), [this](const QByteArray& line) { return IsIgnored(line); }),
                lines.end());
            return lines;
        };
        const QList<QByteArray> was = kept(text), is = kept(GetProjectText(doc->Project));
        if (was == is)
            return testing::AssertionSuccess();
        testing::AssertionResult failure = testing::AssertionFailure();
        for (const QByteArray& line : was)
            if (!is.contains(line))
                failure << "\n- " << line.trimmed().toStdString();
        for (const QByteArray& line : is)
            if (!was.contains(line))
                failure << "\n+ " << line.trimmed().toStdString();
        return failure;
    }
    /// The print dialog stores its settings in the project whenever it closes.
    bool IsIgnored(const QByteArray& line) const { return ignorePrintSetup && line.startsWith("PrintSetup="); }
    bool ignorePrintSetup = false;
    int AddedParts() const { return doc->GetFloor().Parts.GetUsedCount() - partsBefore; }
    const CVxPart& Box() const { return doc->GetFloor().Parts.at(HousePart::kBox); }
    bool IsShown(EVxPanel panel) { return window->GetPanels().IsDockVisible(panel); }
    /// The context menus open on the plan in the plain view, the mode's own in an editing mode.
    bool IsOffered(const QAction& action) const
    {
        const CVxMainMenus& menus = window->GetMenus();
        if (doc->ActiveEditor)
            return ::IsOffered(action, {&menus.EditingModePopup});
        return ::IsOffered(action, {&menus.ObjectPopup, &menus.PlanPopup});
    }

    const CVxString flatPath = folder.Path("flat.vnp");
    QByteArray houseFile, houseText;
    QByteArray before;
    double zoomBefore = 0;
    int partsBefore = 0;
    CVxPart boxBefore, labelBefore;
    CVxUrlRecorder urls;
};

struct Row {
    Cmd Command;
    Given Before;
    std::deque<Answer> Dialogs;
    /// Checks what the command did. Without it, the command is not offered in that state.
    std::function<void()> Effect;
};

TEST_F(CommandSweep, EveryCommandOfThePlanDoesWhatItSays)
{
    const CVxWarningTrap trap;
    const auto unchanged = [this] { EXPECT_TRUE(IsUnchanged()); };
    const auto inMode = [this](Mode mode) {
        return [this, mode] {
            EXPECT_EQ(doc->GetActiveMode(), mode);
            EXPECT_TRUE(doc->EndEditingMode(true, true));
            EXPECT_TRUE(IsUnchanged());
        };
    };
    const auto toggles = [this](Cmd command, std::function<bool()> state) {
        return [this, command, state] {
            const bool now = state();
            ActionOf(command).trigger();
            EXPECT_NE(state(), now) << "the second time turns it back";
            EXPECT_TRUE(IsUnchanged());
        };
    };
    const auto opens = [this](const char* url) {
        return [this, url] {
            urls.GatherFromOpener();
            ASSERT_EQ(urls.Opened.size(), 1);
            EXPECT_THAT(urls.Opened[0].toString().toStdString(), testing::HasSubstr(url));
            EXPECT_TRUE(IsUnchanged());
        };
    };
    const auto partOf = [this](int slot) -> const CVxPart& { return doc->GetFloor().Parts.at(slot); };

    const Row rows[] = {
        {Cmd::NewProject, Given::Nothing, {Cancel("CVxNewProjectDlg")}, unchanged},
        {Cmd::Open, Given::Nothing, {ChooseFile(flatPath)}, [&] { EXPECT_EQ(doc->FilePath, flatPath); }},
        {Cmd::OpenOrNew, Given::Nothing, {}, {}},
        {Cmd::OpenOrNew, Given::Touch, {Cancel("CVxTouchMenuOtherDlg")}, unchanged},
        {Cmd::Save, Given::Nothing, {}, {}},
        {Cmd::Save, Given::Edited, {}, [&] {
             EXPECT_FALSE(doc->Project.IsModified());
             EXPECT_EQ(GetProjectText(LoadProjectText(ReadFileBytes(projectPath))), before);
         }},
        {Cmd::SaveAs, Given::Nothing, {ChooseFile(folder.Path("copy.vnp"))}, [&] {
             EXPECT_EQ(doc->FilePath, folder.Path("copy.vnp"));
             EXPECT_TRUE(QFile::exists(folder.Path("copy.vnp").ToQString()));
         }},
        {Cmd::Print, Given::Nothing,
         {[](QDialog& dialog) {
             EXPECT_STREQ(dialog.metaObject()->className(), "CVxPrintDlg");
             Child<QAbstractButton>(dialog, "ChkCenterVert").click();
             dialog.reject();
         }},
         [&] {
             CVxPrintSetup setup;
             setup.FromText(doc->Project.PrintSetup);
             EXPECT_FALSE(setup.CenterVertically) << "Cancel keeps the settings too";
             EXPECT_TRUE(doc->Project.IsModified());
         }},
        {Cmd::RecentFile1, Given::OtherFile, {}, [&] { EXPECT_EQ(doc->FilePath, flatPath); }},
        {Cmd::RecentFile2, Given::OtherFile, {}, [&] { EXPECT_EQ(doc->FilePath, projectPath); }},
        {Cmd::RecentFile3, Given::OtherFile, {}, {}},
        {Cmd::RecentFile4, Given::OtherFile, {}, {}},
        {Cmd::Comments, Given::Nothing, {}, [&] {
             EXPECT_TRUE(IsShown(EVxPanel::Comments));
             ActionOf(Cmd::Comments).trigger();
             EXPECT_TRUE(IsShown(EVxPanel::Comments)) << "it only shows the panel";
             EXPECT_TRUE(ActionOf(Cmd::Comments).isChecked());
             window->GetPanels().ShowDock(EVxPanel::Comments, false);
         }},
        {Cmd::Attachments, Given::Nothing, {}, inMode(Mode::Attachments)},
        {Cmd::Annotations, Given::Nothing, {}, inMode(Mode::Annotations)},
        {Cmd::AcceptChanges, Given::Nothing, {}, {}},
        {Cmd::DiscardChanges, Given::Nothing, {}, {}},
        {Cmd::SelectSide, Given::Box, {}, {}},
        {Cmd::Undo, Given::Nothing, {}, {}},
        {Cmd::Undo, Given::Edited, {}, [&] {
             EXPECT_EQ(Box().PosX, boxBefore.PosX - 20);
             EXPECT_TRUE(ActionOf(Cmd::Redo).isEnabled());
         }},
        {Cmd::Redo, Given::Edited, {}, {}},
        {Cmd::Redo, Given::Undone, {}, [&] { EXPECT_EQ(Box().PosX, boxBefore.PosX + 20); }},
        {Cmd::CopyProperties, Given::Nothing, {}, {}},
        {Cmd::CopyProperties, Given::Box, {}, toggles(Cmd::CopyProperties, [&] {
             return doc->Gesture.Mode == EVxMouseMode::CopyPropertiesOnce;
         })},
        {Cmd::ProjectProperties, Given::Nothing, {Cancel("CVxProjPropertiesDlg")}, unchanged},
        {Cmd::EditWalls, Given::Nothing, {}, inMode(Mode::Wall)},
        {Cmd::Rooms, Given::Nothing, {Cancel("CVxRoomMngDlg")}, unchanged},
        {Cmd::TerrainEditor, Given::Nothing, {}, inMode(Mode::Terrain)},
        {Cmd::AddObject, Given::Nothing, {}, {}}, // Its entries are in the Objects menu.
        {Cmd::AddObject, Given::Touch, {Cancel("QDialog")}, unchanged},
        {Cmd::Group, Given::Pair, {}, [&] {
             EXPECT_EQ(AddedParts(), -1);
             ASSERT_TRUE(doc->GetCurrentPart());
             EXPECT_TRUE(doc->GetCurrentPart()->IsComplexObject());
         }},
        {Cmd::EditFromSide, Given::Nothing, {}, {}},
        {Cmd::EditFromSide, Given::Box, {Cancel("CVxSideSelectDlg")}, unchanged},
        {Cmd::NewMeasurement, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::MeasurementArmed);
             EXPECT_FALSE(doc->Gesture.MeasureAsLine);
         }},
        {Cmd::SelectMoreObjects, Given::Nothing, {}, {}},
        {Cmd::SelectMoreObjects, Given::Touch, {}, [&] {
             EXPECT_TRUE(doc->Gesture.SelectMore);
             const QList<QDialog*> panels = window->findChildren<QDialog*>();
             EXPECT_TRUE(std::any_of(panels.begin(), panels.end(), [](QDialog* panel) { return panel->isVisible(); }))
                 << "the interaction panel";
         }},
        {Cmd::BestFit, Given::Zoomed, {}, [&] { EXPECT_LT(doc->View.Zoom, zoomBefore); }},
        {Cmd::Zoom100, Given::Zoomed, {}, [&] { EXPECT_EQ(doc->View.Zoom, doc->Project.BaseZoom); }},
        {Cmd::ZoomIn, Given::Nothing, {}, [&] { EXPECT_GT(doc->View.Zoom, zoomBefore); }},
        {Cmd::ZoomOut, Given::Nothing, {}, [&] { EXPECT_LT(doc->View.Zoom, zoomBefore); }},
        {Cmd::ZoomToSelection, Given::Nothing, {}, [&] { EXPECT_EQ(doc->View.Zoom, zoomBefore); }},
        {Cmd::ZoomToSelection, Given::Box, {}, [&] { EXPECT_GT(doc->View.Zoom, zoomBefore); }},
        {Cmd::Layers, Given::Nothing, {}, {}},
        {Cmd::Export, Given::Nothing, {}, {}},
        {Cmd::Export, Given::Touch, {Cancel("CVxTouchMenuOtherDlg")}, unchanged},
        {Cmd::MoreFunctions, Given::Nothing, {}, {}},
        {Cmd::MoreFunctions, Given::Touch, {Cancel("CVxTouchMenuOtherDlg")}, unchanged},
        {Cmd::TouchMode, Given::Nothing, {}, toggles(Cmd::TouchMode, [&] { return options.TouchInterface; })},
        {Cmd::SelectionTool, Given::Nothing, {}, {}},
        {Cmd::NewWall, Given::Nothing, {}, {}},
        {Cmd::NewWallPolygon, Given::Nothing, {}, {}},
        {Cmd::NewFloorOpening, Given::Nothing, {}, {}},
        {Cmd::NewEllipticalFloorOpening, Given::Nothing, {}, {}},
        {Cmd::NewPolygonalFloorOpening, Given::Nothing, {}, {}},
        {Cmd::ModeTransformations, Given::Nothing, {}, {}},
        {Cmd::NumericalEditor, Given::Nothing, {}, {}},
        {Cmd::MirrorPolygonHorizontally, Given::Nothing, {}, {}},
        {Cmd::MirrorPolygonVertically, Given::Nothing, {}, {}},
        {Cmd::RotatePolygonLeft, Given::Nothing, {}, {}},
        {Cmd::RotatePolygonRight, Given::Nothing, {}, {}},
        {Cmd::AddAttachment, Given::Nothing, {}, {}},
        {Cmd::RemoveAttachment, Given::Nothing, {}, {}},
        {Cmd::BuildOnFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::ModeBuildOnFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::ShowObjects, Given::Nothing, {}, {}},
        {Cmd::Pen1, Given::Nothing, {}, {}},
        {Cmd::Pen2, Given::Nothing, {}, {}},
        {Cmd::Pen3, Given::Nothing, {}, {}},
        {Cmd::Highlighter, Given::Nothing, {}, {}},
        {Cmd::Eraser, Given::Nothing, {}, {}},
        {Cmd::ClearAnnotations, Given::Nothing, {}, {}},
        {Cmd::ShowLibraryWindow, Given::Nothing, {}, toggles(Cmd::ShowLibraryWindow, [&] {
             return IsShown(EVxPanel::Library);
         })},
        {Cmd::ShowObjectListing, Given::Nothing, {}, toggles(Cmd::ShowObjectListing, [&] {
             return IsShown(EVxPanel::ObjectListing);
         })},
        {Cmd::LocalCoordinates, Given::Nothing, {}, {}},
        {Cmd::ShowLayersWindow, Given::Nothing, {}, toggles(Cmd::ShowLayersWindow, [&] {
             return IsShown(EVxPanel::Layers);
         })},
        {Cmd::ShowAlignmentPalette, Given::Nothing, {}, toggles(Cmd::ShowAlignmentPalette, [&] {
             return IsShown(EVxPanel::Align);
         })},
        {Cmd::ShoppingCart, Given::Nothing, {Cancel("CVxShoppingCartDlg")}, unchanged},
        {Cmd::Explore3D, Given::Nothing, {}, [&] {
             const QWidgetList windows = QApplication::topLevelWidgets();
             const auto viewer = std::find_if(windows.begin(), windows.end(), [](const QWidget* widget) {
                 return widget->inherits("CVx3dViewer") && widget->isVisible();
             });
             ASSERT_NE(viewer, windows.end());
             (*viewer)->close();
         }},
        {Cmd::Explore3DSetup, Given::Nothing, {}, inMode(Mode::Viewpoints)},
        {Cmd::Options, Given::Nothing, {Cancel("CVxOptionsDlg")}, unchanged},
        {Cmd::HelpOverlay, Given::Nothing, {}, [&] {
             auto* overlay = window->findChild<QLabel*>("HelpOverlay");
             ASSERT_TRUE(overlay && overlay->isVisible());
             QTest::mouseClick(overlay, Qt::LeftButton);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !window->findChild<QLabel*>("HelpOverlay"); }));
         }},
        {Cmd::Floor, Given::Nothing, {}, {}},
        {Cmd::Floor, Given::Touch, {Cancel("CVxTouchMenuOtherDlg")}, unchanged},
        {Cmd::AddFloor, Given::Nothing, {AnswerMessage("remove all inner walls", QMessageBox::No)}, [&] {
             EXPECT_EQ(doc->Project.GetFloorCount(), 3);
             EXPECT_EQ(doc->Project.GetCurrentFloorIndex(), 2);
             EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 2) << "the door and the window";
             EXPECT_EQ(doc->GetFloor().Walls.WallCount(), 7);
         }},
        {Cmd::RemoveFloor, Given::Nothing, {AnswerMessage("", QMessageBox::Yes)}, [&] {
             EXPECT_EQ(doc->Project.GetFloorCount(), 1);
             EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1) << "the upper floor with its bed is left";
         }},
        {Cmd::SwapWithHigherFloor, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->Project.GetCurrentFloorIndex(), 1) << "the moved floor stays current";
             EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), partsBefore);
         }},
        {Cmd::SwapWithLowerFloor, Given::Nothing, {}, {}},
        {Cmd::GoUpOneFloor, Given::Nothing, {}, [&] { EXPECT_EQ(doc->Project.GetCurrentFloorIndex(), 1); }},
        {Cmd::GoDownOneFloor, Given::Nothing, {}, {}},
        {Cmd::Transformations, Given::Nothing, {Cancel("CVxTransformDlg")}, unchanged},
        {Cmd::BrowseProjects, Given::Nothing, {Cancel("CVxProjectBrowserDlg")}, unchanged},
        {Cmd::ObjectListing, Given::Nothing, {Cancel("CVxImportObjectsDlg")}, unchanged},
        {Cmd::SaveAsImage, Given::Nothing, {ChooseFile(folder.Path("plan.png"))}, [&] {
             EXPECT_FALSE(QImage(folder.Path("plan.png").ToQString()).isNull());
         }},
        {Cmd::CopyImageToClipboard, Given::Nothing, {}, [&] {
             EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
         }},
        {Cmd::CopyListingToClipboard, Given::Nothing, {Cancel("CVxPartListExportDlg")}, unchanged},
        {Cmd::CopyStatisticsToClipboard, Given::Nothing, {}, [&] {
             EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Kitchen"));
         }},
        {Cmd::ExportWebPage, Given::Nothing, {Cancel("CVxExportHtml3DDlg")}, unchanged},
        {Cmd::SendAsEmail, Given::Nothing, {}, {}},
        {Cmd::MergeProjects, Given::Nothing, {Cancel("CVxMergeProjectDlg")}, unchanged},
        {Cmd::Cut, Given::Nothing, {}, {}},
        {Cmd::Cut, Given::Box, {}, [&] {
             EXPECT_EQ(AddedParts(), -1);
             EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("[Vintora Clipboard]"));
         }},
        {Cmd::Copy, Given::Box, {}, [&] {
             EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("[Vintora Clipboard]"));
             EXPECT_TRUE(IsUnchanged());
         }},
        {Cmd::Paste, Given::InClipboard, {}, [&] { EXPECT_EQ(AddedParts(), 1); }},
        {Cmd::SelectAll, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->GetSelectedCount(), partsBefore - 2) << "all but the door and the window";
         }},
        {Cmd::Deselect, Given::Nothing, {}, {}},
        {Cmd::Deselect, Given::Box, {}, [&] { EXPECT_EQ(doc->GetSelectedCount(), 0); }},
        {Cmd::AddLabel, Given::Nothing, {TypeLabel("Hall")}, [&] {
             EXPECT_EQ(AddedParts(), 1);
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::Placing) << "it follows the mouse";
         }},
        {Cmd::AddLine, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::MeasurementArmed);
             EXPECT_TRUE(doc->Gesture.MeasureAsLine);
         }},
        {Cmd::AddDimensionLine, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::MeasurementArmed);
             EXPECT_FALSE(doc->Gesture.MeasureAsLine);
         }},
        {Cmd::InsertAreas, Given::Nothing, {[](QDialog& dialog) { dialog.accept(); }}, [&] {
             EXPECT_EQ(AddedParts(), 2) << "one label in each room";
         }},
        {Cmd::DimensionAllWalls, Given::Nothing, {}, [&] { EXPECT_GT(AddedParts(), 4); }},
        {Cmd::MoveLabelsToNewLayer, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->GetFloor().Layers.GetCount(), 2);
             EXPECT_NE(partOf(HousePart::kLabel).Layer, partOf(HousePart::kBox).Layer);
         }},
        {Cmd::RemoveAllObjects, Given::Nothing, {}, [&] {
             EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 0);
         }},
        {Cmd::RemoveAllLabels, Given::Nothing, {}, [&] {
             EXPECT_EQ(AddedParts(), -1);
             EXPECT_FALSE(doc->GetFloor().Parts.IsUsed(HousePart::kLabel));
         }},
        {Cmd::RemoveAllDimensionLines, Given::Measured, {}, [&] {
             EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 5) << "the house's own objects";
         }},
        {Cmd::BrowseUserLibrary, Given::Nothing, {Cancel("CVxUserLibEditDlg")}, unchanged},
        {Cmd::DrawBlackAndWhite, Given::Nothing, {}, toggles(Cmd::DrawBlackAndWhite, [&] {
             return doc->View.BlackAndWhite;
         })},
        {Cmd::ShowAnnotations, Given::Nothing, {}, toggles(Cmd::ShowAnnotations, [&] {
             return doc->View.ShowAnnotations;
         })},
        {Cmd::DrawFloorTextures, Given::Nothing, {}, toggles(Cmd::DrawFloorTextures, [&] {
             return options.DrawFloorTextures;
         })},
        {Cmd::ShowGrid, Given::Nothing, {}, toggles(Cmd::ShowGrid, [&] { return options.ShowGrid; })},
        {Cmd::ShowGridLabels, Given::Nothing, {}, toggles(Cmd::ShowGridLabels, [&] {
             return options.ShowGridLabels;
         })},
        {Cmd::ShowCaptions, Given::Nothing, {}, toggles(Cmd::ShowCaptions, [&] { return options.ShowCaptions; })},
        {Cmd::Language, Given::Nothing, {}, {}}, // The Options and the touch menu have it.
        {Cmd::AdditionalLibraries, Given::Nothing, {Cancel("CVxLibraryFilesDlg")}, unchanged},
        {Cmd::Help, Given::Nothing, {}, opens("Vintor.html")},
        {Cmd::WhatsNew, Given::Nothing, {Cancel("QDialog")}, unchanged},
        {Cmd::VisitWebSite, Given::Nothing, {}, opens("vintora.example")},
        {Cmd::Wiki, Given::Nothing, {}, opens("vintora.example")},
        {Cmd::About, Given::Nothing, {Cancel("CVxAboutDlg")}, unchanged},
        {Cmd::ShowFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::SelectFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::CalibrateFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::RemoveFloorPlanImage, Given::Nothing, {}, {}},
        {Cmd::Remove, Given::Nothing, {}, {}},
        {Cmd::Remove, Given::Box, {}, [&] { EXPECT_EQ(AddedParts(), -1); }},
        {Cmd::ContextGroup, Given::Box, {}, {}},
        {Cmd::ContextGroup, Given::Pair, {}, [&] { EXPECT_EQ(AddedParts(), -1); }},
        {Cmd::Ungroup, Given::Box, {}, {}},
        {Cmd::Ungroup, Given::Group, {}, [&] { EXPECT_EQ(AddedParts(), 1); }},
        {Cmd::ContextEditFromSide, Given::Box, {}, {}},
        {Cmd::ContextEditFromSide, Given::TouchBox, {Cancel("CVxSideSelectDlg")}, unchanged},
        {Cmd::Relocate, Given::Box, {}, {}},
        {Cmd::Relocate, Given::TouchBox, {Cancel("CVxTouchMoverDlg")}, unchanged},
        {Cmd::ContextCopyProperties, Given::Box, {}, {}},
        {Cmd::ContextCopyProperties, Given::TouchBox, {}, [&] {
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::CopyPropertiesOnce);
         }},
        {Cmd::Properties, Given::Box, {Cancel("CVxObjPropDialog")}, unchanged},
        {Cmd::Lock, Given::Box, {}, [&] { EXPECT_EQ(Box().Locked, EVxPartLocks(EVxPartLock::Position)); }},
        {Cmd::LockSize, Given::Box, {}, [&] { EXPECT_EQ(Box().Locked, EVxPartLocks(EVxPartLock::Size)); }},
        {Cmd::Unlock, Given::Box, {}, {}},
        {Cmd::ContextCopy, Given::Box, {}, {}},
        {Cmd::ContextCopy, Given::TouchBox, {}, [&] {
             EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("[Vintora Clipboard]"));
         }},
        {Cmd::Duplicate, Given::Box, {}, [&] {
             EXPECT_EQ(AddedParts(), 1);
             EXPECT_EQ(doc->Gesture.Mode, EVxMouseMode::Placing);
         }},
        {Cmd::AlignOrDistribute, Given::Box, {}, {}},
        {Cmd::AlignOrDistribute, Given::TouchBox, {}, [&] {
             EXPECT_TRUE(window->GetAlignBar()->isVisible());
             EXPECT_FALSE(window->GetSelectionBar()->isVisible());
             ActionOf(Cmd::Close).trigger();
             EXPECT_FALSE(window->GetAlignBar()->isVisible());
             EXPECT_TRUE(window->GetSelectionBar()->isVisible());
         }},
        {Cmd::PlaceToLayer, Given::Box, {}, {}},
        {Cmd::EditPolygonPoints, Given::Box, {}, {}},
        {Cmd::EditPolygonPoints, Given::Polygon, {}, inMode(Mode::Polygon)},
        {Cmd::StraightSegment, Given::Box, {}, {}},
        {Cmd::CurvedSegment, Given::Box, {}, {}},
        {Cmd::AddControlPoint, Given::Box, {}, {}},
        {Cmd::DimensionWall, Given::Nothing, {}, {}},
        {Cmd::DimensionWall, Given::OnWall, {}, [&] { EXPECT_EQ(AddedParts(), 2) << "the wall and its one piece"; }},
        {Cmd::DimensionObject, Given::Box, {}, [&] { EXPECT_EQ(AddedParts(), 4) << "one for each side"; }},
        {Cmd::SelectObjectImage, Given::Box, {}, {}},
        {Cmd::SelectObjectImage, Given::Picture, {Cancel("CVxTextureLibraryDlg")}, unchanged},
        {Cmd::FollowLink, Given::Box, {}, opens("https://vintora.example/box")},
        {Cmd::RotateLeft, Given::Box, {}, [&] { EXPECT_EQ(Box().Rotation, 270); }},
        {Cmd::RotateRight, Given::Box, {}, [&] { EXPECT_EQ(Box().Rotation, 90); }},
        {Cmd::Rotate180, Given::Box, {}, [&] { EXPECT_EQ(Box().Rotation, 180); }},
        {Cmd::MirrorHorizontally, Given::Box, {}, {}},
        {Cmd::MirrorHorizontally, Given::Polygon, {}, [&] { EXPECT_TRUE(IsChanged()); }},
        {Cmd::MirrorVertically, Given::Polygon, {}, [&] { EXPECT_TRUE(IsChanged()); }},
        {Cmd::SelectSameColor, Given::Box, {}, [&] { EXPECT_GE(doc->GetSelectedCount(), 1); }},
        {Cmd::AddLabelHere, Given::InRoom, {TypeLabel("Sofa")}, [&] {
             ASSERT_EQ(AddedParts(), 1);
             EXPECT_EQ(doc->GetCurrentPart()->Caption, "Sofa");
         }},
        {Cmd::FloorColor, Given::Nothing, {}, {}},
        {Cmd::FloorColor, Given::InRoom, {Cancel("CVxColorPickerDlg")}, unchanged},
        {Cmd::ModeBringForward, Given::Box, {}, {}},
        {Cmd::ModeSendBackward, Given::Box, {}, {}},
        {Cmd::SetZToTerrainLevel, Given::Box, {}, [&] { EXPECT_EQ(Box().PosZ, 0); }},
        {Cmd::Close, Given::TouchBox, {}, {}},
        {Cmd::AlignRelativeToProject, Given::Nothing, {}, toggles(Cmd::AlignRelativeToProject, [&] {
             return options.AlignWithRespectToRoom;
         })},
        {Cmd::AlignRelativeToDrawing, Given::Nothing, {}, toggles(Cmd::AlignRelativeToDrawing, [&] {
             return options.AlignWithRespectToDrawing;
         })},
        {Cmd::AlignLeft, Given::Box, {}, {}},
        {Cmd::AlignLeft, Given::Pair, {}, [&] { EXPECT_EQ(partOf(HousePart::kLabel).PosX, boxBefore.PosX); }},
        {Cmd::AlignHorizontalCenter, Given::Pair, {}, [&] {
             EXPECT_EQ(partOf(HousePart::kLabel).PosX + labelBefore.Width / 2, Box().PosX + boxBefore.Width / 2);
         }},
        {Cmd::AlignRight, Given::Pair, {}, [&] {
             EXPECT_EQ(Box().PosX + boxBefore.Width, labelBefore.PosX + labelBefore.Width);
         }},
        {Cmd::AlignTop, Given::Pair, {}, [&] { EXPECT_EQ(partOf(HousePart::kLabel).PosY, boxBefore.PosY); }},
        {Cmd::AlignVerticalCenter, Given::Pair, {}, [&] {
             EXPECT_EQ(partOf(HousePart::kLabel).PosY + labelBefore.Height / 2, Box().PosY + boxBefore.Height / 2);
         }},
        {Cmd::AlignBottom, Given::Pair, {}, [&] {
             EXPECT_EQ(partOf(HousePart::kLabel).PosY + labelBefore.Height, boxBefore.PosY + boxBefore.Height);
         }},
        {Cmd::DistributeHorizontally, Given::Pair, {}, {}},
        {Cmd::DistributeVertically, Given::Pair, {}, {}},
        {Cmd::SnapHorizontally, Given::Pair, {}, [&] { EXPECT_TRUE(IsChanged()); }},
        {Cmd::SnapVertically, Given::Pair, {}, [&] { EXPECT_TRUE(IsChanged()); }},
        {Cmd::BringToFront, Given::Box, {}, [&] {
             EXPECT_EQ(doc->SelectedIndex, partsBefore - 1);
             EXPECT_EQ(doc->GetCurrentPart()->Caption, "Box");
         }},
        {Cmd::BringForward, Given::Box, {}, [&] { EXPECT_EQ(partOf(HousePart::kLabel).Caption, "Box"); }},
        {Cmd::SendBackward, Given::Label, {}, [&] { EXPECT_EQ(Box().Caption, "Label"); }},
        {Cmd::SendToBack, Given::Box, {}, [&] { EXPECT_EQ(partOf(HousePart::kDoor).Caption, "Box"); }},
        {Cmd::OrderByZPosition, Given::Pair, {}, [&] {
             EXPECT_EQ(Box().Caption, "Label") << "the box stands higher";
         }},
    };

    std::set<Cmd> covered = {Cmd::NewWindow, Cmd::CheckForNewVersion, Cmd::Exit}; // Below
    for (const Row& row : rows)
        covered.insert(row.Command);
    for (int id = 1; id <= 175; ++id) {
        if (window->FindAction(static_cast<Cmd>(id))) {
            EXPECT_TRUE(covered.count(static_cast<Cmd>(id))) << "no row for command " << id;
        }
    }

    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(row.Command) << " \""
                                        << doc->GetCommandName(row.Command) << "\", setup "
                                        << static_cast<int>(row.Before));
        Prepare(row.Before);
        urls.Opened.clear();
        QAction& action = ActionOf(row.Command);
        EXPECT_EQ(IsOffered(action), bool(row.Effect));
        if (row.Effect && IsOffered(action)) {
            {
                const CVxDialogAnswers answers = Answering(row.Dialogs);
                action.trigger();
            }
            row.Effect();
        }
        const QStringList warnings = CVxWarningTrap::Take();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
    }

    Prepare(Given::Nothing);
    // It would start a second program.
    EXPECT_TRUE(IsOffered(ActionOf(Cmd::NewWindow)));
    {
        const CVxTestWebServer server(CVxTestWebServer::Response("[Version]\nVersionNum=956\n"));
        qputenv("VINTORA_SERVICE_URL", server.GetUrl().toUtf8());
        bool answered = false;
        const CVxDialogAnswers answers = Answering({[&](QDialog& box) {
            AnswerMessage("No newer", QMessageBox::Ok)(box);
            answered = true;
        }});
        ActionOf(Cmd::CheckForNewVersion).trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 30000));
        qunsetenv("VINTORA_SERVICE_URL");
    }
    ActionOf(Cmd::Exit).trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(CVxWarningTrap::Take().isEmpty());
}

} // namespace

namespace {

/// How the sweep brings each mode up on the furnished house.
struct ModeStart {
    Mode Editing;
    Given Before;
    Cmd Command; ///< `None` for the modes that a dialog starts.
};

TEST_F(CommandSweep, EveryCommandInEachModeKeepsTheModeWhole)
{
    const CVxWarningTrap trap;
    const CVxTestWebServer server(CVxTestWebServer::Response("[Version]\nVersionNum=956\n"));
    qputenv("VINTORA_SERVICE_URL", server.GetUrl().toUtf8());
    const ModeStart modes[] = {
        {Mode::Wall, Given::Nothing, Cmd::EditWalls},
        {Mode::Side, Given::Box, Cmd::None},
        {Mode::Polygon, Given::Polygon, Cmd::EditPolygonPoints},
        {Mode::PageLayout, Given::Nothing, Cmd::None},
        {Mode::Attachments, Given::Nothing, Cmd::Attachments},
        {Mode::Annotations, Given::Nothing, Cmd::Annotations},
        {Mode::Viewpoints, Given::Nothing, Cmd::Explore3DSetup},
        {Mode::Terrain, Given::Nothing, Cmd::TerrainEditor},
    };
    // The dialogs that commands open in any mode, each cancelled.
    const std::map<Cmd, const char*> dialogs = {
        {Cmd::Print, "CVxPrintDlg"},
        {Cmd::SelectSide, "CVxSideSelectDlg"},
        {Cmd::ContextEditFromSide, "CVxSideSelectDlg"},
        {Cmd::ModeTransformations, "CVxTransformDlg"},
        {Cmd::ModeBuildOnFloorPlanImage, "QFileDialog"},
        {Cmd::SelectFloorPlanImage, "QFileDialog"},
        {Cmd::SaveAsImage, "QFileDialog"},
        {Cmd::AdditionalLibraries, "CVxLibraryFilesDlg"},
        {Cmd::WhatsNew, "QDialog"},
        {Cmd::About, "CVxAboutDlg"},
        {Cmd::Options, "CVxOptionsDlg"},
    };
    // What a mode's own commands do, besides keeping the mode.
    const auto checksTool = [this](Cmd tool) { return [this, tool] { EXPECT_TRUE(ActionOf(tool).isChecked()); }; };
    bool showObjectsBefore = false;
    const auto showsObjects = [this, &showObjectsBefore](bool CVxOptions::*option) {
        return [this, option, &showObjectsBefore] {
            EXPECT_NE(options.*option, showObjectsBefore);
            EXPECT_EQ(ActionOf(Cmd::ShowObjects).isChecked(), options.*option);
        };
    };
    const auto keepsOnAccept = [this] {
        ActionOf(Cmd::AcceptChanges).trigger();
        EXPECT_FALSE(doc->GetActiveMode());
        EXPECT_TRUE(IsChanged()) << "the change is kept";
    };
    const std::map<std::pair<Mode, Cmd>, std::function<void()>> effects = {
        {{Mode::Wall, Cmd::SelectionTool}, checksTool(Cmd::SelectionTool)},
        {{Mode::Wall, Cmd::NewWall}, checksTool(Cmd::NewWall)},
        {{Mode::Wall, Cmd::NewWallPolygon}, checksTool(Cmd::NewWallPolygon)},
        {{Mode::Wall, Cmd::NewFloorOpening}, checksTool(Cmd::NewFloorOpening)},
        {{Mode::Wall, Cmd::NewEllipticalFloorOpening}, checksTool(Cmd::NewEllipticalFloorOpening)},
        {{Mode::Wall, Cmd::NewPolygonalFloorOpening}, checksTool(Cmd::NewPolygonalFloorOpening)},
        {{Mode::Wall, Cmd::ShowObjects}, showsObjects(&CVxOptions::WallEditShowObjects)},
        {{Mode::Polygon, Cmd::MirrorPolygonHorizontally}, keepsOnAccept},
        {{Mode::Polygon, Cmd::MirrorPolygonVertically}, keepsOnAccept},
        {{Mode::Polygon, Cmd::RotatePolygonLeft}, keepsOnAccept},
        {{Mode::Polygon, Cmd::RotatePolygonRight}, keepsOnAccept},
        {{Mode::Polygon, Cmd::ShowObjects}, showsObjects(&CVxOptions::PolyEditShowObjects)},
        {{Mode::Attachments, Cmd::GoUpOneFloor},
         [this] {
             EXPECT_EQ(doc->Project.GetCurrentFloorIndex(), 1) << "to see the pins of the floor above";
             ActionOf(Cmd::GoDownOneFloor).trigger();
         }},
        {{Mode::Annotations, Cmd::Pen1}, checksTool(Cmd::Pen1)},
        {{Mode::Annotations, Cmd::Pen2}, checksTool(Cmd::Pen2)},
        {{Mode::Annotations, Cmd::Pen3}, checksTool(Cmd::Pen3)},
        {{Mode::Annotations, Cmd::Highlighter}, checksTool(Cmd::Highlighter)},
        {{Mode::Annotations, Cmd::Eraser}, checksTool(Cmd::Eraser)},
        {{Mode::Terrain, Cmd::ShowObjects}, showsObjects(&CVxOptions::TerrEditShowObjects)},
    };
    // No mode lets the user open, start or save another project, change the floors or start a second mode.
    const Cmd neverInAMode[] = {
        Cmd::NewProject,
        Cmd::Open,
        Cmd::Save,
        Cmd::SaveAs,
        Cmd::BrowseProjects,
        Cmd::EditWalls,
        Cmd::TerrainEditor,
        Cmd::Attachments,
        Cmd::Annotations,
        Cmd::EditPolygonPoints,
        Cmd::AddFloor,
        Cmd::RemoveFloor,
        Cmd::SwapWithHigherFloor,
        Cmd::SwapWithLowerFloor,
        Cmd::MergeProjects,
    };

    CVxPrintSetup page;
    page.PaperWidth = 4760;
    page.PaperHeight = 6776;
    page.ResolutionX = 600;
    for (const ModeStart& start : modes) {
        ignorePrintSetup = start.Editing == Mode::PageLayout;
        bool fresh = false;
        for (int id = 1; id <= 175; ++id) {
            const auto command = static_cast<Cmd>(id);
            if (!window->FindAction(command) || command == Cmd::NewWindow || command == Cmd::Exit)
                continue;
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(start.Editing) << ", command " << id << " \""
                                            << doc->GetCommandName(command) << "\"");
            if (!fresh) {
                Prepare(start.Before);
                if (start.Editing == Mode::Side)
                    ASSERT_TRUE(doc->SetSideEditing(true, false, EVxViewSide::Bottom));
                else if (start.Editing == Mode::PageLayout)
                    ASSERT_TRUE(doc->SetPageLayoutEditing(true, false, folder.Path("layout.vnp"), &page));
                else
                    ActionOf(start.Command).trigger();
                ASSERT_EQ(doc->GetActiveMode(), start.Editing);
                // As if the user had just opened the context menus.
                window->UpdatePopupMenu(CVxMainMenus::kEditingModeMenu);
                window->UpdatePopupMenu(std::max(doc->SelectedIndex, 0));
                fresh = true;
            }
            QAction& action = ActionOf(command);
            if (!IsOffered(action))
                continue;
            EXPECT_EQ(std::count(std::begin(neverInAMode), std::end(neverInAMode), command), 0);
            fresh = false;
            showObjectsBefore = ActionOf(Cmd::ShowObjects).isChecked();
            urls.Opened.clear();
            {
                std::deque<Answer> answers;
                bool answered = false;
                if (const auto dialog = dialogs.find(command); dialog != dialogs.end())
                    answers.push_back(Cancel(dialog->second));
                if (start.Editing == Mode::Attachments && command == Cmd::AddAttachment)
                    answers.push_back(Cancel("QFileDialog"));
                // The page layout was started from the print dialog, and returns to it.
                if (start.Editing == Mode::PageLayout &&
                    (command == Cmd::AcceptChanges || command == Cmd::DiscardChanges))
                    answers.push_back(Cancel("CVxPrintDlg"));
                if (command == Cmd::CheckForNewVersion)
                    answers.push_back([&](QDialog& box) {
                        AnswerMessage("No newer", QMessageBox::Ok)(box);
                        answered = true;
                    });
                const CVxDialogAnswers answering = Answering(answers);
                action.trigger();
                if (command == Cmd::CheckForNewVersion) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 30000));
                }
            }
            if (command == Cmd::AcceptChanges || command == Cmd::DiscardChanges) {
                EXPECT_FALSE(doc->GetActiveMode());
                if (command == Cmd::DiscardChanges) {
                    EXPECT_TRUE(IsUnchanged());
                }
                continue;
            }
            if (const auto effect = effects.find({start.Editing, command}); effect != effects.end())
                effect->second();
            if (doc->GetActiveMode()) {
                EXPECT_EQ(doc->GetActiveMode(), start.Editing);
                EndMode();
                EXPECT_TRUE(IsUnchanged()) << "discarding the mode takes everything back";
            }
            const QStringList warnings = CVxWarningTrap::Take();
            EXPECT_TRUE(warnings.isEmpty()) << warnings.join("\n").toStdString();
        }
    }
    qunsetenv("VINTORA_SERVICE_URL");
}

} // namespace
