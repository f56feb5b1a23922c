#include "foundation/ini/Compression.h"

#include "foundation/system/FileStream.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace {

constexpr int kBlockSize = 16384;
constexpr int kZlibOrGzipWindowBits = MAX_WBITS + 32;

void SetInput(z_stream& stream, std::string_view block)
{
    stream.next_in = reinterpret_cast<const Bytef*>(block.data());
    stream.avail_in = uInt(block.size());
}

void SetOutput(z_stream& stream, char (&block)[kBlockSize])
{
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = kBlockSize;
}

/// `readBlock` answers an empty block at the end of the input.
bool Deflate(const std::function<std::string_view()>& readBlock, FILE* target, qint64& compressedSize)
{
    compressedSize = 0;
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return false;
    const auto cleanUp = qScopeGuard([&] { deflateEnd(&stream); });

    char output[kBlockSize];
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.avail_in == 0)
            SetInput(stream, readBlock());
        SetOutput(stream, output);
        status = deflate(&stream, stream.avail_in == 0 ? Z_FINISH : Z_NO_FLUSH);
        const qint64 produced = kBlockSize - stream.avail_out;
        if ((status != Z_OK && status != Z_STREAM_END) || !FilePutBytes(target, output, produced))
            return false;
        compressedSize += produced;
    }
    return true;
}

/// Stops when `writeBlock` answers false.
[[nodiscard]] bool Inflate(const std::function<std::string_view()>& readBlock,
                           const std::function<bool(const char*, int)>& writeBlock)
{
    z_stream stream{};
    if (inflateInit2(&stream, kZlibOrGzipWindowBits) != Z_OK)
        return false;
    const auto cleanUp = qScopeGuard([&] { inflateEnd(&stream); });

    char output[kBlockSize];
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0)
            SetInput(stream, readBlock());
        SetOutput(stream, output);
        status = inflate(&stream, Z_NO_FLUSH); // Z_BUF_ERROR once a stream that was cut short has nothing left.
        if (!writeBlock(output, kBlockSize - int(stream.avail_out)))
            return false;
    }
    return status == Z_STREAM_END;
}

} // namespace

bool CompressFileToFile(FILE* source, FILE* target, qint64& compressedSize)
{
    char input[kBlockSize];
    const auto readBlock = [&] { return std::string_view(input, std::fread(input, 1, kBlockSize, source)); };
    return Deflate(readBlock, target, compressedSize) && !std::ferror(source);
}

bool CompressBufferToFile(const char* data, qint64 size, FILE* target, qint64& compressedSize)
{
    std::string_view rest(data, size_t(size));
    const auto readBlock = [&] {
        const std::string_view block = rest.substr(0, kBlockSize);
        rest.remove_prefix(block.size());
        return block;
    };
    return Deflate(readBlock, target, compressedSize);
}

bool InflateFileToFile(FILE* source, qint64 count, FILE* target, qint64 maxSize, bool* tooLarge, uint32_t* crc,
                       const CVxBytesWatcher& watcher)
{
    const auto read = [&](char* buffer, size_t size) {
        const size_t taken = std::fread(buffer, 1, size_t(std::clamp<qint64>(count, 0, qint64(size))), source);
        count -= qint64(taken);
        return taken;
    };
    return InflateToFile(read, target, maxSize, tooLarge, crc, watcher);
}

bool InflateToFile(const CVxBytesSource& source, FILE* target, qint64 maxSize, bool* tooLarge, uint32_t* crc,
                   const CVxBytesWatcher& watcher)
{
    char input[kBlockSize];
    const auto readBlock = [&] { return std::string_view(input, source(input, kBlockSize)); };
    qint64 written = 0;
    uint32_t state = 0xFFFFFFFF;
    const bool inflated = Inflate(readBlock, [&](const char* data, int size) {
        written += size;
        if (maxSize >= 0 && written > maxSize) {
            if (tooLarge)
                *tooLarge = true;
            return false;
        }
        if (crc)
            state = Crc32Update(state, data, size_t(size));
        if (watcher)
            watcher(std::string_view(data, size_t(size)));
        return FilePutBytes(target, data, size);
    });
    if (crc)
        *crc = ~state;
    return inflated;
}

std::optional<QByteArray> InflateBuffer(const QByteArray& stream, int maxSize)
{
    std::string_view rest(stream.constData(), size_t(stream.size()));
    QByteArray bytes;
    // A damaged stream keeps the bytes before the damage, so only the size decides.
    std::ignore = Inflate([&] { return std::exchange(rest, {}); },
                          [&](const char* data, int size) { return bytes.append(data, size).size() <= maxSize; });
    return bytes.size() <= maxSize ? std::optional(bytes) : std::nullopt;
}
