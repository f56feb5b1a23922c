#include "model/project/PicureResizeCache.h"

#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/PictureCopies.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"

#include <algorithm>

namespace {

using Picture = CVxPicureResizeCache::Picture;
using Entry = CVxPicureResizeCache::Entry;

constexpr char kCopyMarker[] = "rXrsz";
constexpr int kLargestTextureSize = 1024;

[[nodiscard]] QSize SizeOf(const Picture& picture)
{
    return {picture.Width, picture.Height};
}

[[nodiscard]] QSize GetTargetSize(const Picture& picture, int size, bool powerOfTwo)
{
    QSize target = FitSizeKeepAspect(picture.Width, picture.Height, size, size);
    if (picture.Width < target.width())
        target = SizeOf(picture);
    return powerOfTwo ? QSize(NextPowerOfTwo(target.width(), size), NextPowerOfTwo(target.height(), size)) : target;
}

void ForgetMissingCopies(Entry& entry)
{
    const auto isMissing = [](const Picture& copy) { return !GetAppHelper().FileExists(copy.Path); };
    entry.Copies.erase(std::remove_if(entry.Copies.begin(), entry.Copies.end(), isMissing), entry.Copies.end());
}

/// The file that has the target size, or else the smallest one from which it can be made.
[[nodiscard]] const Picture& FindBestSource(const Entry& entry, QSize target)
{
    if (SizeOf(entry) == target)
        return entry;
    const Picture* best = nullptr;
    for (const Picture& copy : entry.Copies) {
        const bool isLargeEnough = copy.Width >= target.width() && copy.Height >= target.height();
        if (isLargeEnough && (!best || copy.Width < best->Width || copy.Height < best->Height))
            best = &copy;
    }
    return best ? *best : entry;
}

[[nodiscard]] CVxBitmapRef Resample(const Picture& source, QSize target)
{
    const CVxBitmapRef original = CVxPicureResizeCache::LoadEntryBitmap(source);
    CVxBitmapRef copy = original ? CVxBitmap::Create(original->GetFormat(), target.width(), target.height()) : nullptr;
    if (copy)
        copy->ResampleFrom(*original);
    return copy;
}

[[nodiscard]] CVxString MakeCopyPath(const CVxString& path, QSize size)
{
    const CVxString name = path.GetFileName();
    return MakeUniqueFileName(CVxString::Formatted("%s%s_r%dx%d%s%s", path.GetFolder(), name.GetFileTitle(),
                                                   size.width(), size.height(), kCopyMarker, name.GetExtension()));
}

CVxString PictureToText(const Picture& picture, CVxIniWriter& writer)
{
    return CVxString::Formatted("%s|%d|%d", writer.MakePathRef(picture.Path), picture.Width, picture.Height);
}

Picture PictureFromText(const CVxString& text, CVxIniFileReader& reader)
{
    CVxStringTokenizer fields(text, "|");
    return {reader.ResolvePath(fields.NextToken()), fields.NextInt(), fields.NextInt()};
}

} // namespace

int NextPowerOfTwo(int n, int maximum)
{
    int64_t power = 1;
    while (power < n)
        power *= 2;
    return static_cast<int>(std::min<int64_t>(power, maximum));
}

bool IsResizedPictureName(const CVxString& path)
{
    return path.GetFileName().GetFileTitle().EndsWith(kCopyMarker);
}

Entry* CVxPicureResizeCache::Find(const CVxString& path)
{
    const auto index = m_indexOfPath.constFind(path);
    return index == m_indexOfPath.cend() ? nullptr : &m_entries[*index];
}

void CVxPicureResizeCache::AddPicture(const CVxString& path)
{
    if (!path.IsEmpty() && !Find(path) && !IsResizedPictureName(path)) {
        m_indexOfPath.insert(path, m_entries.size());
        m_entries.emplace_back().Path = path;
    }
}

void CVxPicureResizeCache::ClearUsedMarks()
{
    for (Entry& entry : m_entries)
        entry.Used = false;
}

void CVxPicureResizeCache::MarkUsed(const CVxString& path)
{
    if (Entry* entry = Find(path))
        entry->Used = true;
}

std::optional<CVxPicureResizeCache::Source> CVxPicureResizeCache::FindSource(const CVxString& path, int size,
                                                                             bool powerOfTwo)
{
    Entry* entry = Find(path);
    if (!entry || (SizeOf(*entry).isEmpty() && !GetImageFileSize(path, entry->Width, entry->Height)))
        return std::nullopt;
    ForgetMissingCopies(*entry);
    const QSize target = GetTargetSize(*entry, size, powerOfTwo);
    return Source{entry, target, &FindBestSource(*entry, target)};
}

bool CVxPicureResizeCache::GetResized(const CVxString& path, int size, bool powerOfTwo, CVxBitmapRef* bitmap,
                                      CVxString* resizedPath)
{
    const std::optional<Source> found = FindSource(path, size, powerOfTwo);
    if (!found)
        return false;
    const auto [entry, target, sourcePointer] = *found;
    const Picture& source = *sourcePointer;
    if (SizeOf(source) == target) {
        if (bitmap)
            *bitmap = LoadEntryBitmap(source);
        if (resizedPath)
            *resizedPath = source.Path;
        return true;
    }

    const CVxBitmapRef copy = Resample(source, target);
    if (!copy)
        return false;
    if (bitmap)
        *bitmap = copy;
    const CVxString copyPath = MakeCopyPath(path, target);
    if (!copy->SaveToFile(copyPath))
        return !resizedPath;
    entry->Copies.push_back({copyPath, target.width(), target.height()});
    if (resizedPath)
        *resizedPath = copyPath;
    return true;
}

CVxBitmapRef CVxPicureResizeCache::GetResizedBitmap(const CVxString& path, int size)
{
    CVxBitmapRef bitmap;
    return GetResized(path, size, false, &bitmap, nullptr) ? bitmap : nullptr;
}

CVxResizedPicturePlan CVxPicureResizeCache::PlanResized(const CVxString& path, int size)
{
    const std::optional<Source> found = FindSource(path, size, false);
    if (!found)
        return {};
    const Picture& source = *found->Best;
    return {source.Path, SizeOf(source) == found->Target ? CVxString() : MakeCopyPath(path, found->Target),
            found->Target};
}

bool CVxPicureResizeCache::AddCopy(const CVxString& path, const CVxString& copyPath, QSize size)
{
    Entry* entry = Find(path);
    if (!entry || size.isEmpty() || SizeOf(*entry) == size)
        return false;
    // A project opened again meanwhile may have the copy already, under that name: it is the project's file then.
    const auto isKnown = [&copyPath](const Picture& copy) { return copy.Path == copyPath; };
    if (std::any_of(entry->Copies.begin(), entry->Copies.end(), isKnown))
        return true;
    const auto hasSize = [size](const Picture& copy) { return SizeOf(copy) == size; };
    if (std::any_of(entry->Copies.begin(), entry->Copies.end(), hasSize))
        return false;
    entry->Copies.push_back({copyPath, size.width(), size.height()});
    return true;
}

CVxString CVxPicureResizeCache::GetTextureCopyPath(const CVxString& path)
{
    CVxString copyPath;
    return GetResized(path, kLargestTextureSize, true, nullptr, &copyPath) ? copyPath : path;
}

CVxString CVxPicureResizeCache::GetTextureCopyPathAside(const CVxString& path, bool& isUnderWay)
{
    isUnderWay = false;
    const std::optional<Source> found = FindSource(path, kLargestTextureSize, true);
    if (!found)
        return path;
    const Picture& source = *found->Best;
    if (SizeOf(source) == found->Target)
        return source.Path;
    const CVxResizedPicturePlan plan{source.Path, MakeCopyPath(path, found->Target), found->Target};
    isUnderWay = WritePictureCopyAside(plan, path);
    return isUnderWay ? plan.Copy : GetTextureCopyPath(path);
}

CVxBitmapRef CVxPicureResizeCache::LoadEntryBitmap(const Picture& picture)
{
    CVxBitmapRef bitmap = CVxBitmap::Create();
    return bitmap->LoadIfEmpty(picture.Path) ? bitmap : nullptr;
}

void CVxPicureResizeCache::WriteSection(CVxIniWriter& writer, const CVxStringA& section) const
{
    if (m_entries.empty())
        return;
    writer.BeginSection(section);
    // Writing a path can register a picture, which would move the entries under our feet.
    const std::vector<Entry> entries = m_entries;
    int number = 0;
    for (const Entry& entry : entries) {
        if (!entry.Used || SizeOf(entry).isEmpty())
            continue;
        writer.WriteString(CVxStringA::Formatted("Item%d", ++number), PictureToText(entry, writer));
        int copyNumber = 0;
        for (const Picture& copy : entry.Copies)
            writer.WriteString(CVxStringA::Formatted("DownItem%d.%d", number, ++copyNumber),
                               PictureToText(copy, writer));
    }
}

void CVxPicureResizeCache::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key.StartsWith("Item")) {
        const Picture picture = PictureFromText(value, reader);
        m_lastItemPath = picture.Path;
        if (Picture* known = Find(picture.Path))
            *known = picture;
        else if (!picture.Path.IsEmpty()) {
            m_indexOfPath.insert(picture.Path, m_entries.size());
            m_entries.push_back({picture, false, {}});
        }
    } else if (key.StartsWith("DownItem") && Find(m_lastItemPath)) {
        // Resolving the path can add entries, so the picture is looked up only afterwards.
        if (const Picture copy = PictureFromText(value, reader); !copy.Path.IsEmpty())
            Find(m_lastItemPath)->Copies.push_back(copy);
    }
}
