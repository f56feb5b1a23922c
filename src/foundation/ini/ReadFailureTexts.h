#pragma once

#include "foundation/ini/CompressedFileReader.h"

/// A bound in bytes as the user reads it, in units of 1024: "16 MiB", "1 GiB", "1.50 GiB" in the user's locale.
[[nodiscard]] CVxString FormatSizeBound(qint64 bytes);

/// The reason for a file larger than `ceiling`, the largest file of its kind that is read, with that bound.
[[nodiscard]] CVxString DescribeFileCeiling(qint64 ceiling);

/// Why a file was refused, in the user's words, naming the bound that refused it where one did. `fileCeiling` is the
/// bound behind FileTooLarge, `limits` those of the unpacking; empty for None.
[[nodiscard]] CVxString DescribeReadFailure(EVxReadFailure failure, qint64 fileCeiling,
                                            const CVxUnpackLimits& limits = {});
