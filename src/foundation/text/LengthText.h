#pragma once

#include "foundation/text/Units.h"

// Lengths and areas as the user reads and types them: in the user's locale, and in feet and inches where the unit is
// the inch and the options ask for it.

/// How FormatLength writes inches. Other units are always plain numbers.
enum class EVxLengthStyle {
    FeetAndInches,        ///< 5' 6 1/2
    FeetAndInchesCompact, ///< 5' 6½ when the project counts in eighths or coarser
    Inches,               ///< 66 1/2
    InchesCompact,        ///< 66½ when the project counts in eighths or coarser
    Decimal,              ///< 66.5
};

/// `value` is already in `unit`. `withInchMark` closes a text in feet and inches with the inch sign.
[[nodiscard]] CVxString FormatLength(double value, EVxLengthStyle style = EVxLengthStyle::FeetAndInches,
                                     bool withInchMark = false, EVxUnit unit = EVxUnit::Project);
/// The area with the precision of the options, a blank and the unit's area name.
[[nodiscard]] CVxString FormatArea(double area, EVxUnit unit);

/// A number as the desktop's number format writes it, with or without grouping. Typed with the other decimal sign
/// (1200.5 where the desktop writes 1200,5; 12,5 where it writes 12.5) and without grouping, it is read as meant. Any
/// other text is none: a field never takes part of what was typed.
[[nodiscard]] std::optional<double> ParseTypedNumber(const CVxString& text);
/// A text that is no number clears `ok` and gives the default.
[[nodiscard]] double TextToNumber(const CVxString& text, double defaultValue, bool* ok = nullptr);
/// Like TextToNumber, but also reads feet and inches, and rounds to hundredths.
[[nodiscard]] double TextToLength(const CVxString& text, double defaultValue, bool* ok = nullptr,
                                  EVxUnit unit = EVxUnit::Project);

// Templates, so that this layer need not link the widgets.

template <typename LineEdit>
[[nodiscard]] double LineEditToNumber(const LineEdit* edit, double defaultValue, bool* ok = nullptr)
{
    return TextToNumber(edit->text(), defaultValue, ok);
}

template <typename LineEdit>
[[nodiscard]] double LineEditToLength(const LineEdit* edit, double defaultValue, bool* ok = nullptr,
                                      EVxUnit unit = EVxUnit::Project)
{
    return TextToLength(edit->text(), defaultValue, ok, unit);
}
