#include "foundation/graphics/Bitmap.h"

#include "foundation/graphics/ImageFile.h"

#include <algorithm>
#include <optional>

namespace {

/// Beyond this edge length an enlargement is left to the painter, which only computes the visible part.
constexpr int kLargestEnlargement = 1024;
/// One texture is often on the screen at several sizes at once, but zooming must not pile up copies.
constexpr size_t kMostResizedCopies = 8;
constexpr qsizetype kMostResizedBytes = 16 << 20;

[[nodiscard]] std::optional<EVxPixelFormat> FindPixelFormat(const QImage& image)
{
    for (const EVxPixelFormat format :
         {EVxPixelFormat::Rgb, EVxPixelFormat::Device, EVxPixelFormat::Rgba, EVxPixelFormat::DevicePremultiplied}) {
        if (image.format() == GetImageFormat(format))
            return format;
    }
    return std::nullopt;
}

[[nodiscard]] bool DeservesCopy(QSize own, int width, int height)
{
    if (own.isEmpty() || width < 1 || height < 1 || own == QSize(width, height))
        return false;
    if (width >= own.width())
        return std::max(width, height) <= kLargestEnlargement;
    return height <= std::max(own.height(), kLargestEnlargement);
}

/// Keeps the first copy whatever its size.
void TrimCopies(std::vector<CVxBitmapRef>& copies)
{
    size_t kept = 1;
    for (qsizetype bytes = 0; kept < std::min(copies.size(), kMostResizedCopies); ++kept) {
        bytes += copies[kept]->ToImage().sizeInBytes();
        if (bytes > kMostResizedBytes)
            break;
    }
    copies.resize(kept);
}

/// `length` scaled by numerator / denominator.
[[nodiscard]] int Proportional(int length, int numerator, int denominator)
{
    return ClampToInt(double(length) * numerator / denominator + 0.5);
}

[[nodiscard]] bool IsWider(QSize a, QSize b)
{
    return int64_t{a.width()} * b.height() > int64_t{b.width()} * a.height();
}

/// The largest size with the aspect of `shape` that fits `box`; neither is empty.
[[nodiscard]] QSize LargestInside(QSize shape, QSize box)
{
    if (IsWider(box, shape))
        return {Proportional(box.height(), shape.width(), shape.height()), box.height()};
    return {box.width(), Proportional(box.width(), shape.height(), shape.width())};
}

[[nodiscard]] CVxIntRect AlignInside(QSize size, const CVxIntRect& area, EVxPictureAlign align)
{
    const auto shift = [align](int spare, EVxPictureAlignFlag centre, EVxPictureAlignFlag end) {
        return align.testFlag(centre) ? spare / 2 : align.testFlag(end) ? spare : 0;
    };
    const int left =
        area.left + shift(area.Width() - size.width(), EVxPictureAlignFlag::HCenter, EVxPictureAlignFlag::Right);
    const int top =
        area.top + shift(area.Height() - size.height(), EVxPictureAlignFlag::VCenter, EVxPictureAlignFlag::Bottom);
    return {left, top, left + size.width(), top + size.height()};
}

} // namespace

CVxBitmapRef CVxBitmap::Create()
{
    return CVxBitmapRef(new CVxBitmap);
}

CVxBitmapRef CVxBitmap::CreatePending(QSize size)
{
    CVxBitmapRef bitmap = Create();
    bitmap->m_isPending = true;
    bitmap->m_pendingSize = size;
    return bitmap;
}

CVxBitmapRef CVxBitmap::Create(EVxPixelFormat format, int width, int height)
{
    CVxBitmapRef bitmap = Create();
    return bitmap->Allocate(format, width, height) ? bitmap : nullptr;
}

CVxBitmapRef CVxBitmap::Create(const QImage& image)
{
    CVxBitmapRef bitmap = Create();
    bitmap->Assign(image);
    return bitmap;
}

bool CVxBitmap::Allocate(EVxPixelFormat format, int width, int height)
{
    Assign(IsPlausibleImageSize(width, height) ? QImage(width, height, GetImageFormat(format)) : QImage());
    return !IsEmpty();
}

void CVxBitmap::Assign(const QImage& image)
{
    QImage pixels = FindPixelFormat(image) ? image : ConvertToFileFormat(image);
    {
        const std::lock_guard lock(m_mutex);
        m_image.swap(pixels);
        m_resized.clear();
        m_isPending = false;
    }
    m_decoded.notify_all();
}

bool CVxBitmap::IsPending() const
{
    const std::lock_guard lock(m_mutex);
    return m_isPending;
}

QSize CVxBitmap::GetSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_isPending ? m_pendingSize : m_image.size();
}

void CVxBitmap::AwaitPixels(std::unique_lock<std::mutex>& lock) const
{
    if (!g_drawsPendingPicturesAsNone)
        m_decoded.wait(lock, [this] { return !m_isPending; });
}

void CVxBitmap::DropResizedCopy()
{
    const std::lock_guard lock(m_mutex);
    m_resized.clear();
}

void CVxBitmap::Swap(CVxBitmap& other)
{
    const QImage own = ToImage();
    Assign(other.ToImage());
    other.Assign(own);
}

QImage& CVxBitmap::Edit()
{
    DropResizedCopy();
    return m_image;
}

bool CVxBitmap::LoadFromFile(const CVxString& path)
{
    const QImage image = LoadImagePixels(path);
    if (image.isNull())
        return false;
    Assign(image);
    return true;
}

bool CVxBitmap::LoadIfEmpty(const CVxString& path)
{
    return IsEmpty() && LoadFromFile(path);
}

bool CVxBitmap::SaveToFile(const CVxString& path) const
{
    return SaveImagePixels(path, *this);
}

QImage CVxBitmap::ToImage() const
{
    std::unique_lock lock(m_mutex);
    AwaitPixels(lock);
    return m_image;
}

EVxPixelFormat CVxBitmap::GetFormat() const
{
    return FindPixelFormat(ToImage()).value_or(EVxPixelFormat::Rgb);
}

std::shared_ptr<const CVxBitmap> CVxBitmap::GetResized(int width, int height, bool smooth, bool prepareForDrawing) const
{
    std::unique_lock lock(m_mutex);
    AwaitPixels(lock);
    if (!DeservesCopy(m_image.size(), width, height))
        return shared_from_this();

    const auto known = std::find_if(m_resized.begin(), m_resized.end(),
                                    [&](const CVxBitmapRef& copy) { return copy->GetSize() == QSize(width, height); });
    if (known != m_resized.end()) {
        std::rotate(m_resized.begin(), known, known + 1);
        return m_resized.front();
    }

    const QImage snapshot = m_image;
    lock.unlock();
    CVxBitmapRef copy = Create(snapshot)->MakeResized(width, height, smooth, prepareForDrawing);
    if (!copy)
        return shared_from_this();

    lock.lock();
    if (m_image.cacheKey() == snapshot.cacheKey()) {
        m_resized.insert(m_resized.begin(), copy);
        TrimCopies(m_resized);
    }
    return copy;
}

CVxBitmapRef CVxBitmap::MakeResized(int width, int height, bool smooth, bool prepareForDrawing) const
{
    CVxBitmapRef copy = Create(GetFormat(), width, height);
    if (!copy)
        return nullptr;
    if (!smooth) {
        copy->ScaleFrom(*this);
        return copy;
    }

    copy->ResampleFrom(*this);
    if (prepareForDrawing && copy->GetFormat() == EVxPixelFormat::Rgb)
        copy->Edit().convertTo(GetImageFormat(EVxPixelFormat::Device));
    else if (prepareForDrawing)
        copy->PremultiplyIfStraight();
    return copy;
}

QSize FitSizeKeepAspect(int width, int height, int boxWidth, int boxHeight)
{
    if (std::min({width, height, boxWidth, boxHeight}) < 1)
        return {0, 0};
    return LargestInside({width, height}, {boxWidth, boxHeight}).expandedTo({1, 1});
}

QSize CVxBitmap::GetFitSize(int boxWidth, int boxHeight) const
{
    const QSize own = GetSize();
    return FitSizeKeepAspect(own.width(), own.height(), boxWidth, boxHeight);
}

CVxIntRect CVxBitmap::GetFitRect(const CVxIntRect& target, EVxPictureAlign align) const
{
    const QSize own = GetSize();
    const QSize box(target.Width(), target.Height());
    if (own.isEmpty() || box.isEmpty())
        return {target.left, target.top, target.left, target.top};
    return AlignInside(own.boundedTo(box) == own ? own : LargestInside(own, box), target, align);
}

CVxIntRect CVxBitmap::GetCropRect(const CVxIntRect& target, int widthLimit, EVxPictureAlign align) const
{
    const QSize own = GetSize();
    const QSize shape(target.Width(), target.Height());
    if (own.isEmpty() || shape.isEmpty())
        return {};

    QSize crop = LargestInside(shape, own);
    if (widthLimit >= 1 && widthLimit <= own.width()) {
        const int limitedHeight = Proportional(widthLimit, shape.height(), shape.width());
        if (limitedHeight <= own.height())
            crop = {widthLimit, limitedHeight};
    }
    return AlignInside(crop.expandedTo({1, 1}), {0, 0, own.width(), own.height()}, align);
}
