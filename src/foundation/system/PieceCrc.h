#pragma once

#include "foundation/text/String.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>

/// The CRC-32 of a whole file as a reader took it in: in pieces, in any order, some of them more than once and some
/// never. Each byte counts as it was first read, since that is what the reader went by; the bytes never read are read
/// once at the end. So the sum is that of the bytes that were read, not of what the file holds by then.
class CVxPieceCrc {
public:
    /// The bytes that were read at `offset`. Those taken before are passed over.
    void Take(qint64 offset, const char* bytes, qint64 count);
    /// The bytes at `offset` are those of the file at `path`, which the reader wrote or compared them with and which
    /// no other program writes: they are summed from there by Finish, which may run on another thread.
    void TakeFromFile(qint64 offset, qint64 count, const CVxString& path);
    /// Takes the bytes of the file's first `size` that were never taken, through `descriptor`, whose position stays.
    /// False when they cannot all be read, or when a piece was taken beyond them.
    [[nodiscard]] bool ReadRest(int descriptor, qint64 size);
    [[nodiscard]] bool ReadRest(FILE* file, qint64 size);
    /// The sum of all that was taken, from its start on; none when a file that pieces were taken from no longer holds
    /// them. On any thread.
    [[nodiscard]] std::optional<uint32_t> Finish() const;
    /// ReadRest and Finish.
    [[nodiscard]] std::optional<uint32_t> Finish(int descriptor, qint64 size);
    [[nodiscard]] std::optional<uint32_t> Finish(FILE* file, qint64 size);
    /// Whether Finish reads files.
    [[nodiscard]] bool TakesFromFiles() const { return m_takesFromFiles; }

private:
    /// Bytes read one after another from its start on, or bytes of a file from `FileOffset` on.
    struct Piece {
        qint64 End;
        uint32_t State; ///< Of the CRC: preset, and not yet inverted.
        CVxString File;
        qint64 FileOffset = 0;
    };
    /// Calls `onGap` with each part of the bytes from `offset` on that no piece holds yet.
    template <typename OnGap>
    void ForEachUntaken(qint64 offset, qint64 count, const OnGap& onGap);
    void Add(qint64 start, const char* bytes, qint64 count);

    std::map<qint64, Piece> m_pieces; ///< By their start; none overlaps another.
    bool m_takesFromFiles = false;
};
