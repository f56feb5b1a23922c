#pragma once

#include "foundation/graphics/DC.h"

class CVxPageList;
class CVxPrintSetup;
class QPrinter;

[[nodiscard]] EVxColorMode GetPrintColorMode(const CVxPrintSetup& setup);

/// Gives the setup the printer's resolution, printable area and the margins round that.
void ReadPageGeometry(const QPrinter& printer, CVxPrintSetup& setup);

/// Prints the listed pages of a computed setup as one job. False when the printer refused any of it.
[[nodiscard]] bool PrintPages(QPrinter& printer, const CVxPrintSetup& setup, const CVxPageList& pages);
/// The same with a printer in PDF format. A failure leaves an older file whole.
[[nodiscard]] bool PrintPagesToPdf(QPrinter& printer, const CVxPrintSetup& setup, const CVxPageList& pages,
                                   const CVxString& path);
