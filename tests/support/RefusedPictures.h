#pragma once

#include "support/TestFiles.h"

#include <vector>

/// Files that a user may choose as pictures and that are none: empty, cut short, of another kind, with a header that
/// claims more pixels than any memory holds, and a drawing whose entities would expand without end.
struct CVxRefusedPicture {
    const char* Kind;
    CVxString Path;
};

[[nodiscard]] std::vector<CVxRefusedPicture> WriteRefusedPictures(const CVxTestFolder& folder);

/// The bytes of each, for the fuzzers' seeds too.
[[nodiscard]] QByteArray MakeTruncatedPng();
[[nodiscard]] QByteArray MakeHugeHeadedPng();
[[nodiscard]] QByteArray MakeBillionLaughsSvg();
