#include "foundation/system/FileStream.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

thread_local int tl_writeError = 0;

} // namespace

QString GetLastWriteError()
{
    return tl_writeError != 0 ? qt_error_string(tl_writeError) : QString();
}

void NoteWriteError()
{
    if (tl_writeError == 0)
        tl_writeError = errno;
}

void ClearWriteError()
{
    tl_writeError = 0;
}

CVxFileStream OpenFileForRead(const CVxString& path)
{
    // Paths come from files; a device or a pipe would never end.
    if (!QFileInfo(path.ToQString()).isFile())
        return nullptr;
    return CVxFileStream(GetAppHelper().OpenFile(path, false));
}

CVxFileStream OpenFileForWrite(const CVxString& path)
{
    return CVxFileStream(GetAppHelper().OpenFile(path, true));
}

bool CloseFile(CVxFileStream file)
{
    if (!file)
        return false;
    const bool hasFailed = std::ferror(file.get()) != 0;
    if (std::fclose(file.release()) != 0) {
        NoteWriteError();
        return false;
    }
    return !hasFailed;
}

qint64 GetStreamSize(FILE* file)
{
    const qint64 size = fseeko(file, 0, SEEK_END) == 0 ? TellFile(file) : 0;
    SeekFile(file, 0);
    return size;
}

qint64 TellFile(FILE* file)
{
    return ftello(file);
}

bool SeekFile(FILE* file, qint64 offset)
{
    return fseeko(file, offset, SEEK_SET) == 0;
}

bool FilePutBytes(FILE* file, const char* data, qint64 size)
{
    if (!file)
        return false;
    if (size == 0 || std::fwrite(data, 1, size_t(size), file) == size_t(size))
        return true;
    NoteWriteError();
    return false;
}

bool FilePutString(FILE* file, const CVxStringA& text)
{
    return FilePutBytes(file, text.c_str(), text.GetLength());
}

bool WriteBufferToFile(const char* data, qint64 size, const CVxString& path)
{
    CVxAtomicFile file(path);
    return FilePutBytes(file.GetStream(), data, size) && file.Commit();
}

uint32_t Crc32Update(uint32_t crc, const char* bytes, size_t count)
{
    // zlib inverts the state on the way in and out.
    return count == 0 ? crc : ~uint32_t(crc32_z(~crc, reinterpret_cast<const Bytef*>(bytes), count));
}

uint32_t Crc32Combine(uint32_t first, uint32_t second, qint64 secondLength)
{
    static_assert(sizeof(z_off_t) >= sizeof(qint64), "lengths of files beyond 2 GiB");
    return uint32_t(crc32_combine(first, second, z_off_t(secondLength)));
}

uint32_t Crc32OfFile(FILE* file)
{
    SeekFile(file, 0);
    uint32_t crc = 0xFFFFFFFF;
    char block[BUFSIZ];
    while (const size_t count = std::fread(block, 1, sizeof block, file))
        crc = Crc32Update(crc, block, count);
    return ~crc;
}

std::optional<uint32_t> Crc32OfPath(const CVxString& path)
{
    // Not through the app helper, which a thread may outlive.
    const CVxFileStream file(std::fopen(QFile::encodeName(path.ToQString()).constData(), "rb"));
    if (!file)
        return std::nullopt;
    return Crc32OfFile(file.get());
}

namespace {

[[nodiscard]] CVxFileStamp StampOfStatus(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return {};
    constexpr qint64 kNanosecondsPerSecond = 1000000000;
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

} // namespace

CVxFileStamp CVxFileStamp::Of(const CVxString& path)
{
    struct stat status = {};
    if (path.IsEmpty() || stat(QFile::encodeName(path.ToQString()).constData(), &status) != 0)
        return {};
    return StampOfStatus(status);
}

CVxFileStamp CVxFileStamp::OfOpenFile(int descriptor)
{
    struct stat status = {};
    return fstat(descriptor, &status) == 0 ? StampOfStatus(status) : CVxFileStamp();
}

CVxFileStamp CVxFileStamp::OfOpenFile(FILE* file)
{
    return OfOpenFile(fileno(file));
}

CVxFileSumLater MakeFileSumReady(const std::optional<CVxFileSum>& sum)
{
    std::promise<std::optional<CVxFileSum>> ready;
    ready.set_value(sum);
    return ready.get_future().share();
}

bool LinkRegularFile(const CVxString& existing, const CVxString& path)
{
    const QByteArray source = QFile::encodeName(existing.ToQString());
    struct stat status = {};
    // A link would be given the name, not the file it leads to.
    return lstat(source.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
           link(source.constData(), QFile::encodeName(path.ToQString()).constData()) == 0;
}

bool AreFilesIdentical(const CVxString& path1, const CVxString& path2)
{
    const CVxFileStream file1 = OpenFileForRead(path1);
    const CVxFileStream file2 = OpenFileForRead(path2);
    return file1 && file2 && GetStreamSize(file1.get()) == GetStreamSize(file2.get()) &&
           Crc32OfFile(file1.get()) == Crc32OfFile(file2.get());
}
