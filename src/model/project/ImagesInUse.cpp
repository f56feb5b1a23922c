#include "model/project/ImagesInUse.h"

#include "foundation/system/GuiThread.h"

#include <mutex>
#include <unordered_set>

namespace {

struct ImagesInUse {
    std::mutex mutex;
    std::unordered_set<CVxBitmapRef> marked;
    std::unordered_set<CVxBitmapRef> unmarked;
};

/// Never destroyed: at the end of the process the bitmap cache may be gone already.
[[nodiscard]] ImagesInUse& GetImagesInUse()
{
    static auto* images = new ImagesInUse;
    return *images;
}

} // namespace

void ClearImageMarks()
{
    ImagesInUse& images = GetImagesInUse();
    const std::lock_guard lock(images.mutex);
    images.unmarked.merge(images.marked);
    images.marked.clear();
}

void MarkImageInUse(const CVxBitmapRef& bitmap)
{
    // The marks belong to the plan's repaint; a thumbnail thread holds its pictures itself.
    if (!bitmap || !IsGuiThread())
        return;
    ImagesInUse& images = GetImagesInUse();
    const std::lock_guard lock(images.mutex);
    images.marked.insert(bitmap);
}

void FreeUnmarkedImages()
{
    ImagesInUse& images = GetImagesInUse();
    const std::lock_guard lock(images.mutex);
    images.unmarked.clear();
}

void FreeImageList()
{
    ClearImageMarks();
    FreeUnmarkedImages();
}
