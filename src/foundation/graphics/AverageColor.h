#pragma once

#include "foundation/text/String.h"

#include <cstdint>

/// The plain colour that stands for an image file, remembered until the file changes. GUI thread only.
/// When the file cannot be read the answer is false and `color` a middle grey; an empty path leaves it alone.
bool GetImageAverageColor(const CVxString& path, uint32_t& color);
