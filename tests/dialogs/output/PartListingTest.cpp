#include "dialogs/output/PartListing.h"
#include "dialogs/output/PartListExportDlg.h"
#include "dialogs/output/PartListForm.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"
#include "support/FloatingPanels.h"
#include "widgets/Docks.h"

#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QtWidgets>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

CVxPart MakeChair(double x, int price = 1999)
{
    CVxPart chair = MakePart(EVxPartType::Rectangle, {x, 50, x + 45, 95}, "Chair");
    chair.Price = price;
    return chair;
}

/// Two equal chairs and a table, as a flat is furnished.
class PartListingTest : public CVxDocumentTest {
protected:
    PartListingTest()
    {
        chair1 = AddPart(MakeChair(20));
        CVxPart other = MakeChair(120);
        other.AppearFront.Main.Color = 0x0000FF; // The front colour makes no other group.
        chair2 = AddPart(other);
        CVxPart desk = MakePart(EVxPartType::Rectangle, {200, 50, 320, 130}, "Table");
        desk.Price = 25000;
        desk.CustomID = "T-1";
        table = AddPart(desk);
    }

    CVxListingSource Ungrouped() const { return {doc.GetFloor(), nullptr}; }

    int chair1 = -1;
    int chair2 = -1;
    int table = -1;
};

TEST_F(PartListingTest, ListsObjectsButNotDrawingAidsOrHiddenLayers)
{
    for (const EVxPartType type : {EVxPartType::Line, EVxPartType::MeasLine, EVxPartType::Compass, EVxPartType::Angle,
                                   EVxPartType::Polyline, EVxPartType::Label})
        AddPart(MakePart(type, {0, 0, 10, 10}));
    doc.GetFloor().Layers.AddLayer("Hidden");
    doc.GetFloor().Layers.SetVisible(1, false);
    CVxPart hidden = MakeChair(300);
    hidden.Layer = 1;
    const int onHiddenLayer = AddPart(hidden);

    const CVxListingSource source = Ungrouped();
    std::vector<int> listed;
    for (int entry = 0; entry < source.GetEntryCount(); ++entry) {
        if (source.GetObject(entry))
            listed.push_back(entry);
    }
    EXPECT_THAT(listed, ElementsAre(chair1, chair2, table));

    doc.GetFloor().Layers.SetVisible(1, true);
    EXPECT_NE(source.GetObject(onHiddenLayer), nullptr);
}

TEST_F(PartListingTest, GroupsEqualObjectsAndCountsThem)
{
    AddPart(MakeChair(300, 2500)); // Another price, another group.
    const std::vector<CVxListingGroup> groups = BuildListingGroups(doc.GetFloor());
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_THAT(groups[0].Members, ElementsAre(chair1, chair2));
    EXPECT_EQ(groups[1].First.Caption, "Table");

    const CVxListingSource source{doc.GetFloor(), &groups};
    const CVxListingRow row = MakeListingRow(doc, source, 0);
    EXPECT_EQ(row.Texts[int(EVxListingColumn::Caption)], u"Chair (2\u00D7)");
    EXPECT_EQ(row.Texts[int(EVxListingColumn::Position)], "");
    EXPECT_EQ(row.Texts[int(EVxListingColumn::Grid)], "");
    EXPECT_EQ(SumListingPrices(source, {0, 1, 2}), 2 * 1999 + 25000 + 2500);
}

TEST_F(PartListingTest, NamesNamelessObjectsByTheirPlace)
{
    CVxPart nameless;
    nameless.Type = EVxPartType::ComplexObject;
    // The caption falls back to the type's name, and only without one to a number.
    EXPECT_EQ(GetListingCaption(nameless, 3, 5, 1), GetPartTypeDisplayName(EVxPartType::ComplexObject));
    EXPECT_EQ(GetListingCaption(MakeChair(0), 0, 1, 4), u"Chair (4\u00D7)");
}

TEST_F(PartListingTest, TotalsInSixtyFourBitsAndSkipsStaleRows)
{
    PartAt(chair1).Price = 2000000000;
    PartAt(chair2).Price = 2000000000;
    const CVxListingSource source = Ungrouped();
    EXPECT_EQ(SumListingPrices(source, {chair1, chair2}), 4000000000LL);

    // The floor changed since the rows were made.
    PartAt(chair2).Used = false;
    EXPECT_EQ(SumListingPrices(source, {chair1, chair2, 77, -1}), 2000000000LL);
    EXPECT_EQ(FormatTotalPriceText(0), "Total price: N/A");
    EXPECT_EQ(FormatTotalPriceText(1), "Total price: 0.01");
}

TEST(ListingPrices, WritesExactHundredths)
{
    const std::pair<int64_t, const char*> cases[] = {
        {1250, "12.5"}, {1234567, "12345.67"}, {123456700, "1234567"},    {5, "0.05"},
        {0, "0"},       {-1999, "-19.99"},     {4000000000LL, "40000000"}};
    for (const auto& [hundredths, text] : cases)
        EXPECT_EQ(FormatHundredths(hundredths), text) << hundredths;
}

TEST_F(PartListingTest, ExportsRowsInTheirOrderWithTheChosenFields)
{
    CVxListExportSettings settings;
    settings.FromText("110101~x~, ~3~;~");
    EXPECT_EQ(settings.ToText(), "110101~x~, ~3~;~");
    const CVxListExportColumns columns{0x3F, false};
    const CVxString text = BuildListingText(doc, Ungrouped(), {table, chair1}, columns, settings);
    const QStringList lines = text.ToQString().split('\n');
    ASSERT_EQ(lines.size(), 4) << text;
    EXPECT_EQ(lines[0], "Caption;ID;Size (WxLxH) [cm];Position (X,Y,Z) [cm];Rotation;Grid;Price");
    // Width and length, x and z.
    double x = PartAt(table).PosX;
    double y = PartAt(table).PosY;
    doc.PlanToUserCoords(x, y);
    EXPECT_TRUE(lines[1].startsWith(QString("Table;T-1;120x80;%1, 0;0;").arg(x))) << lines[1];
    EXPECT_TRUE(lines[1].endsWith(";250")) << lines[1];
    EXPECT_TRUE(lines[2].endsWith(";19.99")) << lines[2];
    EXPECT_EQ(lines[3], "");
}

TEST_F(PartListingTest, ExportsComponentsAsColumnsWhenTheyShareTheSeparator)
{
    CVxListExportSettings settings;
    settings.FromText("001000~\t~\t~1~\t~");
    const CVxString text = BuildListingText(doc, Ungrouped(), {chair1}, {kDefaultListingColumns, false}, settings);
    // Length is the plan depth, Height the 3D height.
    EXPECT_EQ(text, "Caption\tHeight\nChair\t100\n");

    const std::vector<CVxListingGroup> groups = BuildListingGroups(doc.GetFloor());
    settings.FromText("000111~\t~, ~1~\t~");
    const CVxString grouped =
        BuildListingText(doc, {doc.GetFloor(), &groups}, {0}, {0x3F & ~0x02 & ~0x04, true}, settings);
    EXPECT_EQ(grouped, "Caption\tCount\tPosition (X,Y,Z) [cm]\tGrid\tPrice\tTotal price\n"
                       "Chair\t2\t20, 50, 0\t\t19.99\t39.98\n");
}

TEST_F(PartListingTest, QuotesOnlyFieldsThatWouldSplit)
{
    PartAt(chair1).Caption = "Chair; \"Oak\"";
    PartAt(chair2).Caption = "Two\nlines";
    PartAt(table).Caption = "Say \"hi\"";
    CVxListExportSettings settings;
    settings.FromText("000000~x~, ~0~;~");
    const CVxString text = BuildListingText(doc, Ungrouped(), {chair1, chair2, table}, {1, false}, settings);
    EXPECT_EQ(text, "\"Chair; \"\"Oak\"\"\"\n\"Two\nlines\"\nSay \"hi\"\n");
}

TEST_F(PartListingTest, NoTextCellBeginsAsASpreadsheetFormula)
{
    CVxListExportSettings settings;
    settings.FromText("000000~x~, ~0~\t~");
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"=HYPERLINK(\"http://x\",\"y\")", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
        {"+1+1", "'+1+1"},
        {"@SUM(1)", "'@SUM(1)"},
        {"-2+3", "'-2+3"},
        {"\tx", "\"'\tx\""}, // Guarded and, as it holds the separator, quoted.
        {"\rx", "\"'\rx\""},
        {"-12.5", "-12.5"},
        {"+3", "+3"},
        {"'=quoted", "'=quoted"},
        {"Chair", "Chair"},
    };
    for (const auto& [text, cell] : cases) {
        PartAt(chair1).Caption = text;
        PartAt(chair1).CustomID = text;
        EXPECT_EQ(BuildListingText(doc, Ungrouped(), {chair1}, {0x03, false}, settings), QString("%1\t%1\n").arg(cell))
            << text;
    }

    // Numbers stay numbers, in cells of their own; values that share one cell are text.
    PartAt(chair1).Caption = "Chair";
    PartAt(chair1).Price = -1250;
    PartAt(chair1).PosX = -40;
    settings.FromText("000110~x~\t~0~\t~");
    double x = -40;
    double y = PartAt(chair1).PosY;
    doc.PlanToUserCoords(x, y);
    ASSERT_LT(x, 0);
    EXPECT_EQ(BuildListingText(doc, Ungrouped(), {chair1}, {0x21, false}, settings),
              QString("Chair\t%1\t%2\t-12.5\n").arg(x).arg(y));
    settings.FromText("000110~x~, ~0~\t~");
    EXPECT_EQ(BuildListingText(doc, Ungrouped(), {chair1}, {0x21, false}, settings),
              QString("Chair\t'%1, %2\t-12.5\n").arg(x).arg(y));
}

class PartListFormTest : public PartListingTest {
protected:
    /// `state` is the panel's saved state.
    explicit PartListFormTest(const char* state = "")
    {
        options.PartListingOptions = state;
        doc.Ready = true;
        form = CreatePartListDock();
        dock.reset(qobject_cast<QDockWidget*>(form->parentWidget()));
        shell.GetMainWindow()->show();
        form->FlushRefresh();
    }

    QTableWidget& Table() const { return Child<QTableWidget>(*form, "PartView"); }
    std::vector<int> SelectedRows() const
    {
        std::vector<int> rows;
        for (const QModelIndex& index : Table().selectionModel()->selectedRows())
            rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    /// As the program does it: the refill follows once the request's events are handled.
    void Refresh()
    {
        form->RefreshListing();
        QCoreApplication::processEvents();
    }

    CVxFakeShell shell;
    CVxPartListForm* form = nullptr;
    std::unique_ptr<QDockWidget> dock;
};

/// The panel as the program creates it at start-up, before the main window is shown.
class PartListDockTest : public PartListingTest {
protected:
    CVxFakeShell shell;
};

TEST_F(PartListFormTest, SelectionFollowsBothWays)
{
    ASSERT_EQ(Table().rowCount(), 3);
    Select({table});
    Refresh();
    EXPECT_THAT(SelectedRows(), ElementsAre(2));

    Table().selectRow(0);
    EXPECT_TRUE(PartAt(chair1).Selected);
    EXPECT_FALSE(PartAt(table).Selected);
    EXPECT_EQ(doc.SelectedIndex, chair1);

    // A group row selects all its members.
    ClickButton(*form, "BtnGroupByType");
    ASSERT_EQ(Table().rowCount(), 2);
    EXPECT_EQ(Table().item(0, 0)->text(), u"Chair (2\u00D7)");
    Table().selectRow(1);
    Table().selectRow(0);
    EXPECT_TRUE(PartAt(chair1).Selected && PartAt(chair2).Selected);
    EXPECT_EQ(doc.GetSelectedCount(), 2);
}

TEST_F(PartListFormTest, RewritesTheUnitOfTheHeadersOnEveryRefill)
{
    EXPECT_EQ(Table().horizontalHeaderItem(2)->text(), "Size [cm]");
    doc.ConvertProjectUnit(EVxUnit::Centimetre, EVxUnit::Millimetre);
    Refresh();
    EXPECT_EQ(Table().horizontalHeaderItem(2)->text(), "Size [mm]");
    EXPECT_EQ(Table().horizontalHeaderItem(3)->text(), "Position [mm]");
}

TEST_F(PartListFormTest, ShowsTheTotalAndFindsRowsRoundTheEnd)
{
    const auto& total = Child<QLabel>(*form, "LbTotalPrice");
    EXPECT_FALSE(total.isHidden());
    EXPECT_EQ(total.text(), "Total price: 289.98");

    TypeInto(*form, "EdFind", "chair");
    EXPECT_EQ(Table().currentRow(), 0);
    QTest::keyClick(&Child<QLineEdit>(*form, "EdFind"), Qt::Key_Return);
    EXPECT_EQ(Table().currentRow(), 1);
    QTest::keyClick(&Child<QLineEdit>(*form, "EdFind"), Qt::Key_Return);
    EXPECT_EQ(Table().currentRow(), 0) << "Wraps";

    // IDs are searched only while their column shows.
    TypeInto(*form, "EdFind", "t-1");
    EXPECT_EQ(Table().currentRow(), 0);
}

TEST_F(PartListFormTest, KeepsItsStateAcrossARestart)
{
    ClickButton(*form, "BtnGroupByType");
    form->SaveState();
    const CVxStringA saved = options.PartListingOptions;
    EXPECT_TRUE(saved.StartsWith("32773~")) << saved.c_str(); // 0x8005: grouped, Caption and Size.
    EXPECT_TRUE(options.PartListingDocked);
    EXPECT_TRUE(options.ShowPartListing);

    CVxPartListForm again;
    EXPECT_TRUE(Child<QToolButton>(again, "BtnGroupByType").isChecked());
    EXPECT_EQ(again.GetColumnMask(), kDefaultListingColumns);

    // A text of the first eight values only keeps the default mask.
    options.PartListingOptions = "63~0~0~300~400~90~120~120~";
    CVxPartListForm shorter;
    EXPECT_EQ(shorter.GetColumnMask(), kDefaultListingColumns);
    options.PartListingOptions = "63~0~0~300~400~90~120~120~40~55~50~";
    CVxPartListForm whole;
    EXPECT_EQ(whole.GetColumnMask(), 0x3F);
}

TEST_F(PartListDockTest, AFloatingPanelKeepsItsSizeAndIsPulledOntoTheScreenWhole)
{
    const std::vector<CVxFloatingPanelCase> cases = MakeFloatingPanelCases(350, 400);
    options.PartListingDocked = false;
    for (const auto& row : cases) {
        const auto state = [&row](QPoint position) {
            return FormatStateText(
                {5, position.x(), position.y(), row.Size.width(), row.Size.height(), 90, 120, 120, 40, 55, 50});
        };
        SCOPED_TRACE(state(row.Saved).c_str());
        options.PartListingOptions = state(row.Saved);
        CVxPartListForm* floating = CreatePartListDock();
        const std::unique_ptr<QDockWidget> floatingDock = ShowFloatingPanel(floating, row);
        floating->SaveState();
        EXPECT_EQ(options.PartListingOptions, state(row.Shown));
        EXPECT_FALSE(options.PartListingDocked);
    }
}

TEST_F(PartListFormTest, CopiesTheRowsAsTheExportDialogSays)
{
    QGuiApplication::clipboard()->setText("before");
    {
        const CVxDialogAnswers cancel({[](QDialog& dialog) { ClickButton(dialog, QDialogButtonBox::Cancel); }});
        form->ExportToClipboard();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");

    {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            ClickButton(dialog, "ChkColHeadings");
            ClickButton(dialog, "RbColSepCustom");
            TypeInto(dialog, "EdColSepCustom", ";");
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        form->ExportToClipboard();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Caption\nChair\nChair\nTable\n");
    EXPECT_EQ(options.ListExportOptions, "000000~x~, ~1~;~");
}

/// Grouped, with the columns Caption, ID, Size and Price.
class PartListExportTest : public PartListFormTest {
protected:
    PartListExportTest() : PartListFormTest("32807~0~0~300~400~90~120~120~40~55~50~") {}
};

TEST_F(PartListExportTest, EverySeparatorReachesTheTextAndTheSettings)
{
    const struct {
        const char* Name;
        const char* Stored;
        std::vector<const char*> Clicks;
        const char* Typed; ///< Into the column separator's field.
        const char* Settings;
        const char* FirstLine;
    } cases[] = {
        {"fresh options, OK alone", "", {}, nullptr, "000000~x~, ~0~\t~", "Chair\t2\t\t19.99\t39.98"},
        {"each checked choice clicked again",
         "",
         {"ChkColHeadings", "ChkSizeAll", "RbColSepTab", "RbSizeSepX", "RbPosSepComma"},
         nullptr,
         "111000~x~, ~1~\t~",
         "Caption\tCount\tID\tSize (WxLxH) [cm]\tPrice\tTotal price"},
        {"Tab after Other",
         "000000~x~, ~1~;~",
         {"ChkSizeAll", "RbColSepTab"},
         nullptr,
         "111000~x~, ~1~\t~",
         "Caption\tCount\tID\tSize (WxLxH) [cm]\tPrice\tTotal price"},
        {"Other",
         "",
         {"ChkColHeadings", "RbColSepCustom"},
         ";",
         "000000~x~, ~1~;~",
         "Caption;Count;ID;Price;Total price"},
        {"sizes by Tab are columns",
         "",
         {"ChkColHeadings", "ChkSizeW", "ChkSizeH", "RbSizeSepTab"},
         nullptr,
         "101000~\t~, ~1~\t~",
         "Caption\tCount\tID\tWidth\tHeight\tPrice\tTotal price"},
        {"positions by Tab after Other",
         "000111~x~;~1~\t~",
         {"RbPosSepTab"},
         nullptr,
         "000111~x~\t~1~\t~",
         "Caption\tCount\tID\tPosition.X\tPosition.Y\tPosition.Z\tPrice\tTotal price"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        options.ListExportOptions = row.Stored;
        const CVxDialogAnswers answers({[&](QDialog& dialog) {
            for (const char* button : row.Clicks)
                ClickButton(dialog, button);
            if (row.Typed)
                TypeInto(dialog, "EdColSepCustom", row.Typed);
            ClickButton(dialog, QDialogButtonBox::Ok);
        }});
        form->ExportToClipboard();
        EXPECT_EQ(std::string(options.ListExportOptions.c_str()), row.Settings);
        EXPECT_EQ(QGuiApplication::clipboard()->text().section('\n', 0, 0).toStdString(), row.FirstLine);
    }
}

TEST_F(PartListFormTest, ExportDialogKeepsItsChoicesAndRefusesTheFieldEnd)
{
    options.ListExportOptions = "111000~\t~;;~2~|~";
    CVxPartListExportDlg dialog;
    EXPECT_TRUE(Child<QCheckBox>(dialog, "ChkSizeAll").isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "ChkPosAll").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "RbSizeSepTab").isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "RbPosSepCustom").isChecked());
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdPosSepCustom").text(), ";;");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdColSepCustom").text(), "|");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "ChkRotation").isChecked());
    EXPECT_EQ(dialog.BuildSettings(), "111000~\t~;;~2~|~");

    auto& edit = Child<QLineEdit>(dialog, "EdColSepCustom");
    edit.clear();
    QTest::keyClicks(&edit, "a~b");
    EXPECT_EQ(edit.text(), "ab");
}

} // namespace
