#pragma once

#include <QFlags>

/// A key as the document and the editing modes see it. Keys without a name here travel as their Qt key code, which
/// for letters is the upper-case character (see `CharacterKey`).
enum class EVxKey : int {
    None = 0,
    Left = 4096,
    Right,
    Up,
    Down,
    Escape,
    Enter,  ///< The keypad's Enter; the main Return key keeps its Qt code.
    Delete, ///< Backspace or Delete.
    Shift,
    Control,
    PageUp,
    PageDown,
    LeftMouseButton,  ///< Only in key-state queries.
    RightMouseButton, ///< Only in key-state queries.
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// The key that types `character`; letters are given in upper case.
[[nodiscard]] constexpr EVxKey CharacterKey(char character)
{
    return static_cast<EVxKey>(character);
}

enum class EVxModifier { None = 0, Shift = 1, Control = 2, Alt = 4 };
Q_DECLARE_FLAGS(EVxModifiers, EVxModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxModifiers)

enum class EVxMouseButton { Left = 1, Right = 2, Middle = 4 };

/// A key combination; `EVxKey::None` means that there is none.
struct CVxShortcut {
    EVxModifiers Modifiers;
    EVxKey Key = EVxKey::None;

    [[nodiscard]] constexpr bool IsEmpty() const { return Key == EVxKey::None; }
    [[nodiscard]] bool operator==(const CVxShortcut& other) const
    {
        return Modifiers == other.Modifiers && Key == other.Key;
    }
};

/// The mouse cursors of the plan view.
enum class EVxCursor {
    Hidden = 0,
    Default = 1, ///< The arrow that a new view starts with.
    Arrow = 2,
    Cross = 3,
    Move = 4,
    ResizeVertical = 5,
    ResizeHorizontal = 6,
    ResizeRising = 7,
    ResizeFalling = 8,
    Text = 9,
    Place = 10,
    Select = 11,
    SelectMore = 12,
    Locked = 13,
    Rotate = 14,
    CopyProperties = 16,
};
