#include "support/MainWindowTest.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

// Looking is not changing: a dialog that the menus open and that is closed with Escape or Cancel leaves the project as
// it was, unmodified and without a new undo step; so does OK when nothing was changed in it, unless OK itself
// changes a value.

namespace {

using Cmd = EVxCommand;
using Button = QDialogButtonBox::StandardButton;

enum class EClose { Escape, Cancel, Ok };

/// What OK does when nothing was changed in the dialog.
enum class EOk {
    None,           ///< It has no OK.
    Starts,         ///< It starts what the dialog is for: opening, saving, printing, adding.
    ChangesNothing, ///< It closes the dialog, and that is all.
    RecordsAStep,   ///< Its own rules change a value, such as a label's size, and it records an undo step.
    AddsFirst,      ///< It adds what it is for and then asks about it: whatever the answer, one undo step adds it.
};

[[nodiscard]] const char* NameOf(EClose close)
{
    switch (close) {
    case EClose::Escape:
        return "Escape";
    case EClose::Cancel:
        return "Cancel";
    case EClose::Ok:
        return "OK";
    }
    return "";
}

/// The first of the buttons that the dialog has.
QAbstractButton* FindButton(const QDialog& dialog, std::initializer_list<Button> buttons)
{
    for (const Button which : buttons) {
        for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
            if (QAbstractButton* button = box->button(which); button && button->isVisible())
                return button;
        }
    }
    return nullptr;
}

void Close(QDialog& dialog, EClose close)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    switch (close) {
    case EClose::Escape:
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << "Escape closes " << dialog.metaObject()->className();
        return;
    case EClose::Cancel:
        if (QAbstractButton* button = FindButton(dialog, {Button::Cancel, Button::Close, Button::No}))
            button->click();
        else
            dialog.reject();
        return;
    case EClose::Ok:
        QAbstractButton* button = FindButton(dialog, {Button::Ok, Button::Yes});
        ASSERT_TRUE(button) << dialog.metaObject()->className() << " has no OK";
        button->click();
        return;
    }
}

/// Where the floor opening of the test house lies, in the living room below the box.
const CVxRect kOpening(260, 180, 300, 220);

class DialogsChangeNothing : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        CVxProject house = MakeFurnishedHouse();
        CVxWallHole& opening = house.GetCurrentFloor().Walls.Holes.emplace_back();
        opening.Position = kOpening.TopLeft();
        opening.Width = kOpening.Width();
        opening.Length = kOpening.Height();
        StartWith(house);
        doc->Project.Modified = false;
    }

    /// Selects the objects, and presses on the middle of the last one as a click would.
    void PressOn(const std::vector<int>& indexes)
    {
        doc->SelectOnly(indexes.back(), true);
        for (const int index : indexes)
            doc->SelectPart(index, true);
        doc->OnSelectionChanged();
        doc->Gesture.MouseDown = doc->GetFloor().Parts[indexes.back()].GetBoundingRect().Center() * doc->View.Zoom;
    }

    /// Lists a library of the user's own, from a folder on this machine, among the additional libraries.
    void ListOwnLibrary()
    {
        const CVxString path = folder.Path("Garden.vnl");
        ASSERT_TRUE(QFile::copy((doc->AppFolder + "library.vnl").ToQString(), path.ToQString()));
        CVxExtLibraryOption library;
        library.Path = path;
        library.AddedByUser = true;
        options.ExtLibOpt.Add(library);
    }
};

TEST_F(DialogsChangeNothing, WhenClosedWithEscapeOrCancelOrWithOkAndNothingChanged)
{
    using Floor = CVxFloor;
    const struct {
        Cmd Command;
        EOk Ok;
        std::vector<int> Selected = {}; ///< The objects selected first, the last one pressed on.
        bool KeepsSetup = false;        ///< It stores its settings in the project when it closes, as a save would.
        std::function<void(Floor&)> Prepare = {}; ///< Gives an object what the rules of OK mend.
    } dialogs[] = {
        {Cmd::NewProject, EOk::Starts},
        {Cmd::Open, EOk::Starts},
        {Cmd::BrowseProjects, EOk::None},
        {Cmd::SaveAs, EOk::Starts},
        {Cmd::SaveAsImage, EOk::Starts},
        {Cmd::ProjectProperties, EOk::ChangesNothing},
        {Cmd::Rooms, EOk::ChangesNothing},
        {Cmd::Transformations, EOk::None},
        {Cmd::Print, EOk::Starts, {}, true},
        {Cmd::ObjectListing, EOk::Starts},
        {Cmd::CopyListingToClipboard, EOk::ChangesNothing},
        {Cmd::ExportWebPage, EOk::Starts},
        {Cmd::MergeProjects, EOk::ChangesNothing},
        // The lower floor has an inner wall, and the question is whether the new floor keeps it.
        {Cmd::AddFloor, EOk::AddsFirst},
        {Cmd::RemoveFloor, EOk::Starts},
        {Cmd::AddLabel, EOk::Starts},
        {Cmd::InsertAreas, EOk::Starts},
        {Cmd::BrowseUserLibrary, EOk::None},
        {Cmd::AdditionalLibraries, EOk::ChangesNothing, {}, false, [this](Floor&) { ListOwnLibrary(); }},
        {Cmd::Options, EOk::ChangesNothing},
        {Cmd::Language, EOk::ChangesNothing},
        {Cmd::About, EOk::ChangesNothing},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kBox}},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kDoor}},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kWindow}},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kStairs}},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kDoor, HousePart::kStairs, HousePart::kBox}},
        {Cmd::Properties,
         EOk::RecordsAStep,
         {HousePart::kWindow},
         false,
         [](Floor& floor) { floor.Parts[HousePart::kWindow].SetSize(120, 14); }},
        {Cmd::Properties,
         EOk::RecordsAStep,
         {HousePart::kBox},
         false,
         [](Floor& floor) {
             floor.Parts[HousePart::kBox] = MakePart(EVxPartType::Circle, {250, 100, 330, 160});
         }},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kBox}}, // The box is a round circle now.
        {Cmd::Properties,
         EOk::RecordsAStep,
         {HousePart::kLabel},
         false,
         [](Floor& floor) { floor.Parts[HousePart::kLabel].SetSize(300, 100); }},
        {Cmd::Properties, EOk::ChangesNothing, {HousePart::kLabel}}, // Fitted to its text now.
        {Cmd::ContextEditFromSide, EOk::None, {HousePart::kBox}},
        {Cmd::FloorColor, EOk::ChangesNothing, {HousePart::kBox}},
    };
    for (const auto& dialog : dialogs) {
        if (dialog.Prepare) {
            dialog.Prepare(doc->GetFloor());
            doc->Project.Modified = false;
        }
        for (const EClose close : {EClose::Escape, EClose::Cancel, EClose::Ok}) {
            if (close == EClose::Ok && dialog.Ok != EOk::ChangesNothing && dialog.Ok != EOk::RecordsAStep &&
                dialog.Ok != EOk::AddsFirst)
                continue;
            const std::string name =
                doc->GetCommandName(dialog.Command).ToQString().toStdString() + ", " + NameOf(close);
            SCOPED_TRACE(name);
            if (!dialog.Selected.empty())
                PressOn(dialog.Selected);
            const QByteArray before = GetProjectText(doc->Project);
            {
                const CVxDialogAnswers answers({[close](QDialog& shown) { Close(shown, close); }});
                window->ProcessCommand(dialog.Command);
            }
            const bool records = dialog.Ok == EOk::AddsFirst || (close == EClose::Ok && dialog.Ok == EOk::RecordsAStep);
            if (records) {
                EXPECT_TRUE(doc->Project.IsModified()) << name;
                EXPECT_TRUE(window->windowTitle().contains('*')) << name;
                EXPECT_NE(FirstDifferingLine(before, GetProjectText(doc->Project)), "") << name;
                ASSERT_TRUE(doc->CanUndo()) << name;
                window->ProcessCommand(Cmd::Undo);
                EXPECT_FALSE(doc->CanUndo()) << name << ": one step";
                if (dialog.Ok == EOk::AddsFirst)
                    EXPECT_EQ(FirstDifferingLine(before, GetProjectText(doc->Project)), "") << name << ", undone";
                else
                    window->ProcessCommand(Cmd::Redo); // The rows that follow find the object mended.
            } else if (close != EClose::Ok || dialog.Ok == EOk::ChangesNothing) {
                EXPECT_FALSE(doc->Project.IsModified()) << name;
                EXPECT_FALSE(doc->CanUndo()) << name;
                EXPECT_FALSE(window->windowTitle().contains('*')) << name;
            }
            if (!dialog.KeepsSetup && !records) {
                EXPECT_EQ(FirstDifferingLine(before, GetProjectText(doc->Project)), "") << name;
            }
            doc->Project.Modified = false;
            doc->UndoHistory.Reset();
        }
    }
}

} // namespace

namespace {

TEST_F(DialogsChangeNothing, InTheWallEditorToo)
{
    const struct {
        const char* Element;
        CVxPoint At;
        EOk Ok;
        double TopWallOffset = 0;
    } elements[] = {
        // OK sets the offset that the wall's alignment gives it: half the thickness of a centred wall.
        {"a wall", {100, 0}, EOk::RecordsAStep},
        {"a wall that has that offset", {100, 0}, EOk::ChangesNothing, CVxFloor::kDefaultWallThickness / 2},
        {"a control point", {0, 0}, EOk::ChangesNothing},
        {"a floor opening", kOpening.Center(), EOk::ChangesNothing},
    };
    for (const auto& element : elements) {
        for (const EClose close : {EClose::Escape, EClose::Cancel, EClose::Ok}) {
            const std::string name = std::string(element.Element) + ", " + NameOf(close);
            SCOPED_TRACE(name);
            CVxWall& topWall = doc->GetFloor().Walls.Walls[0];
            topWall.AlignOffset = element.TopWallOffset;
            topWall.Normalize();
            const QByteArray before = GetProjectText(doc->Project);
            window->ProcessCommand(Cmd::EditWalls);
            ASSERT_TRUE(doc->IsModeActive(EVxEditingMode::Wall));
            {
                const CVxDialogAnswers answers({[close](QDialog& shown) { Close(shown, close); }});
                const CVxPoint point = doc->View.PlanToCanvas(element.At);
                doc->OnDoubleClick(point.x, point.y);
            }
            const bool mayChange = close == EClose::Ok && element.Ok == EOk::RecordsAStep;
            EXPECT_TRUE(mayChange || !doc->CanUndo()) << name;
            window->ProcessCommand(Cmd::AcceptChanges);
            if (!mayChange) {
                EXPECT_FALSE(doc->Project.IsModified()) << name;
                EXPECT_FALSE(doc->CanUndo()) << name;
                EXPECT_EQ(FirstDifferingLine(before, GetProjectText(doc->Project)), "") << name;
            }
            doc->Project.Modified = false;
            ASSERT_TRUE(window->OpenProjectFile(projectPath)) << "the house as it was";
        }
    }
}

} // namespace
