#include "widgets/MergeFields.h"

#include "widgets/ColorPickerLabel.h"
#include "widgets/SegmentedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

void MergeEditText(QLineEdit* edit, const CVxString& text)
{
    if (text != edit->text())
        edit->clear();
}

void MergeEditTextMark(QLineEdit* edit, const CVxString& text)
{
    if (text != edit->text())
        edit->setText(kDifferingText);
}

void MergePlainTextMark(QPlainTextEdit* edit, const CVxString& text)
{
    // The editor keeps every line break as a line feed.
    if (text.ReplaceAll("\r\n", "\n") != edit->toPlainText())
        edit->setPlainText(kDifferingText);
}

void MergeComboIndex(QComboBox* combo, int index)
{
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(-1);
}

void MergeSegmentIndex(CVxSegmentedControl* control, int index)
{
    if (control->selectedSegment() != index)
        control->clearSelection();
}

void MergeSpinValue(QSpinBox* box, int value)
{
    if (box->value() != value) {
        box->setMinimum(std::min(box->minimum(), kMixedNumber));
        box->setValue(kMixedNumber);
    }
}

void MergeInt(int& merged, int value)
{
    if (merged != value)
        merged = kMixedNumber;
}

void MergeDouble(double& merged, double value)
{
    if (merged != value)
        merged = kDifferingDouble;
}

void MergeCheck(QCheckBox* box, bool checked)
{
    if (box->isChecked() != checked)
        box->setCheckState(Qt::PartiallyChecked);
}

void MergeColorCheck(QCheckBox* box, const CVxColorPickerLabel* swatch, uint32_t color)
{
    if (IsColorOff(color) ? box->isChecked() : !box->isChecked() || swatch->Color != color)
        box->setCheckState(Qt::PartiallyChecked);
}
