#pragma once

#include "foundation/text/String.h"

// How copies of the program that run side by side keep out of each other's way.

/// From its first call on, this process counts as an instance too.
[[nodiscard]] bool IsAnotherInstanceRunning();
/// Records the command-line flag "-newinstance".
void SetNewInstanceFlag(bool isNewInstance);

/// Chooses this instance's autosave path and reserves it until the process ends. Answers that path when an earlier run
/// left a project there, else an empty text; only the sole instance looks for one.
[[nodiscard]] CVxString FindAutoSaveFile();
/// The autosave path, chosen on first use.
[[nodiscard]] CVxString GetAutoSaveFileName();
/// The autosave copy is written under its path with this behind it, and then moved into place.
inline constexpr char kAutoSaveNewSuffix[] = ".new";
