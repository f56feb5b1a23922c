#pragma once

#include <QtGlobal>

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
    /// The sum of the file's first `size` bytes, reading those never taken through `file`, whose position stays. None
    /// when they cannot all be read, or when a piece was taken beyond them.
    [[nodiscard]] std::optional<uint32_t> Finish(FILE* file, qint64 size) const;
    /// The same through the file's descriptor.
    [[nodiscard]] std::optional<uint32_t> Finish(int descriptor, qint64 size) const;

private:
    /// Bytes read one after another from `Start` on.
    struct Piece {
        qint64 End;
        uint32_t State; ///< Of the CRC: preset, and not yet inverted.
    };
    void Add(qint64 start, const char* bytes, qint64 count);

    std::map<qint64, Piece> m_pieces; ///< By their start; none touches or overlaps another.
};
