#include "foundation/system/PieceCrc.h"

#include "foundation/system/FileStream.h"

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {

constexpr uint32_t kCrcPreset = 0xFFFFFFFF;

} // namespace

void CVxPieceCrc::Take(qint64 offset, const char* bytes, qint64 count)
{
    const qint64 end = offset + count;
    for (qint64 at = offset; at < end;) {
        const auto next = m_pieces.upper_bound(at);
        if (next != m_pieces.begin()) {
            if (const qint64 taken = std::prev(next)->second.End; taken > at) {
                at = taken;
                continue;
            }
        }
        const qint64 gapEnd = next == m_pieces.end() ? end : std::min(end, next->first);
        Add(at, bytes + (at - offset), gapEnd - at);
        at = gapEnd;
    }
}

void CVxPieceCrc::Add(qint64 start, const char* bytes, qint64 count)
{
    auto next = m_pieces.lower_bound(start);
    auto piece = next;
    if (next != m_pieces.begin() && std::prev(next)->second.End == start) {
        piece = std::prev(next);
        piece->second.State = Crc32Update(piece->second.State, bytes, size_t(count));
        piece->second.End += count;
    } else {
        piece = m_pieces.emplace_hint(next, start, Piece{start + count, Crc32Update(kCrcPreset, bytes, size_t(count))});
    }
    if (next != m_pieces.end() && next->first == piece->second.End) {
        const qint64 length = next->second.End - next->first;
        piece->second.State = ~Crc32Combine(~piece->second.State, ~next->second.State, length);
        piece->second.End = next->second.End;
        m_pieces.erase(next);
    }
}

std::optional<uint32_t> CVxPieceCrc::Finish(FILE* file, qint64 size) const
{
    return Finish(fileno(file), size);
}

std::optional<uint32_t> CVxPieceCrc::Finish(int descriptor, qint64 size) const
{
    if (size < 0 || (!m_pieces.empty() && std::prev(m_pieces.end())->second.End > size))
        return std::nullopt;
    constexpr size_t kBlockSize = 1 << 16;
    std::unique_ptr<char[]> block;
    uint32_t state = kCrcPreset;
    const auto readUntil = [&](qint64 at, qint64 end) {
        if (at < end && !block)
            block = std::make_unique<char[]>(kBlockSize);
        while (at < end) {
            const ssize_t count = pread(descriptor, block.get(), size_t(std::min<qint64>(end - at, kBlockSize)), at);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                return false;
            state = Crc32Update(state, block.get(), size_t(count));
            at += count;
        }
        return true;
    };
    qint64 at = 0;
    for (const auto& [start, piece] : m_pieces) {
        if (!readUntil(at, start))
            return std::nullopt;
        state = ~Crc32Combine(~state, ~piece.State, piece.End - start);
        at = piece.End;
    }
    if (!readUntil(at, size))
        return std::nullopt;
    return ~state;
}
