#pragma once

#include "foundation/system/InputCodes.h"

// Qt's input codes as the document and the editing modes know them.

[[nodiscard]] EVxKey ToKey(int qtKey);
/// Only Shift, Ctrl and Alt are passed on.
[[nodiscard]] EVxModifiers ToModifiers(Qt::KeyboardModifiers modifiers);
/// Any further button counts as the left one.
[[nodiscard]] EVxMouseButton ToMouseButton(Qt::MouseButton button);
