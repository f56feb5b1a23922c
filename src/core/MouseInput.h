#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/system/InputCodes.h"

// What the document's mouse handlers have in common. Points are plan-origin pixels unless stated.

class CVxAppDoc;
class CVxPart;

/// The canvas point at the precision of the pointer. While the user selects more, the left button brings Ctrl along.
CVxPoint PrepareMouseEvent(const CVxAppDoc& doc, EVxMouseButton button, EVxModifiers& modifiers, double x, double y);
[[nodiscard]] bool ExtendsSelection(EVxModifiers modifiers);

/// -1 when there is none.
[[nodiscard]] int FindPartUnder(const CVxAppDoc& doc, const CVxPoint& point, bool preferSelected = false);
/// Null unless the part is a selected table.
CVxPart* FindEditableCell(CVxPart& part, const CVxPoint& point);
/// Locked against moving.
[[nodiscard]] bool IsPinned(const CVxPart& part);
/// The side editor shows the objects on the walls but never writes them back, so the mouse leaves them alone.
[[nodiscard]] bool IsOnlyShown(const CVxAppDoc& doc, const CVxPart& part);
