#pragma once

#include "foundation/text/String.h"

class QComboBox;
class QListWidget;

/// The language list and the country box that the language and options dialogs share. The languages are sorted by
/// name, with the loaded one (English when none is) selected; the countries keep the order of the country file, and
/// the one of the option `Country`, or else the language's own, is selected. `codes` gets the country codes in the
/// order of the box.
void FillLanguageLists(QListWidget* languages, QComboBox* countries, CVxStringArray& codes);

/// The id of the current row, or 0 when there is none.
[[nodiscard]] int GetChosenLanguageId(const QListWidget* languages);
/// Empty when no country is selected.
[[nodiscard]] CVxString GetChosenCountry(const QComboBox* countries, const CVxStringArray& codes);
