#include "foundation/graphics/QrSegments.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

enum class Mode { Numeric, Alphanumeric, Byte, Kanji };

/// A mode packs each few bytes of the text into one number.
struct ModeFormat {
    int indicator;
    int countBits[3]; ///< By version group.
    int bytesPerNumber;
    int numberBits[4]; ///< By the bytes in the number; the last of a segment may have fewer.
};

constexpr int kIndicatorBits = 4;
constexpr ModeFormat kModeFormats[] = {
    {0b0001, {10, 12, 14}, 3, {0, 4, 7, 10}},
    {0b0010, {9, 11, 13}, 2, {0, 6, 11}},
    {0b0100, {8, 16, 16}, 1, {0, 8}},
    {0b1000, {8, 10, 12}, 2, {0, 0, 13}},
};

/// A character's place is its value.
constexpr std::string_view kAlphanumericChars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

struct Segment {
    Mode mode;
    int length; ///< In bytes.
};

[[nodiscard]] bool IsNumericChar(char c)
{
    return c >= '0' && c <= '9';
}

[[nodiscard]] int AlphanumericValue(char c)
{
    return static_cast<int>(kAlphanumericChars.find(c));
}

[[nodiscard]] bool IsAlphanumericChar(char c)
{
    return kAlphanumericChars.find(c) != std::string_view::npos;
}

[[nodiscard]] bool IsKanjiPair(uint8_t lead, uint8_t trail)
{
    const int code = lead << 8 | trail;
    return trail >= 0x40 && ((code >= 0x8140 && code <= 0x9FFC) || (code >= 0xE040 && code <= 0xEBBF));
}

[[nodiscard]] int KanjiValue(int code)
{
    const int offset = code - (code <= 0x9FFC ? 0x8140 : 0xC140);
    return (offset >> 8) * 0xC0 + (offset & 0xFF);
}

[[nodiscard]] int PackNumber(Mode mode, std::string_view bytes)
{
    int number = 0;
    for (char c : bytes) {
        if (mode == Mode::Numeric)
            number = number * 10 + AlphanumericValue(c);
        else if (mode == Mode::Alphanumeric)
            number = number * int(kAlphanumericChars.size()) + AlphanumericValue(c);
        else
            number = number << 8 | uint8_t(c);
    }
    return mode == Mode::Kanji ? KanjiValue(number) : number;
}

[[nodiscard]] std::vector<Segment> SplitIntoRuns(std::string_view text, bool shiftJis)
{
    std::vector<Segment> runs;
    for (size_t i = 0; i < text.size();) {
        const bool kanji = shiftJis && i + 1 < text.size() && IsKanjiPair(text[i], text[i + 1]);
        const Mode mode = kanji                         ? Mode::Kanji
                          : IsNumericChar(text[i])      ? Mode::Numeric
                          : IsAlphanumericChar(text[i]) ? Mode::Alphanumeric
                                                        : Mode::Byte;
        if (runs.empty() || runs.back().mode != mode)
            runs.push_back({mode, 0});
        const int length = kanji ? 2 : 1;
        runs.back().length += length;
        i += length;
    }
    return runs;
}

/// Joins neighbouring runs wherever the header of a segment costs more than its tighter mode saves.
class SegmentJoiner {
public:
    SegmentJoiner(std::vector<Segment> runs, int versionGroup) : m_segments(std::move(runs)), m_group(versionGroup) {}

    std::vector<Segment> Run()
    {
        for (int i = 0; i + 1 < Count();) {
            if (!JoinDigitsAndLetters(i))
                ++i;
        }
        for (int i = 0; i + 1 < Count();)
            i = PaysAsBytes(i) ? std::max(JoinWithNeighbours(i, Mode::Byte) - 1, 0) : i + 1;
        return m_segments;
    }

private:
    [[nodiscard]] int Count() const { return static_cast<int>(m_segments.size()); }
    [[nodiscard]] bool HasMode(int i, Mode mode) const { return i >= 0 && i < Count() && m_segments[i].mode == mode; }
    [[nodiscard]] int Bits(int i) const { return GetSegmentBits(m_segments[i].mode, m_segments[i].length); }
    /// Of the segments i and i + 1 as one.
    [[nodiscard]] int JoinedBits(int i, Mode mode) const
    {
        return GetSegmentBits(mode, m_segments[i].length + m_segments[i + 1].length);
    }

    [[nodiscard]] int GetSegmentBits(Mode mode, int length) const
    {
        const ModeFormat& format = kModeFormats[int(mode)];
        return kIndicatorBits + format.countBits[m_group] +
               length / format.bytesPerNumber * format.numberBits[format.bytesPerNumber] +
               format.numberBits[length % format.bytesPerNumber];
    }

    void Join(int i, Mode mode)
    {
        m_segments[i] = {mode, m_segments[i].length + m_segments[i + 1].length};
        m_segments.erase(m_segments.begin() + i + 1);
    }

    /// Also takes in the neighbours that are of that mode already, and answers where the joined segment is.
    int JoinWithNeighbours(int i, Mode mode)
    {
        Join(i, mode);
        if (HasMode(i + 1, mode))
            Join(i, mode);
        if (HasMode(i - 1, mode))
            Join(--i, mode);
        return i;
    }

    bool JoinDigitsAndLetters(int i)
    {
        const bool mixed = (HasMode(i, Mode::Numeric) && HasMode(i + 1, Mode::Alphanumeric)) ||
                           (HasMode(i, Mode::Alphanumeric) && HasMode(i + 1, Mode::Numeric));
        const int joined = JoinedBits(i, Mode::Alphanumeric);
        if (!mixed || Bits(i) + Bits(i + 1) <= joined)
            return false;

        // Handing one of the two to a byte segment beside it may be cheaper still.
        constexpr int kNoGain = std::numeric_limits<int>::max();
        const auto costWithBytes = [&](int bytes, int pair, int remaining) {
            if (!HasMode(bytes, Mode::Byte))
                return kNoGain;
            const int cost = JoinedBits(pair, Mode::Byte) + Bits(remaining);
            return cost > joined + Bits(bytes) ? kNoGain : cost;
        };
        const int front = costWithBytes(i - 1, i - 1, i + 1);
        const int behind = costWithBytes(i + 2, i + 1, i);
        if (front < behind)
            Join(i - 1, Mode::Byte);
        else if (behind != kNoGain)
            Join(i + 1, Mode::Byte);
        else
            JoinWithNeighbours(i, Mode::Alphanumeric);
        return true;
    }

    [[nodiscard]] bool PaysAsBytes(int i) const
    {
        const int headersSaved = HasMode(i - 1, Mode::Byte) + HasMode(i + 2, Mode::Byte);
        return Bits(i) + Bits(i + 1) > JoinedBits(i, Mode::Byte) - headersSaved * GetSegmentBits(Mode::Byte, 0);
    }

    std::vector<Segment> m_segments;
    int m_group;
};

void AppendSegment(std::vector<bool>& bits, Mode mode, std::string_view text, int versionGroup)
{
    const ModeFormat& format = kModeFormats[int(mode)];
    AppendBits(bits, format.indicator, kIndicatorBits);
    AppendBits(bits, int(text.size()) / (mode == Mode::Kanji ? 2 : 1), format.countBits[versionGroup]);
    for (size_t i = 0; i < text.size(); i += format.bytesPerNumber) {
        const std::string_view bytes = text.substr(i, format.bytesPerNumber);
        AppendBits(bits, PackNumber(mode, bytes), format.numberBits[bytes.size()]);
    }
}

} // namespace

void AppendBits(std::vector<bool>& bits, int value, int count)
{
    while (count-- > 0)
        bits.push_back(value >> count & 1);
}

std::vector<bool> BuildSegments(std::string_view text, int versionGroup, bool shiftJis)
{
    std::vector<bool> bits;
    for (const Segment& segment : SegmentJoiner(SplitIntoRuns(text, shiftJis), versionGroup).Run()) {
        AppendSegment(bits, segment.mode, text.substr(0, segment.length), versionGroup);
        text.remove_prefix(segment.length);
    }
    return bits;
}
