#pragma once

#include "foundation/text/String.h"

#include <functional>
#include <vector>

class CVxColorPickerLabel;
class CVxPart;
class QCheckBox;
class QLineEdit;
class QToolButton;

// The fields that the object, label and advanced dialogs share.

/// Unlike ReadLength and ReadNumber these never answer the shown value: an untouched field gives `current`.
[[nodiscard]] double ReadTypedLength(const QLineEdit* edit, double current);
[[nodiscard]] double ReadTypedNumber(const QLineEdit* edit, double current);
/// Within one turn, also when untouched: -30 from a file gives the 330 that typing it would.
[[nodiscard]] double ReadTypedAngle(const QLineEdit* edit, double current);
/// Truncated. A number that no int holds counts as unreadable.
[[nodiscard]] int ReadTypedInt(const QLineEdit* edit, int current);
/// Shows a computed length as if the user had typed it, so that it gets stored.
void EnterLength(QLineEdit* edit, double value);

// A position is shown in user coordinates.
void ShowPosition(QLineEdit* xEdit, QLineEdit* yEdit, const CVxPart& part);
void MergePosition(QLineEdit* xEdit, QLineEdit* yEdit, const CVxPart& part);
void ApplyPosition(const QLineEdit* xEdit, const QLineEdit* yEdit, CVxPart& part);

// A colour with a check box that switches it on and off. Showing it does not draw the swatch.
void ShowSwitchedColor(QCheckBox* box, CVxColorPickerLabel* swatch, uint32_t color);
void ApplySwitchedColor(const QCheckBox* box, const CVxColorPickerLabel* swatch, uint32_t& color);

/// Gives the button a menu of the variables, or hides it when there are none.
void OfferCaptionVariables(QToolButton* button, const CVxStringArray& variables,
                           const std::function<void(const QString&)>& insert);

/// Whether OK would leave each object as a save writes it already, so that it has nothing to record. `edit` is given
/// a copy of each to change as OK would.
[[nodiscard]] bool ChangesNoPart(const std::vector<CVxPart*>& parts, const std::function<void(CVxPart&)>& edit);

/// For the values that a file holds in one line.
[[nodiscard]] CVxString WithoutLineBreaks(QString text);
/// Whether the text is the mark of a value that differs among several objects.
[[nodiscard]] bool IsDifferingText(const CVxString& text, bool multiple);
