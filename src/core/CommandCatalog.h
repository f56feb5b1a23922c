#pragma once

#include "foundation/system/Command.h"
#include "foundation/system/InputCodes.h"
#include "foundation/text/String.h"

// The names and shortcuts that commands have unless the active editing mode gives them others.

/// The name in the current language; empty for a command without one. The long form is for tool tips, and is completed
/// by `WithShortcutText`.
[[nodiscard]] CVxString GetDefaultCommandName(EVxCommand command, bool longForm = false);

[[nodiscard]] CVxShortcut GetDefaultCommandShortcut(EVxCommand command);

/// Such as "Ctrl+Shift+N" or "Alt+left".
[[nodiscard]] CVxString GetShortcutText(const CVxShortcut& shortcut);

/// "Name (Ctrl+N)", or the name alone for an empty shortcut.
[[nodiscard]] CVxString WithShortcutText(const CVxString& name, const CVxShortcut& shortcut);
