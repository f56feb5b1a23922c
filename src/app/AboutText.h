#pragma once

#include "foundation/text/String.h"

/// The program's name and version, and the credits of the selected language. Plain text; every line ends in a break.
[[nodiscard]] CVxString GetAboutText();
