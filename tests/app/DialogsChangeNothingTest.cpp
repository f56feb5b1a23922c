#include "support/MainWindowTest.h"

#include <QApplication>
#include <QDialogButtonBox>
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
    RecordsAStep,   ///< Its own rules may change values, such as a label's size, and it records an undo step.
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

class DialogsChangeNothing : public CVxMainWindowTest {
protected:
    void SetUp() override
    {
        StartWith(MakeFurnishedHouse());
        doc->Project.Modified = false;
    }

    /// Selects the object, as a click on its middle would.
    void PressOn(int slot)
    {
        doc->SelectOnly(slot, true);
        doc->OnSelectionChanged();
        doc->Gesture.MouseDown = doc->GetFloor().Parts[slot].GetBoundingRect().Center() * doc->View.Zoom;
    }
};

TEST_F(DialogsChangeNothing, WhenClosedWithEscapeOrCancelOrWithOkAndNothingChanged)
{
    const struct {
        Cmd Command;
        EOk Ok;
        int Selected = -1;       ///< The object pressed on and selected first, if any.
        bool KeepsSetup = false; ///< It stores its settings in the project when it closes, as a save would.
    } dialogs[] = {
        {Cmd::NewProject, EOk::Starts},
        {Cmd::Open, EOk::Starts},
        {Cmd::BrowseProjects, EOk::None},
        {Cmd::SaveAs, EOk::Starts},
        {Cmd::SaveAsImage, EOk::Starts},
        {Cmd::ProjectProperties, EOk::ChangesNothing},
        {Cmd::Rooms, EOk::ChangesNothing},
        {Cmd::Transformations, EOk::None},
        {Cmd::Print, EOk::Starts, false, true},
        {Cmd::ObjectListing, EOk::Starts},
        {Cmd::CopyListingToClipboard, EOk::ChangesNothing},
        {Cmd::ExportWebPage, EOk::Starts},
        {Cmd::MergeProjects, EOk::ChangesNothing},
        {Cmd::RemoveFloor, EOk::Starts},
        {Cmd::AddLabel, EOk::Starts},
        {Cmd::InsertAreas, EOk::Starts},
        {Cmd::BrowseUserLibrary, EOk::None},
        {Cmd::Options, EOk::ChangesNothing},
        {Cmd::Language, EOk::ChangesNothing},
        {Cmd::About, EOk::ChangesNothing},
        {Cmd::Properties, EOk::RecordsAStep, HousePart::kBox},
        {Cmd::Properties, EOk::RecordsAStep, HousePart::kLabel},
        {Cmd::ContextEditFromSide, EOk::None, HousePart::kBox},
        {Cmd::FloorColor, EOk::ChangesNothing, HousePart::kBox},
    };
    for (const auto& dialog : dialogs) {
        for (const EClose close : {EClose::Escape, EClose::Cancel, EClose::Ok}) {
            if (close == EClose::Ok && dialog.Ok != EOk::ChangesNothing && dialog.Ok != EOk::RecordsAStep)
                continue;
            const std::string name =
                doc->GetCommandName(dialog.Command).ToQString().toStdString() + ", " + NameOf(close);
            SCOPED_TRACE(name);
            if (dialog.Selected >= 0)
                PressOn(dialog.Selected);
            const QByteArray before = GetProjectText(doc->Project);
            {
                const CVxDialogAnswers answers({[close](QDialog& shown) { Close(shown, close); }});
                window->ProcessCommand(dialog.Command);
            }
            if (close != EClose::Ok || dialog.Ok == EOk::ChangesNothing) {
                EXPECT_FALSE(doc->Project.IsModified()) << name;
                EXPECT_FALSE(doc->CanUndo()) << name;
                EXPECT_FALSE(window->windowTitle().contains('*')) << name;
            }
            if (!dialog.KeepsSetup && !(close == EClose::Ok && dialog.Ok == EOk::RecordsAStep)) {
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
    } elements[] = {
        // OK sets the offset that the wall's alignment gives it.
        {"a wall", {100, 0}, EOk::RecordsAStep},
        {"a control point", {0, 0}, EOk::ChangesNothing},
    };
    for (const auto& element : elements) {
        for (const EClose close : {EClose::Escape, EClose::Cancel, EClose::Ok}) {
            const std::string name = std::string(element.Element) + ", " + NameOf(close);
            SCOPED_TRACE(name);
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
