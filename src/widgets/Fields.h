#pragma once

#include "foundation/text/LengthText.h"

#include <initializer_list>

class QLineEdit;
class QString;
class QWidget;

// Line edits for lengths and numbers that remember what they were given. A shown text is rounded, so reading it back
// would change a value that the user never touched.

void ShowLength(QLineEdit* edit, double value, EVxLengthStyle style = EVxLengthStyle::Inches,
                EVxUnit unit = EVxUnit::Project);
/// A word such as "differ." in a length field: left alone, it gives the value that reading is offered.
void ShowWordForLength(QLineEdit* edit, const CVxString& word, EVxUnit unit = EVxUnit::Project);
/// Six significant digits and never feet and inches, as for positions and angles.
void ShowNumber(QLineEdit* edit, double value);

/// Whether the text is another than the one that ShowLength or ShowNumber put there last.
[[nodiscard]] bool IsFieldEdited(const QLineEdit* edit);

/// Exactly the value that was shown while the field is not edited, `current` when it is empty or unreadable, and else
/// what the user typed. Where merged values only look alike, an unedited field gives `current` too.
[[nodiscard]] double ReadLength(const QLineEdit* edit, double current, EVxUnit unit = EVxUnit::Project);
[[nodiscard]] double ReadNumber(const QLineEdit* edit, double current);

/// Marks a field that is filled otherwise than by ShowLength or ShowNumber as a length (in `unit`) or a plain number,
/// so that AcceptsTypedNumbers reads it.
void MarkLengthField(QLineEdit* edit, EVxUnit unit = EVxUnit::Project);
void MarkNumberField(QLineEdit* edit);

/// The name of a field as its dialog shows it: its label, with the title of its group where the label alone says
/// little ("x:").
[[nodiscard]] CVxString GetFieldName(const QLineEdit* edit);

/// Whether each of these number fields, or each of the dialog that the user can reach, holds what it showed, nothing,
/// or a number read whole. The first that holds another text is named in a message and selected for correcting, and the
/// caller stays open and changes nothing.
[[nodiscard]] bool AcceptsTypedNumbers(std::initializer_list<QLineEdit*> edits);
[[nodiscard]] bool AcceptsTypedNumbers(QWidget* dialog);

// For several selected objects: the first is shown and each further one merged in. A field that differs is emptied.

void MergeEditLength(QLineEdit* edit, double value, EVxLengthStyle style = EVxLengthStyle::Inches);
void MergeEditNumber(QLineEdit* edit, double value);

/// The longest length that a field of a dialog is made to show whole.
inline constexpr char kLongestLengthText[] = "-0000.00";

/// Lets edits whose form caps their width still show `longestText` whole in their font, however large: each is at
/// least as wide as the text needs and may grow past the cap to that width.
void MakeRoomFor(std::initializer_list<QLineEdit*> edits, const QString& longestText = kLongestLengthText);
