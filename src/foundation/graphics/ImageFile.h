#pragma once

#include "foundation/graphics/Bitmap.h"

[[nodiscard]] QImage::Format GetImageFormat(EVxPixelFormat format);

/// Whether a picture of that size is one we are prepared to hold. Sizes come from files, so they may be anything.
[[nodiscard]] bool IsPlausibleImageSize(int width, int height);

/// The image in the form that files load into: `Rgba` when it has an alpha channel, else `Rgb`.
[[nodiscard]] QImage ConvertToFileFormat(const QImage& image);

/// Decodes the file only when its header does not tell the size. A failure leaves the outputs as they are.
[[nodiscard]] bool ReadImageSize(const CVxString& path, int& width, int& height);
/// `Rgba` or `Rgb` pixels; a null image when the file is unreadable or the picture too large.
[[nodiscard]] QImage LoadImagePixels(const CVxString& path);
/// The extension chooses the file type. A failure leaves an existing file whole.
[[nodiscard]] bool SaveImagePixels(const CVxString& path, const CVxBitmap& bitmap);
