#include "foundation/ini/CompressedFileReader.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/NamedEntryFinder.h"
#include "foundation/system/AppHelperCallback.h"

#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

/// Any other name could lead out of the target folder.
[[nodiscard]] bool IsBareFileName(const CVxString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\\') < 0 &&
           name.Find(QChar()) < 0;
}

/// A project or library text. The last such entry is the owner's.
[[nodiscard]] bool IsTextName(const CVxString& name)
{
    const CVxString extension = name.GetExtension();
    return IsBareFileName(name) && (extension == ".vnp" || extension == ".vnl");
}

/// The leading decimal number of a size field, which may be followed by blanks, in 64 bits: an entry that declares 2
/// GiB or more is judged by its size like any other, not taken for a damaged one. None for what is no number.
[[nodiscard]] std::optional<qint64> ReadSizeField(const CVxString& value)
{
    const QString text = value.ToQString().trimmed();
    int end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    while (end < text.size() && text[end].isDigit() && text[end].unicode() < 0x80)
        ++end;
    bool isNumber = false;
    const qint64 size = text.leftRef(end).toLongLong(&isNumber);
    return isNumber ? std::optional(size) : std::nullopt;
}

[[nodiscard]] qint64 GetSpaceFor(const CVxString& folder, const CVxUnpackLimits& limits)
{
    if (limits.Space >= 0)
        return limits.Space;
    const QStorageInfo device(folder.ToQString());
    // A device that tells nothing is not held against the file.
    if (!device.isValid() || device.bytesAvailable() < 0)
        return std::numeric_limits<qint64>::max();
    const qint64 margin = std::min(limits.SpaceMargin, device.bytesTotal() / 10);
    return std::max<qint64>(device.bytesAvailable() - margin, 0);
}

/// One entry of the container, as its section declares it.
struct Entry {
    CVxString Name;
    std::optional<qint64> UncompressedSize;
    qint64 StoredSize = 0;
    qint64 Offset = 0; ///< Of its data.

    [[nodiscard]] qint64 GetSize() const { return UncompressedSize.value_or(StoredSize); }
};

/// Lists the entries of one [File] section, which a damaged one may hold several of, and passes over their data.
class EntryLister : public IVxReadIniClient {
public:
    explicit EntryLister(std::vector<Entry>& entries) : m_entries(entries) {}

    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override
    {
        if (key == "Name") {
            m_name = value;
        } else if (key == "UncpSize") {
            m_uncompressedSize = ReadSizeField(value).value_or(-1);
        } else if (key == "DataSize") {
            const qint64 storedSize = ReadSizeField(value).value_or(0);
            m_hasSize = true;
            m_isComplete =
                storedSize >= 0 && storedSize <= reader.GetBytesLeft() && m_uncompressedSize.value_or(0) >= 0;
            m_isCutShort = storedSize > reader.GetBytesLeft();
            if (!m_isComplete)
                return reader.SkipData(reader.GetBytesLeft());
            m_entries.push_back({m_name, m_uncompressedSize, storedSize, reader.GetOffset()});
            reader.SkipData(storedSize);
        }
    }

    /// Whether its data lies within the file. If not, whatever should have followed is lost too.
    [[nodiscard]] bool IsComplete() const { return m_isComplete; }
    /// Whether the file ends within the entry, as it does while it is being written.
    [[nodiscard]] bool IsCutShort(const CVxIniFileReader& reader) const
    {
        return m_isCutShort || (!m_hasSize && reader.SectionName.IsEmpty());
    }

private:
    std::vector<Entry>& m_entries;
    CVxString m_name;
    std::optional<qint64> m_uncompressedSize;
    bool m_hasSize = false;
    bool m_isComplete = false;
    bool m_isCutShort = false;
};

/// Why the container cannot be unpacked as it is listed, before anything of it is written.
[[nodiscard]] EVxReadFailure ListEntries(CVxIniFileReader& reader, const CVxUnpackLimits& limits,
                                         std::vector<Entry>& entries)
{
    while (reader.SectionName == "File") {
        EntryLister lister(entries);
        reader.ReadSection(&lister);
        if (!lister.IsComplete())
            return lister.IsCutShort(reader) ? EVxReadFailure::CutShort : EVxReadFailure::Damaged;
        if (entries.size() > size_t(limits.EntryCeiling))
            return EVxReadFailure::TooManyEntries;
    }
    return EVxReadFailure::None;
}

/// Writes entries into the target folder, within the limits, and takes back all it wrote unless told to keep it.
class EntryWriter {
public:
    EntryWriter(CVxIniFileReader& reader, CVxString targetFolder, const CVxUnpackLimits& limits,
                const CVxReusableFiles* reusable)
        : m_reader(reader),
          m_targetFolder(std::move(targetFolder)),
          m_limits(limits),
          m_reusable(reusable),
          m_spaceLeft(GetSpaceFor(m_targetFolder, limits))
    {}

    ~EntryWriter()
    {
        if (m_keep)
            return;
        for (const CVxUnpackedFile& file : m_unpacked)
            GetAppHelper().DeleteFile(file.Path);
    }

    /// Books the entry's room, or refuses it: checked for all entries before any is written.
    [[nodiscard]] EVxReadFailure Reserve(const Entry& entry)
    {
        const qint64 size = entry.GetSize();
        const bool isText = IsTextName(entry.Name);
        if (size > (isText ? m_limits.TextCeiling : m_limits.FileCeiling))
            return isText ? EVxReadFailure::TextTooLarge : EVxReadFailure::EntryTooLarge;
        if (size > m_limits.RatioGrace && size / m_limits.RatioCeiling > entry.StoredSize)
            return EVxReadFailure::InflatesTooFar;
        m_total += size;
        if (m_total > m_limits.TotalCeiling)
            return EVxReadFailure::TooLargeInTotal;
        return m_total > m_spaceLeft ? EVxReadFailure::NoSpace : EVxReadFailure::None;
    }

    /// Empty when the entry's data is not what it declares: junk is missed, and data beyond the declared size fails
    /// the whole container through `tooLarge`. `watcher` is shown the bytes as they are written.
    [[nodiscard]] CVxString Write(const Entry& entry, bool& tooLarge, const CVxBytesWatcher& watcher = {})
    {
        const CVxString path = m_targetFolder + entry.Name;
        // A second entry of the name replaces the first, and must not write through a link to an earlier unpacking.
        if (m_written.contains(path))
            GetAppHelper().DeleteFile(path);
        m_reader.Seek(entry.Offset);
        uint32_t crc = 0;
        const bool inflate = entry.UncompressedSize.has_value();
        const bool isReused = !inflate && Reuse(entry, path);
        const bool extracted =
            isReused ||
            (inflate ? m_reader.InflateDataToFile(entry.StoredSize, path, entry.GetSize(), &tooLarge, &crc, watcher)
                     : m_reader.CopyDataToFile(entry.StoredSize, path, watcher));
        if (!extracted)
            return {};
        if (!inflate)
            m_reader.NoteDataInFile(entry.Offset, entry.StoredSize, path);
        m_written.insert(path);
        m_unpacked.push_back({path, entry.GetSize(), inflate ? std::optional(crc) : std::nullopt, isReused});
        return path;
    }

    /// Keeps what was written, and answers it.
    std::vector<CVxUnpackedFile> Keep()
    {
        m_keep = true;
        return m_unpacked;
    }

private:
    /// Links the stored entry to an identical file of the earlier unpacking; false when there is none.
    bool Reuse(const Entry& entry, const CVxString& path)
    {
        if (!m_reusable || IsTextName(entry.Name))
            return false;
        const auto earlier = m_reusable->constFind(entry.Name);
        // Reading both costs far less than writing.
        return earlier != m_reusable->cend() && earlier->Size == entry.StoredSize &&
               m_reader.IsDataSameAsFile(entry.StoredSize, earlier->Path) && LinkRegularFile(earlier->Path, path);
    }

    CVxIniFileReader& m_reader;
    CVxString m_targetFolder;
    const CVxUnpackLimits& m_limits;
    const CVxReusableFiles* m_reusable;
    qint64 m_spaceLeft;
    qint64 m_total = 0;
    std::vector<CVxUnpackedFile> m_unpacked; ///< A damaged container may hold a name twice.
    QSet<CVxString> m_written;
    bool m_keep = false;
};

[[nodiscard]] bool IsWanted(const Entry& entry, EVxLoadFlags flags, const CVxString& mainName,
                            const QSet<QString>& named)
{
    return IsBareFileName(entry.Name) && entry.Name != mainName && !flags.testFlag(EVxLoadFlag::SkipEmbeddedFiles) &&
           named.contains(entry.Name.ToQString());
}

/// The owner's text comes last, so a file without it ends before it.
[[nodiscard]] std::vector<Entry>::const_reverse_iterator FindOwnersText(const std::vector<Entry>& entries)
{
    return std::find_if(entries.crbegin(), entries.crend(), [](const Entry& entry) { return IsTextName(entry.Name); });
}

/// Without its text, or with the line of its size still being written, which then reads as none.
[[nodiscard]] bool LacksOwnersText(const std::vector<Entry>& entries)
{
    const auto main = FindOwnersText(entries);
    return main == entries.crend() || main->StoredSize == 0;
}

[[nodiscard]] EVxReadFailure Extract(CVxIniFileReader& reader, EntryWriter& writer, const std::vector<Entry>& entries,
                                     CVxString& mainPath)
{
    if (LacksOwnersText(entries))
        return EVxReadFailure::CutShort;
    const auto main = FindOwnersText(entries);
    if (const EVxReadFailure failure = writer.Reserve(*main); failure != EVxReadFailure::None)
        return failure;
    bool tooLarge = false;
    std::vector<CVxString> names;
    if (!reader.LoadFlags.testFlag(EVxLoadFlag::SkipEmbeddedFiles)) {
        for (const Entry& entry : entries) {
            if (IsBareFileName(entry.Name) && entry.Name != main->Name)
                names.push_back(entry.Name);
        }
    }
    CVxNamedEntryFinder finder(names, main->GetSize());
    mainPath = writer.Write(*main, tooLarge, [&](std::string_view bytes) { finder.Take(bytes); });
    if (mainPath.IsEmpty())
        return tooLarge ? EVxReadFailure::TooLarge : EVxReadFailure::Damaged;

    const QSet<QString> named = finder.Finish();
    std::vector<const Entry*> wanted;
    for (const Entry& entry : entries) {
        if (IsWanted(entry, reader.LoadFlags, main->Name, named))
            wanted.push_back(&entry);
    }
    for (const Entry* entry : wanted) {
        if (const EVxReadFailure failure = writer.Reserve(*entry); failure != EVxReadFailure::None)
            return failure;
    }
    for (const Entry* entry : wanted) {
        std::ignore = writer.Write(*entry, tooLarge);
        reader.ReportProgress();
        if (tooLarge)
            return EVxReadFailure::TooLarge;
    }
    return EVxReadFailure::None;
}

} // namespace

CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder, const CVxUnpackLimits& limits,
                           std::vector<CVxUnpackedFile>* unpacked, const CVxReusableFiles* reusable)
{
    std::vector<Entry> entries;
    EVxReadFailure failure = ListEntries(reader, limits, entries);
    const qint64 end = reader.GetOffset();
    EntryWriter writer(reader, targetFolder, limits, reusable);
    CVxString mainPath;
    if (failure == EVxReadFailure::None)
        failure = Extract(reader, writer, entries, mainPath);
    reader.Seek(end);
    if (failure != EVxReadFailure::None) {
        reader.Failure = failure;
        return {};
    }
    const std::vector<CVxUnpackedFile> written = writer.Keep();
    if (unpacked)
        unpacked->insert(unpacked->end(), written.begin(), written.end());
    return mainPath;
}

EVxReadFailure CheckContainer(CVxIniFileReader& reader, const CVxUnpackLimits& limits)
{
    std::vector<Entry> entries;
    const EVxReadFailure failure = ListEntries(reader, limits, entries);
    if (failure != EVxReadFailure::None)
        return failure;
    return LacksOwnersText(entries) ? EVxReadFailure::CutShort : EVxReadFailure::None;
}
