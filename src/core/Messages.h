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
/// Why a project's file is refused, naming the bound that refused it where one did.
[[nodiscard]] CVxString DescribeOpenFailure(EVxReadFailure failure);
/// A save or an autosave that wrote nothing, since Open would refuse the file for `bound`.
[[nodiscard]] CVxString DescribeSaveRefusal(EVxReadFailure bound);
void ReportSaveRefusal(const CVxString& path, EVxReadFailure bound);
/// A change that was taken back, or never made, since the project would then pass `bound`.
void ReportChangeRefusal(EVxReadFailure bound);
/// A group that was never made, since Open would not read it back as it was: it would lie too deep in others.
void ReportGroupNestingRefusal();
/// Whether a project may embed a picture, model or sound that the user has chosen, judged by its size before it is
/// read. When it may not, names the bound of Open that it passes.
[[nodiscard]] bool AcceptChosenFile(const CVxString& path);
/// Says why, since a file that exists but is damaged must not be reported as missing.
void ReportOpenFailure(const CVxString& path, EVxReadFailure failure = EVxReadFailure::Unreadable);
/// "This file is no picture:" and the path, in the texture library's words.
[[nodiscard]] CVxString DescribeNoPicture(const CVxString& path);
/// Why a picture offered without a file, as the clipboard offers one, was refused for its size.
[[nodiscard]] CVxString DescribePictureTooLarge();
/// One message, over the standing window, for the pictures that an opened or merged project, or an imported listing,
/// names and that are left out for their bound; none for an empty list.
void ReportPicturesLeftOut(const std::vector<CVxString>& paths);
/// For a file that was chosen as a picture and cannot be read as one.
void ReportNoPicture(const CVxString& path);
/// For a paste, an import or a merge that ran out of memory and so changed nothing.
void ReportOutOfMemory();
/// Saving objects into the user's library failed; `unreadable` when the library on the disk could not be read and is
/// therefore kept as it is.
void ReportUserLibrarySaveFailure(bool unreadable, const CVxString& libraryPath);
