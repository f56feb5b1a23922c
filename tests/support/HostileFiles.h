#pragma once

#include "foundation/text/String.h"
#include "support/PeakMemory.h"

#include <QByteArray>

/// A grey PNG that declares the size and holds every one of its pixels, in a few hundred kilobytes per ten thousand
/// pixels a side: small on the disk, and gigabytes once decoded whole.
QByteArray MakeHugePng(int width, int height, bool interlaced = false);
/// A header that declares the size, followed by a few bytes of pixels: of a format that cannot scale as it decodes.
QByteArray MakeHugeBmpHeader(int width, int height);

/// A file of `size` bytes without a line break that takes no room on the disk, as a file that grew by accident.
void WriteSparseFile(const CVxString& path, qint64 size, const QByteArray& start = {});
