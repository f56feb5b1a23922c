#pragma once

#include "foundation/text/String.h"

#include <vector>

struct CVxResizedPicturePlan;

/// Starts writing the copy that the plan asks for of a large picture of the open project beside the GUI thread, from
/// the decoding of its source that is under way, if any; false, with nothing started, for a picture small enough to
/// resample at once, or one that its header shows to be beyond its bound. GUI thread only.
[[nodiscard]] bool WritePictureCopyAside(const CVxResizedPicturePlan& plan, const CVxString& picture);
/// Waits until each of these copies is written and given to the project, or has failed, and no longer. GUI thread
/// only.
void WaitForPictureCopies(const std::vector<CVxString>& copies);
