#include "foundation/ini/CompressIniWriter.h"

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/Compression.h"
#include "foundation/system/AtomicFile.h"

#include <QRegularExpression>

#include <limits>

namespace {

/// Entry sizes are read back as 32-bit integers.
constexpr qint64 kMaxEntrySize = std::numeric_limits<int>::max();
constexpr int kCopyBlockSize = 16384;

[[nodiscard]] bool IsWorthCompressing(const CVxString& name)
{
    static const CVxStringArray extensions = {".vnp", ".vnl", ".vno", ".wrl", ".bmp", ".txt", ".wav"};
    return extensions.Contains(name.GetExtension().ToLower());
}

/// Always equally long, so that the real size can be written over a placeholder.
void WriteWideDataSize(FILE* file, qint64 size)
{
    WriteIniString(file, "DataSize", CVxString::Formatted("%-12d", size));
}

/// Linux allows characters in a file name that an entry name, a line or a record's field cannot hold.
[[nodiscard]] CVxString ToEntryName(const CVxString& path)
{
    static const QRegularExpression unfit(R"([\\|\r\n])");
    return path.GetFileName().ToQString().replace(unfit, "_");
}

} // namespace

CVxCompressIniWriter::CVxCompressIniWriter(const CVxString& containerPath, const CVxString& iniPath,
                                           IVxContainerOwner* owner)
    : CVxIniWriter(kIniPreamble, iniPath.GetFolder()),
      m_container(OpenIniFileForWrite(containerPath, false)),
      m_owner(owner)
{
    m_mainEntryName = ReserveEntryName(iniPath);
    if (m_container && m_owner) {
        m_failed = !m_owner->WriteContainerHeader(m_container->GetStream());
        FilePutString(m_container->GetStream(), kIniLineEnd);
    }
}

CVxCompressIniWriter::~CVxCompressIniWriter() = default;

bool CVxCompressIniWriter::Close()
{
    const CVxStringA& text = GetWrittenText();
    const auto compress = [&](FILE* target, qint64& compressedSize) {
        return CompressBufferToFile(text.c_str(), text.GetLength(), target, compressedSize);
    };
    const auto copy = [&] { return FilePutString(m_container->GetStream(), text); };
    const bool saved = m_container && !m_failed && AppendEntry(m_mainEntryName, text.GetLength(), compress, copy) &&
                       CommitFile(*m_container);
    m_container.reset();
    return saved;
}

CVxString CVxCompressIniWriter::MakePathRef(const CVxString& path)
{
    if (path.IsEmpty())
        return path;
    const CVxString sourcePath = m_owner ? m_owner->PrepareEmbeddedFile(path) : path;
    if (sourcePath.IsEmpty())
        return CVxIniWriter::MakePathRef(path);
    if (const auto known = m_entryNameOfPath.constFind(sourcePath); known != m_entryNameOfPath.constEnd())
        return *known;

    const CVxFileStream source = OpenFileForRead(sourcePath);
    if (!source)
        return CVxIniWriter::MakePathRef(sourcePath);
    const CVxString name = ReserveEntryName(sourcePath);
    m_entryNameOfPath.insert(sourcePath, name);
    m_failed = m_failed || !m_container || !AppendFile(source.get(), name);
    return name;
}

/// All entries are extracted into one folder, so no two may share a name.
CVxString CVxCompressIniWriter::ReserveEntryName(const CVxString& path)
{
    const CVxString wanted = ToEntryName(path);
    CVxString name = wanted;
    for (int number = 1; m_usedNames.contains(name); ++number)
        name.Format("%s_%d%s", wanted.GetFileTitle(), number, wanted.GetExtension());
    m_usedNames.insert(name);
    return name;
}

bool CVxCompressIniWriter::AppendFile(FILE* source, const CVxString& name)
{
    const qint64 size = GetStreamSize(source);
    const auto compress = [&](FILE* target, qint64& compressedSize) {
        return CompressFileToFile(source, target, compressedSize) && TellFile(source) == size;
    };
    return AppendEntry(name, size, compress, [&] { return CopyFileData(source, size); });
}

bool CVxCompressIniWriter::AppendEntry(const CVxString& name, qint64 size, const Compressor& compress,
                                       const std::function<bool()>& copy)
{
    if (size > kMaxEntrySize)
        return false;
    FILE* file = m_container->GetStream();
    WriteIniSection(file, "File");
    WriteIniString(file, "Name", name);

    const qint64 sizesOffset = TellFile(file);
    if (!IsWorthCompressing(name) || !WriteCompressedData(int(size), compress)) {
        if (!SeekFile(file, sizesOffset) || !m_container->Truncate())
            return false;
        WriteIniInt(file, "DataSize", int(size));
        if (!copy())
            return false;
    }
    return FilePutString(file, kIniLineEnd) && FilePutString(file, kIniLineEnd);
}

bool CVxCompressIniWriter::WriteCompressedData(int size, const Compressor& compress)
{
    FILE* file = m_container->GetStream();
    WriteIniInt(file, "UncpSize", size);
    const qint64 placeholderOffset = TellFile(file);
    WriteWideDataSize(file, 0);

    qint64 compressedSize = 0;
    if (!compress(file, compressedSize) || compressedSize > kMaxEntrySize)
        return false;
    // Open refuses an entry that inflates that far, as it would a bomb; stored as it is, the same data opens.
    if (const CVxUnpackLimits limits; size > limits.RatioGrace && size / limits.RatioCeiling > compressedSize)
        return false;
    const qint64 endOffset = TellFile(file);
    if (!SeekFile(file, placeholderOffset))
        return false;
    WriteWideDataSize(file, compressedSize);
    return SeekFile(file, endOffset);
}

bool CVxCompressIniWriter::CopyFileData(FILE* source, qint64 size)
{
    if (!SeekFile(source, 0))
        return false;
    char block[kCopyBlockSize];
    for (qint64 left = size; left > 0; left -= kCopyBlockSize) {
        const auto count = size_t(std::min<qint64>(left, kCopyBlockSize));
        if (std::fread(block, 1, count, source) != count || !FilePutBytes(m_container->GetStream(), block, count))
            return false;
    }
    return true;
}
