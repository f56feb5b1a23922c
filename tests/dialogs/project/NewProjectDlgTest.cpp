#include "dialogs/project/NewProjectDlg.h"
#include "foundation/text/LengthText.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace {

/// The width that the form gives the wizard.
constexpr int kFormWidth = 224;

class NewProjectDlgTest : public CVxDocumentTest {
protected:
    static QStringList UnitItems(const QDialog& dialog)
    {
        const auto& units = Child<QComboBox>(dialog, "Cb1UnitText");
        QStringList items;
        for (int index = 0; index < units.count(); ++index)
            items << units.itemText(index);
        return items;
    }
    static void SelectUnit(const QDialog& dialog, const QString& name)
    {
        auto& units = Child<QComboBox>(dialog, "Cb1UnitText");
        units.setCurrentIndex(units.findText(name));
    }
    static void ChooseApartment(const QDialog& dialog) { Child<QRadioButton>(dialog, "Rd1Apartment").click(); }
    /// The length that a size field shows, in the unit the dialog has chosen.
    static double SizeIn(const QDialog& dialog, const char* field, EVxUnit unit)
    {
        return LineEditToLength(&Child<QLineEdit>(dialog, field), std::nan(""), nullptr, unit);
    }
};

TEST_F(NewProjectDlgTest, TheUnitListOffersTheDefaultUnitAndApartmentsGetItsDefaultSize)
{
    struct Case {
        const char* DefaultUnit;
        QStringList Items;
        const char* Current;
        EVxUnit Unit;
        double Width, Height;
    };
    const QStringList common = {"mm", "cm", "inches"};
    const Case cases[] = {
        {"cm", common, "cm", EVxUnit::Centimetre, 500, 300},
        {"mm", common, "mm", EVxUnit::Millimetre, 5000, 3000},
        {"\"", common, "inches", EVxUnit::Inch, 250, 150},
        {"ft", common + QStringList{"ft"}, "ft", EVxUnit::Foot, 25, 15},
        {"m", common + QStringList{"m"}, "m", EVxUnit::Metre, 5, 3},
        {"yd", common + QStringList{"yd"}, "yd", EVxUnit::Yard, 500, 300},
        {"km", common + QStringList{"km"}, "km", EVxUnit::Kilometre, 500, 300},
        {"furlong", common, "cm", EVxUnit::Centimetre, 500, 300},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.DefaultUnit);
        options.DefaultUnit = row.DefaultUnit;
        CVxNewProjectDlg dialog;
        dialog.show();
        EXPECT_EQ(UnitItems(dialog), row.Items);
        EXPECT_EQ(Child<QComboBox>(dialog, "Cb1UnitText").currentText(), row.Current);
        EXPECT_TRUE(Child<QRadioButton>(dialog, "Rd1OneRoom").isChecked());
        EXPECT_FALSE(Child<QLineEdit>(dialog, "Ed2Width").isVisible());
        EXPECT_GE(dialog.width(), kFormWidth) << "the title would be cut short";
        const int oneRoomWidth = dialog.width();

        ChooseApartment(dialog);
        EXPECT_EQ(dialog.width(), oneRoomWidth) << "the wizard changed its width with the type";
        EXPECT_TRUE(Child<QLineEdit>(dialog, "Ed2Width").isVisible());
        EXPECT_DOUBLE_EQ(SizeIn(dialog, "Ed2Width", row.Unit), row.Width);
        EXPECT_DOUBLE_EQ(SizeIn(dialog, "Ed2Height", row.Unit), row.Height);
    }
}

TEST_F(NewProjectDlgTest, ChangingTheUnitConvertsTheSizesToWholeNumbers)
{
    options.DefaultUnit = "m";
    CVxNewProjectDlg dialog;
    SelectUnit(dialog, "cm");
    ChooseApartment(dialog);
    TypeInto(dialog, "Ed2Height", "3");

    struct Step {
        const char* Unit;
        const char* Width;
        const char* Height;
    };
    const Step steps[] = {{"mm", "5000", "30"}, {"m", "5", "0"}, {"cm", "500", "0"}, {"inches", "197", "0"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Unit);
        SelectUnit(dialog, step.Unit);
        EXPECT_EQ(SizeIn(dialog, "Ed2Width", dialog.GetSelectedUnit()), QString(step.Width).toDouble());
        EXPECT_EQ(Child<QLineEdit>(dialog, "Ed2Height").text(), step.Height);
    }

    CVxNewProjectDlg empty;
    SelectUnit(empty, "mm");
    EXPECT_TRUE(Child<QLineEdit>(empty, "Ed2Width").text().isEmpty());
    ChooseApartment(empty);
    EXPECT_EQ(Child<QLineEdit>(empty, "Ed2Width").text(), "5000");
}

TEST_F(NewProjectDlgTest, ASizeThatIsNoNumberIsRefusedAndTheDialogStaysOpen)
{
    for (const char* typed : {"nan", "inf", "wide", "7,00.5"}) {
        SCOPED_TRACE(typed);
        doc.StartNewProject(500, 300, EVxUnit::Centimetre, false);
        helper.Messages.clear();
        CVxNewProjectDlg dialog;
        dialog.show();
        ChooseApartment(dialog);
        TypeInto(dialog, "Ed2Width", typed);
        ClickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_DOUBLE_EQ(doc.Project.Width, 500);
        ASSERT_EQ(helper.Messages.size(), 1u);
        EXPECT_EQ(helper.Messages.front().Text, CVxString("Width: \"") + typed + "\" is not a number.");
    }
}

TEST_F(NewProjectDlgTest, OkMakesTheApartmentOrLeavesTheRoomToTheCaller)
{
    struct Case {
        const char* Name;
        bool Apartment;
        const char* Width;
        bool WallEditor;
        double ExpectedWidth; ///< Of the open project afterwards.
    };
    const Case cases[] = {
        {"apartment", true, "700", false, 700},      {"apartment with the wall editor", true, "650", true, 650},
        {"zero is unusable", true, "0", false, 100}, {"negative is unusable", true, "-50", false, 100},
        {"empty is unusable", true, "", false, 100}, {"one room leaves the project", false, "", false, 500},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        doc.StartNewProject(500, 300, EVxUnit::Centimetre, false);
        CVxNewProjectDlg dialog;
        if (row.Apartment) {
            ChooseApartment(dialog);
            TypeInto(dialog, "Ed2Width", row.Width);
            Child<QCheckBox>(dialog, "Chk2OpenWallEdit").setChecked(row.WallEditor);
        }
        ClickButton(dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.IsOneRoomChosen(), !row.Apartment);
        EXPECT_DOUBLE_EQ(doc.Project.Width, row.ExpectedWidth);
        EXPECT_DOUBLE_EQ(doc.Project.Height, 300);
        EXPECT_EQ(doc.ActiveEditor != nullptr, row.WallEditor);
        (void)doc.EndEditingMode(true, true);
    }

    doc.StartNewProject(400, 200, EVxUnit::Centimetre, false);
    CVxNewProjectDlg cancelled;
    ChooseApartment(cancelled);
    SelectUnit(cancelled, "mm");
    ClickButton(cancelled, QDialogButtonBox::Cancel);
    EXPECT_DOUBLE_EQ(doc.Project.Width, 400);
    EXPECT_EQ(doc.Project.Unit, EVxUnit::Centimetre);
}

} // namespace
