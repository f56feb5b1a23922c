#pragma once

#include "widgets/Fields.h"

#include <cstdint>

class CVxColorPickerLabel;
class CVxSegmentedControl;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QSpinBox;

// A dialog for several objects shows the first and merges each further one in. What disagrees goes into its differing
// state and stays there. Lengths and numbers are in Fields.h.

/// Shown for a text that differs.
inline constexpr char kDifferingText[] = "?";
/// Kept for a double that differs; an int or an index becomes -1.
inline constexpr double kDifferingDouble = -9182;

/// Empties the edit.
void MergeEditText(QLineEdit* edit, const CVxString& text);
void MergeEditTextMark(QLineEdit* edit, const CVxString& text);
void MergePlainTextMark(QPlainTextEdit* edit, const CVxString& text);

void MergeComboIndex(QComboBox* combo, int index);
void MergeSegmentIndex(CVxSegmentedControl* control, int index);
/// Lowers the box's minimum to -1 if need be.
void MergeSpinValue(QSpinBox* box, int value);
void MergeInt(int& merged, int value);
void MergeDouble(double& merged, double value);

/// These two make the box partially checked.
void MergeCheck(QCheckBox* box, bool checked);
/// `box` switches the colour of `swatch` on and off.
void MergeColorCheck(QCheckBox* box, const CVxColorPickerLabel* swatch, uint32_t color);
