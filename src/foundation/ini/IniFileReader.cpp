#include "foundation/ini/IniFileReader.h"

#include "foundation/ini/Compression.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/StoredPath.h"

#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kChunkSize = 2048;
constexpr qint64 kProgressStep = 1 << 20;
constexpr int kNoUnit = -1;
constexpr char kUtf16Mark[] = "\xFF\xFE";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

[[nodiscard]] constexpr bool IsLineEnd(int unit)
{
    return unit == '\r' || unit == '\n';
}

/// Leaves either a whole file or none.
[[nodiscard]] bool WriteFileWith(const CVxString& path, const std::function<bool(FILE*)>& write)
{
    CVxFileStream file = OpenFileForWrite(path);
    if (!file)
        return false;
    const bool written = write(file.get());
    if (CloseFile(std::move(file)) && written)
        return true;
    GetAppHelper().DeleteFile(path);
    return false;
}

} // namespace

CVxIniFileReader::CVxIniFileReader(const CVxString& path, int codePage, qint64 sizeCeiling)
    : m_path(path), m_file(OpenFileForRead(path)), m_codePage(codePage)
{
    if (!m_file)
        return;
    m_stamp = CVxFileStamp::OfOpenFile(m_file.get());
    m_size = GetStreamSize(m_file.get());
    if (sizeCeiling != kAllData && m_size > sizeCeiling) {
        m_file.reset();
        m_size = 0;
        Failure = EVxReadFailure::FileTooLarge;
        return;
    }
    ReadNextChunk();
    DetectByteOrderMark();
}

CVxIniFileReader::CVxIniFileReader(int codePage, QByteArray text)
    : m_size(text.size()), m_chunk(std::move(text)), m_codePage(codePage)
{}

void CVxIniFileReader::DetectByteOrderMark()
{
    if (m_chunk.startsWith(kUtf16Mark)) {
        m_isUtf16 = true;
        m_position = int(qstrlen(kUtf16Mark));
    } else if (m_chunk.startsWith(kUtf8Mark)) {
        m_codePage = kCodePageUtf8;
        m_position = int(qstrlen(kUtf8Mark));
    }
}

bool CVxIniFileReader::ReadNextChunk()
{
    if (!m_file)
        return false;
    m_chunkOffset += m_chunk.size();
    m_position = 0;
    if (OnProgress && m_chunkOffset % kProgressStep < kChunkSize)
        ReportProgress();
    m_chunk.resize(int(std::clamp<qint64>(m_size - m_chunkOffset, 0, kChunkSize)));
    const int count = int(ReadFromFile(m_chunkOffset, m_chunk.data(), size_t(m_chunk.size())));
    if (count < m_chunk.size()) {
        m_chunk.resize(count);
        m_size = m_chunkOffset + count;
    }
    return count > 0;
}

size_t CVxIniFileReader::ReadFromFile(qint64 offset, char* buffer, size_t count)
{
    const size_t read = std::fread(buffer, 1, count, m_file.get());
    if (m_sum && !m_sumsLater)
        m_sum->Take(offset, buffer, qint64(read));
    return read;
}

void CVxIniFileReader::SumReadFile()
{
    m_sum.emplace();
    if (m_file)
        m_sum->Take(m_chunkOffset, m_chunk.constData(), m_chunk.size());
}

CVxFileSumLater CVxIniFileReader::GetReadFile()
{
    if (!m_sum || !m_file || !m_stamp.IsOfFile() || !m_sum->ReadRest(m_file.get(), m_stamp.Size))
        return MakeFileSumReady(std::nullopt);
    auto finish = [sum = *m_sum, stamp = m_stamp]() -> std::optional<CVxFileSum> {
        const std::optional<uint32_t> crc = sum.Finish();
        return crc ? std::optional(CVxFileSum{stamp, *crc}) : std::nullopt;
    };
    // Pictures are large, and summed while the window shows the project.
    if (m_sum->TakesFromFiles())
        return std::async(std::launch::async, std::move(finish)).share();
    return MakeFileSumReady(finish());
}

void CVxIniFileReader::NoteDataInFile(qint64 offset, qint64 count, const CVxString& path)
{
    if (m_sum)
        m_sum->TakeFromFile(offset, count, path);
}

void CVxIniFileReader::ReportProgress() const
{
    if (OnProgress)
        OnProgress(GetOffset(), m_size);
}

/// The byte or UTF-16 unit at the read position, or kNoUnit at the end.
int CVxIniFileReader::PeekUnit()
{
    if (m_position >= m_chunk.size() && !ReadNextChunk())
        return kNoUnit;
    const char* unit = m_chunk.constData() + m_position;
    if (!m_isUtf16)
        return uchar(*unit);
    return m_position + 1 < m_chunk.size() ? qFromLittleEndian<quint16>(unit) : kNoUnit;
}

QByteArray CVxIniFileReader::ReadUtf8Line(bool& atEnd)
{
    const int unitSize = m_isUtf16 ? 2 : 1;
    QByteArray bytes;
    std::u16string units;
    int unit = PeekUnit();
    for (; unit != kNoUnit && !IsLineEnd(unit); unit = PeekUnit()) {
        if (bytes.size() + qsizetype(units.size()) > kLongestLine) {
            Failure = EVxReadFailure::FileTooLarge;
            MoveTo(m_size);
            atEnd = true;
            return {};
        }
        if (m_isUtf16) {
            units += char16_t(unit);
            m_position += unitSize;
        } else {
            const char* start = m_chunk.constData() + m_position;
            const int count = int(std::find_if(start, m_chunk.constEnd(), IsLineEnd) - start);
            bytes.append(start, count);
            m_position += count;
        }
    }

    atEnd = unit == kNoUnit;
    if (!atEnd) {
        m_position += unitSize;
        if (unit == '\r' && PeekUnit() == '\n')
            m_position += unitSize;
    }
    return m_isUtf16 ? WStrToUtf8(units).ToQByteArray() : bytes;
}

CVxString CVxIniFileReader::ReadLine(bool& atEnd)
{
    return Utf8ToWStr(ReadUtf8Line(atEnd));
}

bool CVxIniFileReader::ReadSection(IVxReadIniClient* client)
{
    if (!client)
        return ReadKeys(nullptr);
    return ReadKeys([&](const CVxStringA& key, const CVxString& value) { client->OnValue(key, value, *this); });
}

bool CVxIniFileReader::ReadKeys(const std::function<void(const CVxStringA&, const CVxString&)>& onValue)
{
    for (bool atEnd = false; !atEnd;) {
        const QByteArray line = ReadUtf8Line(atEnd);
        if (line.startsWith('[')) {
            if (const int bracket = line.indexOf(']'); bracket > 0) {
                SectionName = line.mid(1, bracket - 1);
                return true;
            }
        } else if (const int equals = line.indexOf('='); onValue && equals > 0) {
            onValue(line.left(equals), Utf8ToWStr(line.mid(equals + 1)));
        }
    }
    SectionName.Empty();
    return false;
}

CVxString CVxIniFileReader::ResolvePath(const CVxString& stored) const
{
    if (CVxString path; m_pathClient && m_pathClient->OnResolvePath(path, stored, GetFolder()))
        return path;
    // A text without a file is one that the program wrote itself; a clipboard's goes through the project's hook.
    return m_path.IsEmpty() ? MakeAbsolutePath(stored, GetFolder()) : ResolveStoredPath(stored, GetFolder());
}

void CVxIniFileReader::SkipData(qint64 count)
{
    MoveTo(GetOffset() + std::clamp<qint64>(count, 0, GetBytesLeft()));
}

bool CVxIniFileReader::IsDataSameAsFile(qint64 count, const CVxString& path)
{
    if (count < 0 || count > GetBytesLeft() || !m_file)
        return false;
    const CVxFileStream file = OpenFileForRead(path);
    if (!file || GetStreamSize(file.get()) != count)
        return false;
    const qint64 start = GetOffset();
    if (!SeekFile(m_file.get(), start))
        return false;
    const bool sumsLater = std::exchange(m_sumsLater, true);
    const auto restore = qScopeGuard([&] { m_sumsLater = sumsLater; });
    constexpr size_t kBlockSize = 1 << 16;
    std::vector<char> ours(kBlockSize);
    std::vector<char> theirs(kBlockSize);
    qint64 left = count;
    while (left > 0) {
        const size_t piece = size_t(std::min<qint64>(left, kBlockSize));
        if (ReadFromFile(start + count - left, ours.data(), piece) != piece ||
            std::fread(theirs.data(), 1, piece, file.get()) != piece ||
            std::memcmp(ours.data(), theirs.data(), piece) != 0)
            break;
        left -= qint64(piece);
    }
    MoveTo(start);
    return left == 0;
}

void CVxIniFileReader::MoveTo(qint64 offset)
{
    if (!m_file) {
        m_position = int(offset);
        return;
    }
    m_chunk.clear();
    m_chunkOffset = offset;
    m_position = 0;
    if (!SeekFile(m_file.get(), offset))
        m_size = offset;
}

qint64 CVxIniFileReader::ReadData(qint64 count, char* memory)
{
    qint64 copied = 0;
    while (copied < count && (m_position < m_chunk.size() || ReadNextChunk())) {
        const int piece = int(std::min<qint64>(count - copied, m_chunk.size() - m_position));
        std::copy_n(m_chunk.constData() + m_position, piece, memory + copied);
        m_position += piece;
        copied += piece;
    }
    return copied;
}

bool CVxIniFileReader::CopyDataToFile(qint64 count, const CVxString& path, const CVxBytesWatcher& watcher)
{
    qint64 left = count;
    const bool sumsLater = std::exchange(m_sumsLater, true);
    const auto restore = qScopeGuard([&] { m_sumsLater = sumsLater; });
    const bool written = WriteFileWith(path, [&](FILE* target) {
        char block[kChunkSize];
        while (const qint64 piece = ReadData(std::min<qint64>(left, kChunkSize), block)) {
            left -= piece;
            if (watcher)
                watcher(std::string_view(block, size_t(piece)));
            if (!FilePutBytes(target, block, piece))
                return false;
        }
        return left == 0;
    });
    SkipData(left);
    return written;
}

bool CVxIniFileReader::InflateDataToFile(qint64 count, const CVxString& path, qint64 expectedSize, bool* tooLarge,
                                         uint32_t* crc, const CVxBytesWatcher& watcher)
{
    if (count == kAllData)
        count = GetBytesLeft();
    const auto inflate = [&](FILE* target) {
        qint64 at = GetOffset();
        const qint64 end = at + count;
        const auto read = [&](char* buffer, size_t size) {
            const size_t taken = ReadFromFile(at, buffer, size_t(std::clamp<qint64>(end - at, 0, qint64(size))));
            at += qint64(taken);
            return taken;
        };
        return SeekFile(m_file.get(), at) && InflateToFile(read, target, expectedSize, tooLarge, crc, watcher) &&
               (expectedSize == kAllData || GetStreamSize(target) == expectedSize);
    };
    const bool written = m_file && WriteFileWith(path, inflate);
    SkipData(count);
    return written;
}
