#include "foundation/ini/CompressedFileReader.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/system/AppHelperCallback.h"

#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace {

/// Any other name could lead out of the target folder.
[[nodiscard]] bool IsBareFileName(const CVxString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find('\\') < 0 &&
           name.Find(QChar()) < 0;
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

} // namespace

void CVxCompressedFileReader::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Name")
        m_name = value;
    else if (key == "UncpSize")
        m_uncompressedSize = value.ToInt(-1);
    else if (key == "DataSize")
        ReadEntryData(value.ToInt(), reader);
}

bool CVxCompressedFileReader::IsMainEntry() const
{
    const CVxString extension = m_name.GetExtension();
    return IsBareFileName(m_name) && (extension == ".vnp" || extension == ".vnl");
}

EVxReadFailure CVxCompressedFileReader::CheckSize(qint64 size) const
{
    if (size < 0)
        return EVxReadFailure::Damaged;
    if (size > (IsMainEntry() ? m_limits.TextCeiling : m_limits.FileCeiling))
        return EVxReadFailure::TooLarge;
    return size > m_spaceLeft ? EVxReadFailure::NoSpace : EVxReadFailure::None;
}

void CVxCompressedFileReader::ReadEntryData(int storedSize, CVxIniFileReader& reader)
{
    m_isComplete = storedSize >= 0 && storedSize <= reader.GetBytesLeft();
    if (!m_isComplete) {
        reader.SkipData(reader.GetBytesLeft());
        return;
    }
    const bool isWanted = IsMainEntry() || !reader.LoadFlags.testFlag(EVxLoadFlag::SkipEmbeddedFiles);
    if (!isWanted || !IsBareFileName(m_name)) {
        reader.SkipData(storedSize);
        return;
    }
    const qint64 size = m_uncompressedSize.value_or(storedSize);
    if (m_failure == EVxReadFailure::None)
        m_failure = CheckSize(size);
    if (m_failure != EVxReadFailure::None) {
        reader.SkipData(storedSize);
        return;
    }
    const CVxString path = m_targetFolder + m_name;
    // A second entry of the name replaces the first, and must not write through a link to an earlier unpacking.
    if (std::any_of(m_unpacked.cbegin(), m_unpacked.cend(),
                    [&](const CVxUnpackedFile& file) { return file.Path == path; }))
        GetAppHelper().DeleteFile(path);
    bool tooLarge = false;
    uint32_t crc = 0;
    const bool isReused = !m_uncompressedSize && ReuseEarlierFile(storedSize, path, reader);
    const bool extracted =
        isReused || (m_uncompressedSize ? reader.InflateDataToFile(storedSize, path, size, &tooLarge, &crc)
                                        : reader.CopyDataToFile(storedSize, path));
    if (tooLarge)
        m_failure = EVxReadFailure::TooLarge;
    if (extracted) {
        m_spaceLeft -= size;
        m_unpacked.push_back({path, size, m_uncompressedSize ? std::optional(crc) : std::nullopt, isReused});
    }
    m_extractedPath = extracted ? path : CVxString();
}

bool CVxCompressedFileReader::ReuseEarlierFile(int storedSize, const CVxString& path, CVxIniFileReader& reader)
{
    if (!m_reusable || IsMainEntry())
        return false;
    const auto earlier = m_reusable->constFind(m_name);
    // Reading both costs far less than writing.
    if (earlier == m_reusable->cend() || earlier->Size != storedSize ||
        !reader.IsDataSameAsFile(storedSize, earlier->Path) || !LinkRegularFile(earlier->Path, path))
        return false;
    reader.SkipData(storedSize);
    return true;
}

CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder, const CVxUnpackLimits& limits,
                           std::vector<CVxUnpackedFile>* unpacked, const CVxReusableFiles* reusable)
{
    qint64 spaceLeft = GetSpaceFor(targetFolder, limits);
    std::vector<CVxUnpackedFile> extracted;
    CVxString mainPath;
    EVxReadFailure failure = EVxReadFailure::None;
    while (reader.SectionName == "File" && failure == EVxReadFailure::None) {
        CVxCompressedFileReader entry(targetFolder, limits, spaceLeft, extracted, reusable);
        reader.ReadSection(&entry);
        reader.ReportProgress();
        failure = entry.IsComplete() ? entry.GetFailure() : EVxReadFailure::Damaged;
        if (entry.IsMainEntry())
            mainPath = entry.GetExtractedPath();
    }
    if (failure == EVxReadFailure::None && !mainPath.IsEmpty()) {
        if (unpacked)
            unpacked->insert(unpacked->end(), extracted.begin(), extracted.end());
        return mainPath;
    }
    reader.Failure = failure == EVxReadFailure::None ? EVxReadFailure::Damaged : failure;
    for (const CVxUnpackedFile& file : extracted)
        GetAppHelper().DeleteFile(file.Path);
    return {};
}
