#pragma once

#include "foundation/text/String.h"

// Cells of the separated texts that the program gives to spreadsheets: the object listing and the room statistics.

/// A spreadsheet runs a cell that begins with "=", "+", "-" or "@" as a formula, and some also one that begins with a
/// tab or a carriage return. Such a text gets a leading "'", which spreadsheets read as "this is text" and do not show;
/// a cell that holds a number, such as "-12.5", stays as it is.
[[nodiscard]] CVxString GuardFormulaStart(const CVxString& cell);

/// Guarded, and quoted as the listing import reads it when it would otherwise split: when it holds the separator, a
/// line break, or begins with a quote.
[[nodiscard]] CVxString MakeTableCell(const CVxString& text, const CVxString& separator);
