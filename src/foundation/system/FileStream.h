#pragma once

#include "foundation/text/String.h"

#include <cstdio>
#include <future>
#include <memory>
#include <optional>

struct CVxFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

/// An open file that closes itself.
using CVxFileStream = std::unique_ptr<FILE, CVxFileCloser>;

/// Null when the file cannot be opened or is a folder.
[[nodiscard]] CVxFileStream OpenFileForRead(const CVxString& path);
/// Truncates at once, so it is for files that can be made again. The user's work goes through CVxAtomicFile.
[[nodiscard]] CVxFileStream OpenFileForWrite(const CVxString& path);
/// False when the file was not open, or when closing or any earlier write failed.
[[nodiscard]] bool CloseFile(CVxFileStream file);

/// Leaves the file at its start.
qint64 GetStreamSize(FILE* file);
qint64 TellFile(FILE* file);
bool SeekFile(FILE* file, qint64 offset);

// These do nothing to a null file. The stream remembers a failure, so it is enough to ask when closing.
bool FilePutBytes(FILE* file, const char* data, qint64 size);
bool FilePutString(FILE* file, const CVxStringA& text);

/// Why a write of this thread failed, in the system's words ("No space left on device"): the first failure since the
/// last CVxAtomicFile was made, or empty when none was seen. A writer that has failed asks at once, before anything
/// else is written.
[[nodiscard]] QString GetLastWriteError();
/// For the writers: remembers the reason that errno gives, unless a failure is remembered already.
void NoteWriteError();
void ClearWriteError();

/// Atomically replaces the file by the bytes.
[[nodiscard]] bool WriteBufferToFile(const char* data, qint64 size, const CVxString& path);

/// The bare CRC-32 step: it neither presets nor inverts the state.
[[nodiscard]] uint32_t Crc32Update(uint32_t crc, const char* bytes, size_t count);
/// The standard CRC-32 of two blocks one after the other, from the CRC-32 of each and the second one's length.
[[nodiscard]] uint32_t Crc32Combine(uint32_t first, uint32_t second, qint64 secondLength);
/// The standard CRC-32 of the whole file.
uint32_t Crc32OfFile(FILE* file);
/// The same for the file of that path, on any thread; none when it cannot be read.
[[nodiscard]] std::optional<uint32_t> Crc32OfPath(const CVxString& path);
/// Tells cheaply that a file was not changed or replaced: its size and the time of its last change. The time is the
/// system's own, never converted to a local time, which would ask the time zone again at every call.
struct CVxFileStamp {
    qint64 Size = -1;
    qint64 Modified = 0; ///< In nanoseconds.

    /// Folders, devices and pipes have no stamp.
    [[nodiscard]] static CVxFileStamp Of(const CVxString& path);
    /// The same for a file that this process holds open.
    [[nodiscard]] static CVxFileStamp OfOpenFile(int descriptor);
    [[nodiscard]] static CVxFileStamp OfOpenFile(FILE* file);
    [[nodiscard]] bool IsOfFile() const { return Size >= 0; }
    [[nodiscard]] bool operator==(const CVxFileStamp& other) const
    {
        return Size == other.Size && Modified == other.Modified;
    }
    [[nodiscard]] bool operator!=(const CVxFileStamp& other) const { return !(*this == other); }
};

/// A file's bytes as the program wrote or read them, with the file's stamp as it stood then.
struct CVxFileSum {
    CVxFileStamp Stamp;
    uint32_t Crc = 0; ///< The standard CRC-32 of the whole file.
};

/// A sum that may still be in the making on a thread of its own.
using CVxFileSumLater = std::shared_future<std::optional<CVxFileSum>>;
/// One that is ready.
[[nodiscard]] CVxFileSumLater MakeFileSumReady(const std::optional<CVxFileSum>& sum);

/// Gives a regular file a second name, which shares its bytes; false for anything else, or when the name is taken.
[[nodiscard]] bool LinkRegularFile(const CVxString& existing, const CVxString& path);

/// By size and CRC-32; false when either cannot be opened.
[[nodiscard]] bool AreFilesIdentical(const CVxString& path1, const CVxString& path2);
