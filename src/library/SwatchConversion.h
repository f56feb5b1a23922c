#pragma once

#include "foundation/text/String.h"

// The source of a swatch book is the text part of its file, a line "Data", and the table as plain text.

/// A failure leaves an existing target whole.
[[nodiscard]] bool ConvertSwatchTable(const CVxString& sourcePath, const CVxString& targetPath);

/// Makes a ".vnswatch" file beside every ".csv" file in the sub-folders of `swatchFolder`, passing over those that
/// fail.
void ConvertSwatchTables(const CVxString& swatchFolder);
