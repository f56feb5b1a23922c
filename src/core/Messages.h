#pragma once

#include "foundation/ini/IniFileReader.h"
#include "foundation/text/String.h"

#include <vector>

/// A question with Yes and No under the caption "Warning". Only No refuses; a closed box counts as consent.
[[nodiscard]] bool AskToProceed(const CVxString& question);

/// "... is not a file.", for a folder, a pipe or a device where a file was expected.
[[nodiscard]] CVxString DescribeNotAFile(const CVxString& path);
/// With the path and the system's reason (GetLastWriteError), so it is called right after the failed write.
void ReportSaveFailure(const CVxString& path);
/// Says why, since a file that exists but is damaged must not be reported as missing.
void ReportOpenFailure(const CVxString& path, EVxReadFailure failure = EVxReadFailure::Unreadable);
/// "This file is no picture:" and the path, in the texture library's words.
[[nodiscard]] CVxString DescribeNoPicture(const CVxString& path);
/// Why a picture offered without a file, as the clipboard offers one, was refused for its size.
[[nodiscard]] CVxString DescribePictureTooLarge();
/// One message, over the standing window, for the pictures that an opened project names and that are left out for
/// their bound; none for an empty list.
void ReportPicturesLeftOut(const std::vector<CVxString>& paths);
/// For a file that was chosen as a picture and cannot be read as one.
void ReportNoPicture(const CVxString& path);
/// For a paste, an import or a merge that ran out of memory and so changed nothing.
void ReportOutOfMemory();
/// Saving objects into the user's library failed; `unreadable` when the library on the disk could not be read and is
/// therefore kept as it is.
void ReportUserLibrarySaveFailure(bool unreadable, const CVxString& libraryPath);
