#include "dialogs/objprops/ObjPropDialog.h"

#include "dialogs/objprops/WardrobeMaterials.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/system/StoredPath.h"
#include "model/payloads/BanisterStairsPayload.h"
#include "model/payloads/StairsPayload.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/SourceTree.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/SegmentedControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

using namespace LibObj;

class ObjPropPagesTest : public CVxDocumentTest {
protected:
    int AddSpecial(int id, double width, double zHeight)
    {
        CVxPart part = MakeLibraryPart(id, {100, 100, 100 + width, 160});
        part.ZHeight = zHeight;
        return AddPart(part);
    }

    /// The dialog that the selection gets, shown.
    std::unique_ptr<CVxObjPropDialog> Open(std::initializer_list<int> selection)
    {
        Select(selection);
        CVxPart* reference = doc.GetMultiSelectionReference();
        auto dialog = std::make_unique<CVxObjPropDialog>(reference ? reference : doc.GetCurrentPart(), reference);
        dialog->show();
        return dialog;
    }

    template <typename Payload>
    Payload& PayloadAt(int index)
    {
        return *PartAt(index).Payload.As<Payload>();
    }

    static QString TextOf(const QWidget& dialog, const char* name)
    {
        return Child<QWidget>(dialog, name).property("text").toString();
    }

    static void ChooseSegment(const QWidget& dialog, const char* control, int index)
    {
        Child<CVxSegmentedControl>(dialog, control).GetSegmentButton(index)->click();
    }

    /// Paints the wardrobe's picture at 400 x 300, so that it knows where its sections and panels are, and clicks.
    static void ClickPicture(const QWidget& dialog, QPoint at)
    {
        auto& picture = Child<QLabel>(dialog, "imgPreview");
        picture.setFixedSize(400, 300);
        picture.grab();
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&picture, &press);
    }

    static int GetSelection(const QWidget& dialog, const char* control)
    {
        return Child<CVxSegmentedControl>(dialog, control).selectedSegment();
    }
};

TEST_F(ObjPropPagesTest, StairsTakeTheirStepsHeightAndConstruction)
{
    const int stairs = AddSpecial(kStairs, 300, 280);
    {
        const auto dialog = Open({stairs});
        const auto& tabs = Child<QTabWidget>(*dialog, "tabWidget");
        EXPECT_EQ(tabs.widget(0)->objectName(), "CVxObjStairsPropForm");
        EXPECT_EQ(dialog->windowTitle(), tabs.tabText(0) + " - Object Properties");
        EXPECT_EQ(tabs.tabText(1), "Properties");
        EXPECT_EQ(Child<QSpinBox>(*dialog, "spinSteps").value(), 10);
        EXPECT_EQ(TextOf(*dialog, "edZHeight"), "280");
        SaveScreenshot(*dialog, "page-stairs");

        ChooseSegment(*dialog, "segmFill", 2);
        EXPECT_EQ(TextOf(*dialog, "LbSubType"), "Appearance: 3/4");
        TypeInto(*dialog, "edZHeight", "300");
        EXPECT_EQ(TextOf(*dialog, "EdZHeight"), "300");
        TypeInto(*dialog, "EdZHeight", "290");
        EXPECT_EQ(TextOf(*dialog, "edZHeight"), "290");
        Child<QSpinBox>(*dialog, "spinSteps").setValue(12);
        EXPECT_EQ(dialog->GetWorkingPart().Payload.As<CVxStairsPayload>()->GetStepCount(), 12);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(PayloadAt<CVxStairsPayload>(stairs).GetStepCount(), 12);
    EXPECT_EQ(std::pair(PartAt(stairs).ZHeight, int(PartAt(stairs).SubType)), std::pair(290.0, 2));

    const int other = AddSpecial(kStairs, 200, 280);
    PayloadAt<CVxStairsPayload>(other).SetStepCount(150);
    {
        const auto dialog = Open({stairs, other});
        EXPECT_EQ(Child<QSpinBox>(*dialog, "spinSteps").value(), -1);
        EXPECT_EQ(GetSelection(*dialog, "segmFill"), -1);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(PayloadAt<CVxStairsPayload>(stairs).GetStepCount(), 12);
    EXPECT_EQ(PayloadAt<CVxStairsPayload>(other).GetStepCount(), 100);
    {
        const auto dialog = Open({stairs, other});
        Child<QSpinBox>(*dialog, "spinSteps").setValue(8);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    for (int index : {stairs, other})
        EXPECT_EQ(PayloadAt<CVxStairsPayload>(index).GetStepCount(), 8);
}

TEST_F(ObjPropPagesTest, ABanistersHeightIsMadeOfItsParts)
{
    const int banister = AddSpecial(kBanister, 200, 280);
    {
        const auto dialog = Open({banister});
        EXPECT_EQ(std::tuple(TextOf(*dialog, "edA"), TextOf(*dialog, "edB"), TextOf(*dialog, "edZHeight")),
                  std::tuple("25", "180", "280"));
        EXPECT_FALSE(Child<QWidget>(*dialog, "edZHeight").isEnabled());
        SaveScreenshot(*dialog, "page-banister");
        TypeInto(*dialog, "edA", "30");
        EXPECT_EQ(TextOf(*dialog, "edZHeight"), "300");
        EXPECT_EQ(TextOf(*dialog, "EdZHeight"), "300");
        TypeInto(*dialog, "edA", "25");
        Child<QSpinBox>(*dialog, "spinSteps").setValue(6);
        EXPECT_EQ(TextOf(*dialog, "EdZHeight"), "305");
        Child<QSpinBox>(*dialog, "spinSteps").setValue(5);
        TypeInto(*dialog, "EdZHeight", "300");
        EXPECT_EQ(TextOf(*dialog, "edA"), "30");
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(PartAt(banister).ZHeight, 300);
    EXPECT_DOUBLE_EQ(PayloadAt<CVxBanisterStairsPayload>(banister).GetRailRatio(), 0.6);
}

// What is stored is what the banister is drawn from; parts that give no banister are refused by name, and change
// neither its height nor its ratio.
TEST_F(ObjPropPagesTest, ABanisterTakesThePartsItCanBeDrawnFromAndRefusesTheOthersByName)
{
    const struct {
        int count;
        const char* a;
        const char* b;
        const char* height;  ///< Typed on the dialog's own page afterwards, or null.
        const char* refused; ///< The field that the message names, or null when the values are taken.
        double storedHeight;
        double storedRatio;
    } cases[] = {
        {5, "30", "180", nullptr, nullptr, 300, 0.6},  {6, "25", "180", nullptr, nullptr, 305, 180.0 / 305},
        {5, "0", "180", nullptr, nullptr, 180, 1},     {5, "25", "0", nullptr, nullptr, 100, 0},
        {5, "25", "180", "200", nullptr, 200, 0.9},    {5, "-10", "180", nullptr, "A", 280, 9.0 / 14},
        {5, "25", "-10", nullptr, "B", 280, 9.0 / 14}, {5, "-5", "-5", nullptr, "A", 280, 9.0 / 14},
        {5, "-5", "300", nullptr, "A", 280, 9.0 / 14}, {5, "0", "0", nullptr, "B", 280, 9.0 / 14},
        {5, "25", "180", "100", "A", 280, 9.0 / 14}, // A would be -20.
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(
            CVxString::Formatted("%d x %s, %s, height %s", row.count, row.a, row.b, row.height ? row.height : "-")
                .ToQString()
                .toStdString());
        const int banister = AddSpecial(kBanister, 200, 280);
        helper.Messages.clear();
        {
            const auto dialog = Open({banister});
            Child<QSpinBox>(*dialog, "spinSteps").setValue(row.count);
            TypeInto(*dialog, "edB", row.b);
            TypeInto(*dialog, "edA", row.a);
            if (row.height)
                TypeInto(*dialog, "EdZHeight", row.height);
            ClickButton(*dialog, QDialogButtonBox::Ok);
            if (row.refused) {
                EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
                ASSERT_EQ(helper.Messages.size(), 1u);
                EXPECT_TRUE(helper.Messages[0].Text.StartsWith(CVxString(row.refused) + ":"))
                    << helper.Messages[0].Text;
                const auto& tabs = Child<QTabWidget>(*dialog, "tabWidget");
                EXPECT_EQ(tabs.currentIndex(), 0) << "the banister's page is shown";
                const auto& field = Child<QLineEdit>(*dialog, std::string("ed").append(row.refused).c_str());
                EXPECT_EQ(field.selectedText(), field.text()) << "it is selected for typing over";
                ClickButton(*dialog, QDialogButtonBox::Cancel);
            } else {
                EXPECT_TRUE(helper.Messages.empty()) << helper.Messages[0].Text;
            }
        }
        EXPECT_DOUBLE_EQ(PartAt(banister).ZHeight, row.storedHeight);
        EXPECT_DOUBLE_EQ(PayloadAt<CVxBanisterStairsPayload>(banister).GetRailRatio(), row.storedRatio);
        EXPECT_EQ(PayloadAt<CVxBanisterStairsPayload>(banister).GetBarCount(), row.refused ? 5 : row.count);
    }
}

TEST_F(ObjPropPagesTest, TheWardrobesSectionsOfferTheInteriorsThatFitThere)
{
    const int wardrobe = AddSpecial(kWardrobe, 100, 200);
    const auto dialog = Open({wardrobe});
    EXPECT_FALSE(Child<QWidget>(*dialog, "segmInteriorType").isVisible());
    EXPECT_FALSE(Child<QWidget>(*dialog, "widgetMatParent").isVisible());
    const auto offered = [&](QPoint at) {
        ClickPicture(*dialog, at);
        std::vector<int> types;
        auto& control = Child<CVxSegmentedControl>(*dialog, "segmInteriorType");
        for (int index = 0; index < control.segmentCount(); ++index) {
            control.GetSegmentButton(index)->click();
            types.push_back(
                dialog->GetWorkingPart().Payload.As<CVxVelmarWardrobePayload>()->Interiors.at(at.x() < 100 ? 0 : 1));
        }
        return types;
    };
    EXPECT_EQ(offered({60, 150}), (std::vector<int>{1, 2, 3, 4, 5, 6, 8, 10, 12, 14}));
    // The border between two sections belongs to the later one.
    EXPECT_EQ(offered({100, 150}), (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 11, 13, 15}));
    EXPECT_TRUE(Child<QWidget>(*dialog, "segmInteriorType").isVisible());
    SaveScreenshot(*dialog, "page-wardrobe-interior");

    // The last of two sections is the middle one of three.
    ChooseSegment(*dialog, "segmDoors", 1);
    EXPECT_EQ(Child<CVxSegmentedControl>(*dialog, "segmInteriorType").segmentCount(), 5);
    ClickPicture(*dialog, {40, 150});
    EXPECT_EQ(Child<CVxSegmentedControl>(*dialog, "segmInteriorType").segmentCount(), 10);
    ClickPicture(*dialog, {5, 5});
    EXPECT_FALSE(Child<QWidget>(*dialog, "segmInteriorType").isVisible());
    ClickButton(*dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(wardrobe).SectionCount, 3);
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(wardrobe).Interiors, (std::vector<int>{14, 2, 2}));
}

TEST_F(ObjPropPagesTest, APanelsMaterialSurvivesSavingAndOpening)
{
    const int wardrobe = AddSpecial(kWardrobe, 100, 200);
    PayloadAt<CVxVelmarWardrobePayload>(wardrobe).Panels[1] =
        MakeWardrobeMaterials(EVxWardrobeMaterials::Lamino, EVxUnit::Centimetre).Items[0].Appearance;
    {
        const auto dialog = Open({wardrobe});
        // (231, 12)-(300, 288) is the first panel, (300, 12)-(369, 288) the second.
        ClickPicture(*dialog, {350, 100});
        EXPECT_FALSE(Child<QWidget>(*dialog, "segmInteriorType").isVisible());
        EXPECT_TRUE(Child<QWidget>(*dialog, "widgetMatParent").isVisible());
        EXPECT_EQ(GetSelection(*dialog, "segmMaterial"), 0);
        Child<QRadioButton>(*dialog, "rbMatGlass").click();
        EXPECT_EQ(Child<CVxSegmentedControl>(*dialog, "segmMaterial").segmentCount(), 6);
        EXPECT_EQ(GetSelection(*dialog, "segmMaterial"), -1);
        ClickPicture(*dialog, {240, 100});
        ChooseSegment(*dialog, "segmMaterial", 4);
        SaveScreenshot(*dialog, "page-wardrobe-glass");
        TypeInto(*dialog, "edZHeight", "250");
        ChooseSegment(*dialog, "segmMatCorpus", 3);
        EXPECT_EQ(Child<CVxColorPickerLabel>(*dialog, "ImgFill").Color, 0xDAF5FFu);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    const CVxProject reopened = LoadProjectText(GetProjectText(doc.Project));
    const CVxPart& part = reopened.Floors[0].Parts[wardrobe];
    const auto& panels = part.Payload.As<CVxVelmarWardrobePayload>()->Panels;
    EXPECT_EQ(panels[0].Main.Color, 0x1347FFu);
    EXPECT_FALSE(panels[0].Main.HasTexture());
    EXPECT_TRUE(panels[1].Main.HasTexture());
    EXPECT_EQ(part.ZHeight, 250);
    EXPECT_EQ(part.AppearFill.Main.Color, 0xDAF5FFu);
}

TEST_F(ObjPropPagesTest, SeveralWardrobesKeepTheirOwnCountsAndLooks)
{
    const int two = AddSpecial(kWardrobe, 100, 200);
    const int three = AddSpecial(kWardrobe, 150, 200);
    const int twin = AddSpecial(kWardrobe, 100, 200);
    PayloadAt<CVxVelmarWardrobePayload>(three).SectionCount = 3;
    PayloadAt<CVxVelmarWardrobePayload>(three).Normalize();
    PayloadAt<CVxVelmarWardrobePayload>(twin).Interiors = {4, 5};
    {
        const auto dialog = Open({two, three, twin});
        EXPECT_EQ(GetSelection(*dialog, "segmDoors"), -1);
        EXPECT_EQ(GetSelection(*dialog, "segmSegments"), 0);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(three).SectionCount, 3);
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(twin).Interiors, (std::vector<int>{4, 5}));
    {
        const auto dialog = Open({two, three, twin});
        ClickPicture(*dialog, {40, 150});
        ChooseSegment(*dialog, "segmInteriorType", 0);
        ClickButton(*dialog, QDialogButtonBox::Ok);
    }
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(twin).Interiors, (std::vector<int>{1, 5}));
    EXPECT_EQ(PayloadAt<CVxVelmarWardrobePayload>(three).Interiors.front(), 2);
}

TEST_F(ObjPropPagesTest, DecorsAreOneMetreWideInEveryUnit)
{
    const std::pair<EVxUnit, double> units[] = {
        {EVxUnit::Centimetre, 100}, {EVxUnit::Metre, 1}, {EVxUnit::Millimetre, 1000}, {EVxUnit::Inch, 39.37}};
    for (const auto& [unit, width] : units) {
        const CVxMaterialList decors = MakeWardrobeMaterials(EVxWardrobeMaterials::Lamino, unit);
        ASSERT_EQ(decors.GetItemCount(), 9);
        EXPECT_EQ(decors.Items[0].Appearance.TileWidth, width) << GetUnitKey(unit);
        EXPECT_EQ(decors.Items[5].Appearance.TileWidth, 0);
    }
    const std::pair<EVxWardrobeMaterials, int> groups[] = {
        {EVxWardrobeMaterials::Glass, 6}, {EVxWardrobeMaterials::Mirror, 1}, {EVxWardrobeMaterials::Corpus, 5}};
    for (const auto& [group, count] : groups)
        EXPECT_EQ(MakeWardrobeMaterials(group, EVxUnit::Centimetre).GetItemCount(), count);
    const CVxString builtIn = GetBaseFolder();
    SetBaseFolder(SourcePath("data/textures"));
    for (const CVxMaterialItem& decor :
         MakeWardrobeMaterials(EVxWardrobeMaterials::Lamino, EVxUnit::Centimetre).Items) {
        const CVxString& path = decor.Appearance.Main.TexturePath;
        EXPECT_TRUE(path.IsEmpty() || QFileInfo::exists(path.ToQString())) << path;
    }
    SetBaseFolder(builtIn);
}

TEST_F(ObjPropPagesTest, ObjectsWithoutExtentArePaintedAndKept)
{
    const struct {
        int Id;
        double Width;
        double ZHeight;
    } cases[] = {{kStairs, 0, 280},   {kStairs, 300, 0},   {kStairs, 0.001, 0.001}, {kBanister, 0, 280},
                 {kBanister, 200, 0}, {kWardrobe, 0, 200}, {kWardrobe, 100, 0}};
    for (const auto& row : cases) {
        const int index = AddSpecial(row.Id, 100, row.ZHeight);
        PartAt(index).Width = row.Width;
        if (auto* banister = PartAt(index).Payload.As<CVxBanisterStairsPayload>())
            banister->SetRailRatio(std::nan(""));
        const QByteArray before = GetProjectText(doc.Project);
        const auto dialog = Open({index});
        for (const char* page : {"ImgPreview", "imgPreview"})
            Child<QLabel>(*dialog, page).grab();
        ClickButton(*dialog, QDialogButtonBox::Ok);
        EXPECT_EQ(GetProjectText(doc.Project), before) << row.Id << " " << row.Width << " x " << row.ZHeight;
    }
}

/// Lets the layouts take in what has been shown and hidden.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

/// The texts and pictures that do not get the room they ask for.
std::vector<std::string> FindCutWidgets(const QWidget& root)
{
    std::vector<std::string> cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) ||
            !(qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)))
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && (label->text().isEmpty() || label->wordWrap()))
            continue;
        const QSize needed = widget->minimumSizeHint();
        const auto* button = qobject_cast<const QToolButton*>(widget);
        const int neededWidth = button ? button->iconSize().width() : needed.width();
        if (widget->width() < neededWidth || widget->height() < needed.height())
            cut.push_back((widget->parent()->objectName() + " " + widget->property("text").toString()).toStdString());
    }
    return cut;
}

TEST_F(ObjPropPagesTest, ThePagesFitLargeFontsAndRightToLeft)
{
    const int pages[] = {AddSpecial(kStairs, 300, 280), AddSpecial(kBanister, 200, 280),
                         AddSpecial(kWardrobe, 240, 200)};
    const QFont font = QApplication::font();
    for (const bool large : {false, true}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QFont shown = font;
            shown.setPointSizeF(font.pointSizeF() * (large ? 1.8 : 1));
            QApplication::setFont(shown);
            QApplication::setLayoutDirection(direction);
            for (const int index : pages) {
                const auto dialog = Open({index});
                auto& picture = Child<QLabel>(*dialog, "imgPreview");
                const QString name = QString("page-%1%2%3")
                                         .arg(index)
                                         .arg(large ? "-large" : "")
                                         .arg(direction == Qt::RightToLeft ? "-rtl" : "");
                // A section, then a panel of the wardrobe.
                for (const double across : {0.15, 0.72}) {
                    Settle();
                    picture.grab();
                    const QPoint at(NearestInt(picture.width() * across), picture.height() / 2);
                    QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
                    QApplication::sendEvent(&picture, &press);
                    Settle();
                    EXPECT_EQ(FindCutWidgets(*dialog), std::vector<std::string>()) << name.toStdString();
                    SaveScreenshot(*dialog, name + (across < 0.5 ? "" : "-panel"));
                }
            }
        }
    }
    QApplication::setFont(font);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
