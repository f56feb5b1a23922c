#pragma once

#include <QtGlobal>

#include <cstdio>

// zlib streams between open files, each read or written from its current position. Speed counts for more than size.

[[nodiscard]] bool CompressFileToFile(FILE* source, FILE* target, qint64& compressedSize);
[[nodiscard]] bool CompressBufferToFile(const char* data, qint64 size, FILE* target, qint64& compressedSize);

/// Inflates a zlib or gzip stream of at most `count` bytes. Fails rather than write more than `maxSize` bytes, unless
/// that is negative.
[[nodiscard]] bool InflateFileToFile(FILE* source, qint64 count, FILE* target, qint64 maxSize = -1);
