#pragma once

#include "foundation/text/LengthText.h"

#include <initializer_list>

class QLineEdit;
class QString;

// Line edits for lengths and numbers that remember what they were given. A shown text is rounded, so reading it back
// would change a value that the user never touched.

void ShowLength(QLineEdit* edit, double value, EVxLengthStyle style = EVxLengthStyle::Inches,
                EVxUnit unit = EVxUnit::Project);
/// Six significant digits and never feet and inches, as for positions and angles.
void ShowNumber(QLineEdit* edit, double value);

/// Whether the text is another than the one that ShowLength or ShowNumber put there last.
[[nodiscard]] bool IsFieldEdited(const QLineEdit* edit);

/// Exactly the value that was shown while the field is not edited, `current` when it is empty or unreadable, and else
/// what the user typed. Where merged values only look alike, an unedited field gives `current` too.
[[nodiscard]] double ReadLength(const QLineEdit* edit, double current, EVxUnit unit = EVxUnit::Project);
[[nodiscard]] double ReadNumber(const QLineEdit* edit, double current);

// For several selected objects: the first is shown and each further one merged in. A field that differs is emptied.

void MergeEditLength(QLineEdit* edit, double value, EVxLengthStyle style = EVxLengthStyle::Inches);
void MergeEditNumber(QLineEdit* edit, double value);

/// The longest length that a field of a dialog is made to show whole.
inline constexpr char kLongestLengthText[] = "-0000.00";

/// Lets edits whose form caps their width still show `longestText` whole in their font, however large: each is at
/// least as wide as the text needs and may grow past the cap to that width.
void MakeRoomFor(std::initializer_list<QLineEdit*> edits, const QString& longestText = kLongestLengthText);
