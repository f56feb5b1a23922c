#include "dialogs/colors/ColorSwatchDlg.h"
#include "dialogs/colors/GroupColorDlg.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"

#include <QComboBox>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

class SwatchDialog : public CVxDocumentTest {
protected:
    SwatchDialog()
    {
        CVxColorSwatch standard;
        standard.name = kRalClassicName;
        standard.entries = {{"", "R 1", "Red", kRed, true}, {"", "B 1", "Blue", kBlue}, {"", "B 2", "Navy", 0x400000}};
        CVxColorSwatch brand;
        brand.name = "Paints";
        brand.standard = false;
        brand.countries = {"SK", "CZ"};
        brand.entries = {{"Warm", "W", "", kRed}, {"Cool", "C", "", kBlue}};
        GetColorSwatches() = {standard, brand};
    }
    ~SwatchDialog() override { GetColorSwatches() = m_booksBefore; }

private:
    const CVxColorSwatchList m_booksBefore = GetColorSwatches();
};

TEST_F(SwatchDialog, OpensOnTheNearestEntryAndFilters)
{
    CVxColorSwatchDlg dialog(0xF01010, nullptr);
    dialog.show();
    auto& table = Child<QTableWidget>(dialog, "table");
    EXPECT_EQ(dialog.GetChosenColor(), kBlue);
    EXPECT_EQ(table.currentRow(), 1);

    TypeInto(dialog, "edFilter", " 1");
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.currentColumn(), 1);
    TypeInto(dialog, "edFilter", "NAVY");
    table.setCurrentCell(0, 0);
    EXPECT_EQ(dialog.GetChosenColor(), 0x400000u);

    const int columns = table.columnCount();
    const int cellWidth = 8 * table.fontMetrics().height();
    dialog.resize(dialog.width() - table.width() + cellWidth * (columns + 1) + 30, dialog.height());
    QApplication::processEvents();
    EXPECT_EQ(table.columnCount(), columns + 1);
    EXPECT_NE(table.currentItem(), nullptr);
}

TEST_F(SwatchDialog, ReadsTheBooksBesideTheProgramWhenItFirstOpens)
{
    GetColorSwatches().clear();
    doc.AppFolder = CVxString(QCoreApplication::applicationDirPath() + '/');
    CVxColorSwatchDlg dialog(kRed, nullptr);
    EXPECT_EQ(GetColorSwatches().size(), 2u);
    EXPECT_GT(Child<QComboBox>(dialog, "cbSwatch").count(), 0);
}

TEST_F(SwatchDialog, ADoubleClickOnAnyCellTakesTheSelectedColor)
{
    for (const auto& [row, column] : {std::pair(1, 1), {0, 3}}) {
        CVxColorSwatchDlg dialog(0xF01010, nullptr);
        dialog.show();
        auto& table = Child<QTableWidget>(dialog, "table");
        table.setCurrentCell(1, 1);
        QApplication::processEvents();
        SaveScreenshot(dialog, "swatches");
        const QPoint middle = table.visualRect(table.model()->index(row, column)).center();
        // A widget's double click starts with its first click.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, middle);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << row << ", " << column;
        EXPECT_EQ(dialog.GetChosenColor(), 0x400000u);
    }
}

TEST_F(SwatchDialog, StaysOnTheScreenWithLargeFonts)
{
    const QFont fontBefore = QApplication::font();
    QFont large = fontBefore;
    large.setPixelSize(18);
    QApplication::setFont(large);
    {
        CVxColorSwatchDlg dialog(kRed, nullptr);
        dialog.show();
        QApplication::processEvents();
        EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
        const auto& table = Child<QTableWidget>(dialog, "table");
        EXPECT_GE(table.columnCount(), 7);
        EXPECT_LE(table.columnWidth(0) * 7, table.width());
    }
    QApplication::setFont(fontBefore);
}

TEST_F(SwatchDialog, OffersBrandsByCountryAndRemembersThem)
{
    options.Country = "CZ";
    {
        CVxColorSwatchDlg dialog(kBlue, nullptr);
        ClickButton(dialog, "rbCommercial");
        EXPECT_EQ(dialog.GetChosenColor(), kRed);
        Child<QComboBox>(dialog, "cbSubCatebory").setCurrentIndex(1);
        EXPECT_EQ(dialog.GetChosenColor(), kBlue);
    }
    EXPECT_EQ(options.SwatchOptions, CVxString("0|RAL Classic|Paints|"));
    EXPECT_EQ(CVxColorSwatchDlg(kBlue, nullptr).windowTitle(), "Paints");

    options.Country = "DE";
    CVxColorSwatchDlg dialog(kBlue, nullptr);
    ClickButton(dialog, "rbStandard");
    ClickButton(dialog, "rbCommercial");
    EXPECT_EQ(Child<QTableWidget>(dialog, "table").rowCount(), 0);
}

class GroupColors : public CVxDocumentTest {
protected:
    /// Groups a red and a blue box, and answers the complex object unless the grouping was undone.
    const CVxPart* Group(const std::function<void(QDialog&)>& answer)
    {
        const int red = AddBox({10, 10, 50, 50});
        const int blue = AddBox({60, 10, 100, 50});
        PartAt(red).AppearFill = CVxAppearance(kRed);
        PartAt(blue).AppearFill = CVxAppearance(kBlue);
        Select({red, blue});
        helper.OnGroupColorsDialog = [&](CVxGroupColors& colors) {
            CVxGroupColorDlg dialog(colors, nullptr);
            dialog.show();
            answer(dialog);
        };
        doc.GroupSelection();
        for (const CVxPart& part : doc.GetFloor().Parts) {
            if (part.Used && part.IsComplexObject())
                return &part;
        }
        return nullptr;
    }
};

TEST_F(GroupColors, OkAppliesTheChoice)
{
    const CVxPart* group = Group([](QDialog& dialog) {
        EXPECT_FALSE(Child<QComboBox>(dialog, "CbLineColor").isEnabled());
        Child<QComboBox>(dialog, "CbFillColor").setCurrentIndex(1);
        SaveScreenshot(dialog, "group");
        ClickButton(dialog, QDialogButtonBox::Ok);
    });
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->AppearFill.Main.Color, kBlue);
}

TEST_F(GroupColors, CancelUngroupsButEscapeDoesNot)
{
    EXPECT_EQ(Group([](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Cancel); }), nullptr);
    EXPECT_NE(Group([](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }), nullptr);
}

} // namespace
