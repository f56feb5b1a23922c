#pragma once

#include "foundation/text/String.h"

inline constexpr int kCodePageUnknown = 0;
inline constexpr int kCodePageUtf8 = 65001;

/// A lone surrogate becomes U+FFFD.
[[nodiscard]] CVxStringA WStrToUtf8(const CVxString& text);
/// An invalid or incomplete sequence ends the text.
[[nodiscard]] CVxString Utf8ToWStr(const CVxStringA& bytes);

/// The code page of an Encoding key such as "windows-1250" (case-sensitive), or kCodePageUnknown.
[[nodiscard]] int GetCodePageFromEncoding(const CVxString& name);

/// Writes every line break as backslash and n, so that the text fits on one key=value line.
[[nodiscard]] CVxString EscapeLineBreaks(const CVxString& text);
/// Turns backslash and n into CR LF. `cutComment` drops everything from the first "#" on, as language files ask.
[[nodiscard]] CVxString UnescapeLineBreaks(const CVxString& text, bool cutComment = false);
