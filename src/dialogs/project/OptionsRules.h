#pragma once

#include "foundation/text/String.h"

// The arithmetic of the options dialog.

/// An interval of minutes or days as the options keep it: positive while it is on, and otherwise the negative of the
/// number to take when it is switched on again. `typed` that is no usable number keeps the number of `previous`; the
/// number is at least 1, so that an interval switched off with 0 is -1 and stays off.
[[nodiscard]] int MakeInterval(double typed, bool on, int previous);

/// The texture's copy among the favourites of the user's texture library, which is made when needed: an equal file
/// of that name is taken as it is, another one gets a name of its own. The texture itself when it cannot be copied.
[[nodiscard]] CVxString KeepAmongFavorites(const CVxString& texture);

/// The word of the language menu item without its dots, such as "Language".
[[nodiscard]] CVxString GetLanguageCaption();
/// The name of the options category, which keeps the English word beside a translation.
[[nodiscard]] CVxString GetLanguageCategory();
