#pragma once

#include <QImage>

class QIODevice;

/// Decodes the PNG that `device` holds from its start into an RGBA picture of the size `target`, averaging the
/// pixels that fall on each, one row of the file at a time: a picture of any declared size is never held whole.
/// A null image for a damaged file, or an interlaced one, whose rows come in passes.
[[nodiscard]] QImage DecodePngWithin(QIODevice& device, QSize target);

/// Whether the PNG that `device` holds from where it stands says in its header that it is interlaced.
[[nodiscard]] bool IsInterlacedPng(QIODevice& device);
