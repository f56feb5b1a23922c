#include "foundation/system/PieceCrc.h"

#include "foundation/system/FileStream.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr uint32_t kCrcPreset = 0xFFFFFFFF;
constexpr size_t kBlockSize = 1 << 16;

/// Goes on with the CRC state over the bytes of the file from `offset` to `end`; false when they are not all there.
[[nodiscard]] bool SumFileBytes(int descriptor, qint64 offset, qint64 end, uint32_t& state,
                                std::unique_ptr<char[]>& block)
{
    if (offset < end && !block)
        block = std::make_unique<char[]>(kBlockSize);
    while (offset < end) {
        const ssize_t count =
            pread(descriptor, block.get(), size_t(std::min<qint64>(end - offset, kBlockSize)), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        state = Crc32Update(state, block.get(), size_t(count));
        offset += count;
    }
    return true;
}

} // namespace

template <typename OnGap>
void CVxPieceCrc::ForEachUntaken(qint64 offset, qint64 count, const OnGap& onGap)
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
        onGap(at, gapEnd);
        at = gapEnd;
    }
}

void CVxPieceCrc::Take(qint64 offset, const char* bytes, qint64 count)
{
    ForEachUntaken(offset, count, [&](qint64 start, qint64 end) { Add(start, bytes + (start - offset), end - start); });
}

void CVxPieceCrc::TakeFromFile(qint64 offset, qint64 count, const CVxString& path)
{
    ForEachUntaken(offset, count, [&](qint64 start, qint64 end) {
        m_pieces.emplace(start, Piece{end, kCrcPreset, path, start - offset});
        m_takesFromFiles = true;
    });
}

void CVxPieceCrc::Add(qint64 start, const char* bytes, qint64 count)
{
    auto next = m_pieces.lower_bound(start);
    auto piece = next;
    if (next != m_pieces.begin() && std::prev(next)->second.End == start && std::prev(next)->second.File.IsEmpty()) {
        piece = std::prev(next);
        piece->second.State = Crc32Update(piece->second.State, bytes, size_t(count));
        piece->second.End += count;
    } else {
        piece =
            m_pieces.emplace_hint(next, start, Piece{start + count, Crc32Update(kCrcPreset, bytes, size_t(count)), {}});
    }
    if (next != m_pieces.end() && next->first == piece->second.End && next->second.File.IsEmpty()) {
        const qint64 length = next->second.End - next->first;
        piece->second.State = ~Crc32Combine(~piece->second.State, ~next->second.State, length);
        piece->second.End = next->second.End;
        m_pieces.erase(next);
    }
}

bool CVxPieceCrc::ReadRest(int descriptor, qint64 size)
{
    if (size < 0 || (!m_pieces.empty() && std::prev(m_pieces.end())->second.End > size))
        return false;
    std::unique_ptr<char[]> block;
    bool complete = true;
    ForEachUntaken(0, size, [&](qint64 start, qint64 end) {
        uint32_t state = kCrcPreset;
        if (!complete || !SumFileBytes(descriptor, start, end, state, block)) {
            complete = false;
            return;
        }
        m_pieces.emplace(start, Piece{end, state, {}});
    });
    return complete;
}

bool CVxPieceCrc::ReadRest(FILE* file, qint64 size)
{
    return ReadRest(fileno(file), size);
}

std::optional<uint32_t> CVxPieceCrc::Finish() const
{
    uint32_t state = kCrcPreset;
    std::unique_ptr<char[]> block;
    qint64 at = 0;
    for (const auto& [start, piece] : m_pieces) {
        if (start != at)
            return std::nullopt;
        uint32_t pieceState = piece.State;
        if (!piece.File.IsEmpty()) {
            // Not through the app helper, which a thread may outlive.
            const int descriptor = open(QFile::encodeName(piece.File.ToQString()).constData(), O_RDONLY | O_CLOEXEC);
            const bool summed =
                descriptor >= 0 &&
                SumFileBytes(descriptor, piece.FileOffset, piece.FileOffset + piece.End - start, pieceState, block);
            if (descriptor >= 0)
                close(descriptor);
            if (!summed)
                return std::nullopt;
        }
        state = ~Crc32Combine(~state, ~pieceState, piece.End - start);
        at = piece.End;
    }
    return ~state;
}

std::optional<uint32_t> CVxPieceCrc::Finish(int descriptor, qint64 size)
{
    return ReadRest(descriptor, size) ? Finish() : std::nullopt;
}

std::optional<uint32_t> CVxPieceCrc::Finish(FILE* file, qint64 size)
{
    return Finish(fileno(file), size);
}
