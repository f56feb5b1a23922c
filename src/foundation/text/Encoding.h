#pragma once

#include "foundation/text/String.h"

inline constexpr int kCodePageUnknown = 0;
inline constexpr int kCodePageUtf8 = 65001;

/// Characters beyond the basic plane are written whole and a lone surrogate becomes U+FFFD, so that no text after
/// them is lost from a file.
[[nodiscard]] CVxStringA WStrToUtf8(const CVxString& text);
/// An invalid or incomplete sequence ends the text; characters beyond the basic plane become surrogate pairs.
[[nodiscard]] CVxString Utf8ToWStr(const CVxStringA& bytes);

/// The code page of an Encoding key such as "windows-1250" (case-sensitive), or kCodePageUnknown.
[[nodiscard]] int GetCodePageFromEncoding(const CVxString& name);

/// Writes every line break as backslash and n, so that the text fits on one key=value line. A lone CR too: the
/// reader would end the line there and take the rest for a key of its own.
[[nodiscard]] CVxString EscapeLineBreaks(const CVxString& text);
/// Turns backslash and n into CR LF. `cutComment` drops everything from the first "#" on, as language files ask.
[[nodiscard]] CVxString UnescapeLineBreaks(const CVxString& text, bool cutComment = false);
