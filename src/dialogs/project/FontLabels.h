#pragma once

#include "foundation/graphics/FontDef.h"

/// Such as "Caption font: Tahoma 8pt".
CVxString FormatFontLabel(const CVxString& head, const CVxFontDef& font);
