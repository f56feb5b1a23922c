#pragma once

#include "model/parts/PartSlots.h"

// The dimension lines are the only objects that stay on the floors while the walls are edited.

/// All dimension lines but those that were made to measure a wall.
[[nodiscard]] bool IsEditableLine(const CVxPart& part);

/// Copies of the editable lines, each tagged with the slot that it comes from.
[[nodiscard]] CVxPartSlots ExtractEditableLines(const CVxPartSlots& parts);

/// The saved objects with their editable lines as they are in `edited`: changed or gone. What is new there is added.
[[nodiscard]] CVxPartSlots MergeEditedLines(CVxPartSlots saved, const CVxPartSlots& edited);
