#pragma once

#include "foundation/text/String.h"

#include <QColor>

#include <optional>

/// The colour that a text stands for where a page's style sheet holds it: "#" and 3, 4, 6 or 8 hexadecimal digits; the
/// rgb(), rgba(), hsl() and hsla() forms, with commas or with blanks and a "/" before the alpha; or a colour's name
/// such as "white", in any case and with blanks around it. None for any other text, which is no colour to a browser or
/// could end the style sheet and start a script. The colour is invalid for "currentColor", the colour of the text.
[[nodiscard]] std::optional<QColor> ParseWebColor(const CVxString& text);

[[nodiscard]] inline bool IsWebColor(const CVxString& text)
{
    return ParseWebColor(text).has_value();
}
