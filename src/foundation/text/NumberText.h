#pragma once

#include "foundation/text/String.h"

// Numbers as files, clipboard texts and scenes hold them: always with ".", whatever the locale.

/// Up to seven decimals without trailing zeros; a number that needs more is written with six.
[[nodiscard]] CVxStringA DoubleToStr(double value);
[[nodiscard]] CVxString DoubleToWStr(double value);

/// The number that the text starts with; the default when there is none or it is not finite.
[[nodiscard]] double ScanDouble(const CVxString& text, double defaultValue = 0);
[[nodiscard]] double ScanDoubleA(const CVxStringA& text, double defaultValue = 0);

using CVxScanTarget = std::variant<int*, unsigned*, double*, float*, char*, CVxStringA*, CVxString*>;

/// scanf for the conversions d, i, u, x, e, f, g, s, c and [...], with widths and "*". The targets' types decide what
/// is stored, so length modifiers are not needed; a `char*` takes one character. A number that is not finite is
/// unreadable. Answers the number of fields stored, or -1 when the text ends before the first.
int ScanUtf8(std::string_view text, std::string_view format, std::initializer_list<CVxScanTarget> targets);

template <typename... Targets>
int ScanText(const CVxStringA& text, const char* format, Targets*... targets)
{
    return ScanUtf8(text.View(), format, {targets...});
}

template <typename... Targets>
int ScanWideText(const CVxString& text, const char* format, Targets*... targets)
{
    return ScanText(CVxStringA(text), format, targets...);
}
