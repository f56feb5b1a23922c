#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/BitmapRef.h"
#include "foundation/graphics/Color.h"
#include "foundation/text/String.h"

#include <QImage>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

/// Files load as `Rgb` or `Rgba`; the other two are what the painter draws fastest.
enum class EVxPixelFormat {
    Rgb = 0,                 ///< Three bytes: red, green, blue.
    Device = 1,              ///< Four bytes in the platform's order, the fourth unused.
    Rgba = 2,                ///< Four bytes: red, green, blue, straight alpha.
    DevicePremultiplied = 3, ///< Four bytes in the platform's order, with premultiplied alpha.
};

/// Where a picture lies in a larger area; without a flag, at the top left.
enum class EVxPictureAlignFlag {
    VCenter = 0x02,
    Bottom = 0x04,
    HCenter = 0x20,
    Right = 0x40,
    Center = HCenter | VCenter,
    BottomRight = Bottom | Right,
};
Q_DECLARE_FLAGS(EVxPictureAlign, EVxPictureAlignFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxPictureAlign)

/// The longest edge at which `LoadCachedBitmap` keeps a picture.
enum class EVxBitmapKind { Max1024 = 0, Max512 = 1, Max4096 = 2, Unlimited = 3 };

/// Set on a thread that draws the plan for the screen: it draws a picture that is still being decoded as none instead
/// of waiting for its pixels, and the plan is drawn again once the picture is ready.
inline thread_local bool g_drawsPendingPicturesAsNone = false;

/// Lets this thread draw pictures that are still being decoded as none, for as long as it lives.
class CVxPendingPicturesAsNone {
public:
    explicit CVxPendingPicturesAsNone(bool asNone = true) : m_before(g_drawsPendingPicturesAsNone)
    {
        g_drawsPendingPicturesAsNone = asNone;
    }
    ~CVxPendingPicturesAsNone() { g_drawsPendingPicturesAsNone = m_before; }
    CVxPendingPicturesAsNone(const CVxPendingPicturesAsNone&) = delete;
    CVxPendingPicturesAsNone& operator=(const CVxPendingPicturesAsNone&) = delete;

private:
    bool m_before;
};

/// A pixel buffer that remembers its copies at the sizes it was last drawn at. Always held by `CVxBitmapRef`.
///
/// Any thread may call the const operations, also while another refreshes the bitmap through `Assign`: they work on
/// a snapshot of the pixels. The other operations are for the thread that made the bitmap, before it shares it.
///
/// A bitmap may be pending: another thread decodes its pixels and hands them over through `Assign`. Until then it
/// tells the size that it will have, and whoever asks for its pixels waits for them, except a thread that draws
/// pending pictures as none (`CVxPendingPicturesAsNone`), which sees no pixels.
class CVxBitmap : public std::enable_shared_from_this<CVxBitmap> {
public:
    /// A bitmap without pixels.
    [[nodiscard]] static CVxBitmapRef Create();
    /// A bitmap with undefined contents; null when it cannot be allocated.
    [[nodiscard]] static CVxBitmapRef Create(EVxPixelFormat format, int width, int height);
    /// Shares the image's pixels when it has one of our formats, else converts it to `Rgb` or `Rgba`.
    [[nodiscard]] static CVxBitmapRef Create(const QImage& image);
    /// A pending bitmap that will have about `size`, the size its file declares, fitted within the use's bound.
    [[nodiscard]] static CVxBitmapRef CreatePending(QSize size);

    /// The contents are undefined. False, leaving no pixels, for a size that is not positive or too large.
    [[nodiscard]] bool Allocate(EVxPixelFormat format, int width, int height);
    /// Replaces the pixels; everyone who holds the bitmap sees the new picture. Ends a pending bitmap's waiting, also
    /// with a null image, when its file could not be decoded.
    void Assign(const QImage& image);
    void FreePixels() { Assign({}); }
    void DropResizedCopy();
    void Swap(CVxBitmap& other);

    [[nodiscard]] bool LoadFromFile(const CVxString& path);
    /// False when the bitmap has pixels already.
    [[nodiscard]] bool LoadIfEmpty(const CVxString& path);
    /// The extension chooses the file type.
    [[nodiscard]] bool SaveToFile(const CVxString& path) const;

    /// The pixels, not copied. The image stays as it is, whatever happens to the bitmap.
    [[nodiscard]] QImage ToImage() const;
    [[nodiscard]] bool IsEmpty() const { return ToImage().isNull(); }
    /// Whether its pixels are still being decoded.
    [[nodiscard]] bool IsPending() const;
    /// Of a pending bitmap, the size that it will have, without waiting for it.
    [[nodiscard]] QSize GetSize() const;
    [[nodiscard]] int GetWidth() const { return GetSize().width(); }
    [[nodiscard]] int GetHeight() const { return GetSize().height(); }
    [[nodiscard]] int GetStride() const { return ToImage().bytesPerLine(); }
    [[nodiscard]] EVxPixelFormat GetFormat() const;
    [[nodiscard]] bool HasAlpha() const { return ToImage().hasAlphaChannel(); }
    [[nodiscard]] int GetBytesPerPixel() const { return GetFormat() == EVxPixelFormat::Rgb ? 3 : 4; }

    /// Writes the bytes red, green, blue (and alpha) whatever the format. Clipped to the bitmap.
    void FillRect(int x, int y, int width, int height, uint32_t color, uint8_t alpha = kOpaque);
    /// Copies a block to (x, y), converting the byte order and pixel size. Clipped to both bitmaps.
    void CopyFrom(int x, int y, const CVxBitmap& source, int sourceX, int sourceY, int width, int height);
    /// Becomes a grey copy of `source`.
    void GreyFrom(const CVxBitmap& source);
    /// Turns a square bitmap clockwise by 90, 180 or 270 degrees or their negatives; otherwise does nothing.
    void RotateSquare(int degrees);
    /// Turns `Rgba` pixels into `DevicePremultiplied` ones.
    void PremultiplyAlpha();
    void PremultiplyIfStraight();
    void SwapRedBlue();
    void FlipVertical();

    // These fill the whole bitmap from a source of the same pixel size.

    /// Nearest neighbour.
    void ScaleFrom(const CVxBitmap& source);
    /// Averages areas when shrinking by more than 2, else interpolates.
    void ResampleFrom(const CVxBitmap& source, int x, int y, int width, int height);
    void ResampleFrom(const CVxBitmap& source);
    void ResampleBilinear(const CVxBitmap& source, int x, int y, int width, int height);

    /// The remembered copy of that size, made now if need be. The bitmap itself when it has that size, or when the
    /// copy would be empty or a large enlargement.
    [[nodiscard]] std::shared_ptr<const CVxBitmap> GetResized(int width, int height, bool smooth,
                                                              bool prepareForDrawing) const;

    [[nodiscard]] QSize GetFitSize(int boxWidth, int boxHeight) const;
    /// Where to draw the bitmap inside `target`, keeping its aspect and never enlarging it.
    [[nodiscard]] CVxIntRect GetFitRect(const CVxIntRect& target, EVxPictureAlign align) const;
    /// The largest part of the bitmap that has the aspect of `target` and, if above 0, at most `widthLimit` pixels.
    [[nodiscard]] CVxIntRect GetCropRect(const CVxIntRect& target, int widthLimit, EVxPictureAlign align) const;

private:
    CVxBitmap() = default;

    QImage& Edit();
    /// Waits, unless this thread draws pending pictures as none, until the pixels are there.
    void AwaitPixels(std::unique_lock<std::mutex>& lock) const;
    [[nodiscard]] CVxBitmapRef MakeResized(int width, int height, bool smooth, bool prepareForDrawing) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_decoded;
    QImage m_image;
    bool m_isPending = false;
    QSize m_pendingSize;
    mutable std::vector<CVxBitmapRef> m_resized; ///< The most recently used first.
};

/// The largest size with the aspect of width x height that fits the box, at least 1 x 1; 0 x 0 for an empty input.
[[nodiscard]] QSize FitSizeKeepAspect(int width, int height, int boxWidth, int boxHeight);

/// The pixel size of an image file, without decoding it where the file type allows.
[[nodiscard]] bool GetImageFileSize(const CVxString& path, int& width, int& height);

/// The one bitmap that the whole program shares for a file and kind, refreshed when the file has changed; null when
/// the file cannot be read. It stays loaded only while somebody holds it. Any thread may call this.
///
/// On the GUI thread a large picture is decoded on a thread of its own, so that no picture holds the window: the
/// answer is then a pending bitmap (see `CVxBitmap`), and the decoded handler is called once its pixels are there.
/// A picture that its header shows to be beyond its bound is refused at once, as before.
[[nodiscard]] CVxBitmapRef LoadCachedBitmap(const CVxString& path, EVxBitmapKind kind);
/// Called on the GUI thread after pictures decoded aside are ready, to draw them where they are used.
void SetPictureDecodedHandler(std::function<void()> handler);
/// Waits until no picture is being decoded aside.
void WaitForPicturesDecodedAside();
/// Lets the second file of each pair, which holds the same bytes as the first, share the bitmaps still held for the
/// first, so that a project unpacked once more decodes and resamples none of its pictures again. A first file that
/// changed after it was decoded shares nothing.
void ShareCachedBitmaps(const QHash<CVxString, CVxString>& identicalFiles);
