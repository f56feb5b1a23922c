#pragma once

#include <string_view>
#include <vector>

/// The versions 1-9, 10-26 and 27-40 differ in the width of a segment's character count.
[[nodiscard]] constexpr int QrVersionGroup(int version)
{
    return version <= 9 ? 0 : version <= 26 ? 1 : 2;
}

/// Appends the low `count` bits of `value`, the most significant first.
void AppendBits(std::vector<bool>& bits, int value, int count);

/// The bit stream of a QR symbol's text, cut into segments of the modes that hold it most tightly.
[[nodiscard]] std::vector<bool> BuildSegments(std::string_view text, int versionGroup, bool shiftJis);
