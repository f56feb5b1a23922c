#pragma once

#include "foundation/graphics/Bitmap.h"

class QImageReader;

[[nodiscard]] QImage::Format GetImageFormat(EVxPixelFormat format);

/// Whether a picture of that size is one we are prepared to hold. Sizes come from files, so they may be anything.
[[nodiscard]] bool IsPlausibleImageSize(int width, int height);

/// The image in the form that files load into: `Rgba` when it has an alpha channel, else `Rgb`.
[[nodiscard]] QImage ConvertToFileFormat(const QImage& image);

/// No use keeps a picture larger than this on its longer edge: the background's kind keeps 4096 pixels, textures and
/// object pictures 512 to 4096, thumbnails 512. A picture that declares more is scaled down while it is decoded.
inline constexpr int kLongestDecodedEdge = 4096;

/// A PNG is inflated whole even where it is scaled row by row, and one of 23,000 pixels a side held the window for
/// many seconds; no picture that cannot scale while it decodes is held whole beyond this either. A texture of 8192
/// pixels a side still opens.
inline constexpr int64_t kMostDecodedPixels = int64_t(4) * kLongestDecodedEdge * kLongestDecodedEdge;

/// Whether DecodeImage refuses a picture that declares this size, whatever its use.
[[nodiscard]] bool IsTooLargeToDecode(const QSize& size, const QByteArray& format);

/// Decodes what the reader stands at within `longestEdge`, judged by the size that its header declares before any
/// pixel is decoded: a format that cannot scale while it decodes is refused (a null image) when holding it whole
/// would take more than four times the pixels of the bound, and otherwise scaled after decoding.
[[nodiscard]] QImage DecodeImage(QImageReader& reader, int longestEdge = kLongestDecodedEdge);

/// Whether DecodeImage refuses what the reader stands at, by the size that its header declares, before decoding a
/// pixel.
[[nodiscard]] bool IsRefusedBeforeDecoding(QImageReader& reader, int longestEdge = kLongestDecodedEdge);
/// Whether every use refuses the picture at `path` by its header: false for a file that is no picture or cannot be
/// read, which the uses judge as they load it.
[[nodiscard]] bool IsPictureRefusedByEveryUse(const CVxString& path);

/// Decodes the file only when its header does not tell the size. A failure leaves the outputs as they are.
[[nodiscard]] bool ReadImageSize(const CVxString& path, int& width, int& height);
/// `Rgba` or `Rgb` pixels within DecodeImage's bound; a null image when the file is unreadable or the picture too
/// large.
[[nodiscard]] QImage LoadImagePixels(const CVxString& path);
/// The extension chooses the file type. A failure leaves an existing file whole.
[[nodiscard]] bool SaveImagePixels(const CVxString& path, const CVxBitmap& bitmap);
