#include "support/DialogDriver.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/MergeFields.h"
#include "widgets/SegmentedControl.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(Fields, OnlyAnEditChangesTheValue)
{
    QLineEdit edit;
    ShowLength(&edit, 1234567.125);
    const QString shown = edit.text();
    const std::pair<QString, double> cases[] = {{"20.126", 20.13}, {"", 0.004}, {"abc", 0.004}, {shown, 1234567.125}};
    for (const auto& [text, value] : cases) {
        edit.setText(text);
        EXPECT_DOUBLE_EQ(ReadLength(&edit, 0.004), value) << text.toStdString();
    }
}

TEST(Fields, MergedObjectsKeepTheirOwnValues)
{
    QLineEdit edit;
    ShowNumber(&edit, 1234567);
    MergeEditNumber(&edit, 1234568);
    EXPECT_FALSE(edit.text().isEmpty());
    EXPECT_EQ(ReadNumber(&edit, 1234568), 1234568);

    MergeEditNumber(&edit, 5);
    MergeEditNumber(&edit, 1234567);
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(ReadNumber(&edit, 5), 5);
}

TEST(Fields, ColourChecksMerge)
{
    CVxColorPickerLabel swatch;
    swatch.Color = 1;
    const std::tuple<Qt::CheckState, uint32_t, Qt::CheckState> cases[] = {
        {Qt::Unchecked, kColorOff | 2, Qt::Unchecked},
        {Qt::Unchecked, 1, Qt::PartiallyChecked},
        {Qt::Checked, 1, Qt::Checked},
        {Qt::Checked, 2, Qt::PartiallyChecked},
        {Qt::Checked, kColorOff | 1, Qt::PartiallyChecked},
        {Qt::PartiallyChecked, 1, Qt::PartiallyChecked},
    };
    for (const auto& [before, color, after] : cases) {
        QCheckBox box;
        box.setCheckState(before);
        MergeColorCheck(&box, &swatch, color);
        EXPECT_EQ(box.checkState(), after) << before << " and " << color;
    }
}

TEST(SegmentedControl, SignalsClicksOnlyAndShowsNoChoiceForDifferingValues)
{
    CVxSegmentedControl control;
    const QSignalSpy clicks(&control, &CVxSegmentedControl::selectedSegmentChanged);
    control.setSegmentCount(3);
    control.setSelectedSegment(1);
    control.setSelectedSegment(-1);
    control.setSegmentCount(2);
    EXPECT_EQ(control.selectedSegment(), 1);
    control.GetSegmentButton(1)->click();
    MergeSegmentIndex(&control, 0);
    EXPECT_EQ(control.selectedSegment(), -1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(SegmentedControl, EveryPictogramOfASetDiffers)
{
    QWidget sheet;
    auto* rows = new QVBoxLayout(&sheet);
    for (int set = 0; set <= static_cast<int>(EVxSegmentSet::WallReference); ++set) {
        auto* control = new CVxSegmentedControl;
        rows->addWidget(control);
        control->setPredefinedSegments(static_cast<EVxSegmentSet>(set));
        control->setSelectedSegment(1);
        QList<QImage> pictures;
        for (int index = 0; index < control->segmentCount(); ++index) {
            const QImage picture = control->GetSegmentButton(index)->icon().pixmap(99).toImage();
            EXPECT_FALSE(pictures.contains(picture)) << set << ", " << index;
            pictures += picture;
        }
        EXPECT_GE(pictures.size(), 3);
    }
    SaveScreenshot(sheet, "segments");
}
