#pragma once

#include "foundation/text/Localize.h"

/// The id of the language file for a system language such as "de-AT": the last one with that very code, else the first
/// one coded "de", else English.
[[nodiscard]] int MatchLanguage(const CVxLocalize& localize, const CVxString& systemLanguage);
