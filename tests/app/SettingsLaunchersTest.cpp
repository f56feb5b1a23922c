#include "support/MainWindowTest.h"
#include "widgets/ColorPickerLabel.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using Cmd = EVxCommand;
using SettingsLaunchers = CVxMainWindowTest;

TEST_F(SettingsLaunchers, NewDefaultsReachOnlyTheLibraryEntriesThatHadTheOldOnes)
{
    Start();
    CVxPartSlots& entries = doc->Library.Parts;
    options.DefFillColor = 0xFFFFFF;
    const int white = entries.GetSlotCount();
    CVxPart& whiteEntry = entries.NewPart(nullptr, true);
    whiteEntry.Used = true;
    whiteEntry.AppearFill.Main.Color = 0xFFFFFF;
    CVxPart& redEntry = entries.NewPart(nullptr, true);
    redEntry.Used = true;
    redEntry.AppearFill.Main.Color = 0x0000FF;

    {
        const CVxDialogAnswers answers({[](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Ok); }});
        window->ProcessCommand(Cmd::Options);
    }
    EXPECT_EQ(entries.at(white).AppearFill.Main.Color, 0xFFFFFFu) << "OK alone changes no default";

    constexpr uint32_t yellow = 0x00FFFF;
    const CVxDialogAnswers changed({[&](QDialog& dialog) {
        Child<CVxColorPickerLabel>(dialog, "ImgFill").Color = yellow;
        ClickButton(dialog, QDialogButtonBox::Ok);
    }});
    window->ProcessCommand(Cmd::Options);
    EXPECT_EQ(options.DefFillColor, yellow);
    EXPECT_EQ(entries.at(white).AppearFill.Main.Color, yellow);
    EXPECT_EQ(entries.at(white + 1).AppearFill.Main.Color, 0x0000FFu);
}

TEST_F(SettingsLaunchers, TheCountryIsAskedForOnlyWhereThereIsAListOfCountries)
{
    Start();
    options.Country.Empty();
    doc->AppFolder = folder.Path();
    {
        const CVxDialogAnswers none({});
        window->ShowLanguageDialog(true);
    }
    const CVxDialogAnswers language({[](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Cancel); }});
    window->ShowLanguageDialog();
}

TEST_F(SettingsLaunchers, TheAreaPrecisionIsPreselectedAndCancelKeepsIt)
{
    Start();
    struct Case {
        int Stored;
        const char* Shown;
    };
    const Case cases[] = {{-1, "Automatic"}, {0, "0"}, {2, "2"}, {7, "3"}, {-9, "Automatic"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Stored);
        options.AreaLabelsDecimalPrec = row.Stored;
        const CVxDialogAnswers answers({[&](QDialog& dialog) {
            EXPECT_EQ(Child<QComboBox>(dialog, "").currentText(), row.Shown);
            ClickButton(dialog, QDialogButtonBox::Cancel);
        }});
        EXPECT_FALSE(window->AskAreaLabelPrecision());
        EXPECT_EQ(options.AreaLabelsDecimalPrec, row.Stored);
    }
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        auto& input = dynamic_cast<QInputDialog&>(dialog);
        input.setTextValue("1");
        ClickButton(dialog, QDialogButtonBox::Ok);
    }});
    EXPECT_TRUE(window->AskAreaLabelPrecision());
    EXPECT_EQ(options.AreaLabelsDecimalPrec, 1);
}

TEST_F(SettingsLaunchers, ANewProjectAsksToSaveAndOneRoomGoesOnToTheRoomWizard)
{
    Start();
    AddBox();
    {
        const CVxDialogAnswers answers({AnswerMessage("not saved", QMessageBox::Cancel)});
        window->ProcessCommand(Cmd::NewProject);
    }
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 1);

    const CVxDialogAnswers answers({AnswerMessage("not saved", QMessageBox::No),
                                    [](QDialog& wizard) {
                                        Child<QComboBox>(wizard, "Cb1UnitText").setCurrentText("mm");
                                        ClickButton(wizard, QDialogButtonBox::Ok);
                                    },
                                    [](QDialog& room) {
                                        EXPECT_EQ(room.objectName(), "CVxNewRoomDlg");
                                        ClickButton(room, QDialogButtonBox::Ok);
                                    }});
    window->ProcessCommand(Cmd::NewProject);
    EXPECT_EQ(doc->Project.Unit, EVxUnit::Millimetre);
    EXPECT_EQ(doc->GetFloor().Parts.GetUsedCount(), 0);
}

TEST_F(SettingsLaunchers, ProjectPropertiesChangeTheOpenProjectInOneUndoStep)
{
    Start();
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        TypeInto(dialog, "EdWidth", "800");
        ClickButton(dialog, QDialogButtonBox::Ok);
    }});
    window->ProcessCommand(Cmd::ProjectProperties);
    EXPECT_DOUBLE_EQ(doc->Project.Width, 800);
    EXPECT_TRUE(doc->Project.IsModified());
    ActionOf(Cmd::Undo).trigger();
    EXPECT_DOUBLE_EQ(doc->Project.Width, 500);
    EXPECT_FALSE(doc->CanUndo());
}

} // namespace
