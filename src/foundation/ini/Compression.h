#pragma once

#include <QByteArray>

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>

// zlib streams between open files, each read or written from its current position. Speed counts for more than size.

[[nodiscard]] bool CompressFileToFile(FILE* source, FILE* target, qint64& compressedSize);
[[nodiscard]] bool CompressBufferToFile(const char* data, qint64 size, FILE* target, qint64& compressedSize);

/// Is shown each block of bytes as it is written.
using CVxBytesWatcher = std::function<void(std::string_view bytes)>;

/// Fills the buffer with the next bytes of a stream, as many as it holds where there are so many, and answers how many.
using CVxBytesSource = std::function<size_t(char* buffer, size_t size)>;

/// Inflates a zlib or gzip stream of at most `count` bytes. Fails rather than write more than `maxSize` bytes, unless
/// that is negative, and then sets `tooLarge` when given. `crc`, when given, receives the CRC-32 of what it wrote.
[[nodiscard]] bool InflateFileToFile(FILE* source, qint64 count, FILE* target, qint64 maxSize = -1,
                                     bool* tooLarge = nullptr, uint32_t* crc = nullptr,
                                     const CVxBytesWatcher& watcher = {});
/// The same for a stream that `source` reads, which stops at the stream's end.
[[nodiscard]] bool InflateToFile(const CVxBytesSource& source, FILE* target, qint64 maxSize = -1,
                                 bool* tooLarge = nullptr, uint32_t* crc = nullptr,
                                 const CVxBytesWatcher& watcher = {});
/// The same in memory. A damaged stream gives the bytes before the damage; one of more than `maxSize` bytes nothing.
[[nodiscard]] std::optional<QByteArray> InflateBuffer(const QByteArray& stream, int maxSize);
