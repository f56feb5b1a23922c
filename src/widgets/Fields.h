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
bool IsFieldEdited(const QLineEdit* edit);

/// Exactly the value that was shown while the field is not edited, `current` when it is empty or unreadable, and else
/// what the user typed. Where merged values only look alike, an unedited field gives `current` too.
double ReadLength(const QLineEdit* edit, double current, EVxUnit unit = EVxUnit::Project);
double ReadNumber(const QLineEdit* edit, double current);

// For several selected objects: the first is shown and each further one merged in. A field that differs is emptied.

void MergeEditLength(QLineEdit* edit, double value, EVxLengthStyle style = EVxLengthStyle::Inches);
void MergeEditNumber(QLineEdit* edit, double value);

/// Fixes the field at its form's maximum width, or wider where its font needs more for the text.
void MakeRoomFor(QLineEdit* edit, const QString& longestText);
/// Lets an edit whose form caps its width still show a long length in a large font.
void MakeRoomForLengths(std::initializer_list<QLineEdit*> edits);
