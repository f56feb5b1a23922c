#pragma once

#include "foundation/ini/IniFileReader.h"
#include "foundation/text/String.h"

/// A question with Yes and No under the caption "Warning". Only No refuses; a closed box counts as consent.
[[nodiscard]] bool AskToProceed(const CVxString& question);

void ReportSaveFailure();
/// Says why, since a file that exists but is damaged must not be reported as missing.
void ReportOpenFailure(const CVxString& path, EVxReadFailure failure = EVxReadFailure::Unreadable);
/// For a paste, an import or a merge that ran out of memory and so changed nothing.
void ReportOutOfMemory();
/// Saving objects into the user's library failed; `unreadable` when the library on the disk could not be read and is
/// therefore kept as it is.
void ReportUserLibrarySaveFailure(bool unreadable, const CVxString& libraryPath);
