#pragma once

#include "foundation/text/String.h"

#include <functional>

// How copies of the program that run side by side keep out of each other's way.

/// From its first call on, this process counts as an instance too.
[[nodiscard]] bool IsAnotherInstanceRunning();
/// Records the command-line flag "-newinstance".
void SetNewInstanceFlag(bool isNewInstance);

/// Whether a copy that an earlier run wrote can take the place of the copy before it.
using CVxCopyCheck = std::function<bool(const CVxString& path)>;

/// Chooses this instance's autosave path and reserves it until the process ends. Answers that path when an earlier run
/// left a project there, else an empty text; only the sole instance looks for one. A new copy whose writer was ended
/// before it could move it into place takes that place when `isWhole` accepts it, and is deleted when it does not;
/// without a check it stays where it is.
[[nodiscard]] CVxString FindAutoSaveFile(const CVxCopyCheck& isWhole = {});
/// The autosave path, chosen on first use.
[[nodiscard]] CVxString GetAutoSaveFileName();
/// The autosave copy is written under its path with this behind it, and then moved into place.
inline constexpr char kAutoSaveNewSuffix[] = ".new";

/// Notes that this instance is opening the project, until ClearOpeningNote, so that a start after a crash on the way
/// does not open it again by itself. False when the note could not be written.
[[nodiscard]] bool NoteOpening(const CVxString& path);
void ClearOpeningNote();
/// The project that an instance was opening when it ended, or an empty text; its note is gone afterwards. Asked before
/// this instance notes anything.
[[nodiscard]] CVxString TakeInterruptedOpening();
