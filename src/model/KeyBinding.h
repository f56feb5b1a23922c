#pragma once

#include "foundation/text/String.h"

#include <cstdint>
#include <initializer_list>
#include <variant>

class CVxIniFileReader;
struct CVxAppearance;

/// A key of a section, and the member that takes its value.
struct CVxKeyBinding {
    const char* Key;
    std::variant<bool*, int*, uint32_t*, double*, CVxString*, CVxAppearance*> Member;
};

using CVxKeyBindings = std::initializer_list<CVxKeyBinding>;

/// Stores the value in the member bound to the key; an unreadable number leaves it alone. False for another key.
bool ReadBoundKey(CVxKeyBindings bindings, const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader);
