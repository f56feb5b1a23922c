#include "foundation/graphics/QrEncoder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

/// The row and the column of the timing patterns.
constexpr int kTimingLine = 6;
/// The row and the column of the format information.
constexpr int kFormatLine = 8;

using MaskPattern = bool (*)(int x, int y);
constexpr MaskPattern kMaskPatterns[CVxQrEncoder::kMaskCount] = {
    [](int x, int y) { return (x + y) % 2 == 0; },
    [](int, int y) { return y % 2 == 0; },
    [](int x, int) { return x % 3 == 0; },
    [](int x, int y) { return (x + y) % 3 == 0; },
    [](int x, int y) { return (y / 2 + x / 3) % 2 == 0; },
    [](int x, int y) { return (x * y) % 2 + (x * y) % 3 == 0; },
    [](int x, int y) { return ((x * y) % 2 + (x * y) % 3) % 2 == 0; },
    [](int x, int y) { return ((x * y) % 3 + (x + y) % 2) % 2 == 0; },
};

/// `data` followed by its BCH check bits.
[[nodiscard]] int WithCheckBits(int data, int generator, int checkBits)
{
    int remainder = data;
    for (int i = 0; i < checkBits; ++i) {
        remainder <<= 1;
        if (remainder >> checkBits)
            remainder ^= generator;
    }
    return data << checkBits | remainder;
}

/// The coordinates of ISO/IEC 18004 Annex E: an even step apart, counted from the far side.
[[nodiscard]] std::vector<int> AlignmentCentres(int version, int size)
{
    if (version == 1)
        return {};
    const int gaps = version / 7 + 1;
    const int last = size - 1 - kTimingLine;
    const int step = version == 32 ? 26 : (last - kTimingLine + 2 * gaps - 1) / (2 * gaps) * 2;
    std::vector<int> centres{kTimingLine};
    for (int i = 0; i < gaps; ++i)
        centres.push_back(last - i * step);
    return centres;
}

/// Which of the concentric squares of a pattern a module belongs to.
[[nodiscard]] int Ring(int dx, int dy)
{
    return std::max(std::abs(dx), std::abs(dy));
}

// For the penalties a row or column is a text of '#' for dark and '.' for light.

[[nodiscard]] int RunPenalty(const std::string& line)
{
    int penalty = 0;
    for (size_t start = 0; start < line.size();) {
        const size_t end = std::min(line.find_first_not_of(line[start], start), line.size());
        if (end - start >= 5)
            penalty += int(end - start) - 2;
        start = end;
    }
    return penalty;
}

[[nodiscard]] int FinderLookalikePenalty(const std::string& line)
{
    const std::string quiet = "....";
    const std::string finder = ".#.###.#.";
    const std::string padded = quiet + line + quiet;
    int penalty = 0;
    for (size_t at = padded.find(finder); at != std::string::npos; at = padded.find(finder, at + 1)) {
        if (padded.compare(at + 1 - quiet.size(), quiet.size(), quiet) == 0 ||
            padded.compare(at + finder.size() - 1, quiet.size(), quiet) == 0)
            penalty += 40;
    }
    return penalty;
}

} // namespace

void CVxQrEncoder::BuildMatrix(const std::vector<uint8_t>& codewords, int mask)
{
    m_modules.assign(GetSize() * GetSize(), {});
    PlaceFunctionPatterns();
    PlaceCodewords(codewords);
    m_mask = mask < 0 ? ChooseMask() : mask;
    ApplyMask(m_mask);
    PlaceFormatInfo(m_mask);
}

void CVxQrEncoder::PlaceFunctionPatterns()
{
    const int size = GetSize();
    PlaceFinderPattern(3, 3);
    PlaceFinderPattern(size - 4, 3);
    PlaceFinderPattern(3, size - 4);
    PlaceFormatInfo(0); // Reserves its place until the mask is known.
    PlaceVersionInfo();

    const std::vector<int> centres = AlignmentCentres(m_version, size);
    for (int x : centres) {
        for (int y : centres)
            PlaceAlignmentPatternIfFree(x, y);
    }
    for (int i = kFormatLine; i < size - kFormatLine; ++i) {
        SetFunction(i, kTimingLine, i % 2 == 0);
        SetFunction(kTimingLine, i, i % 2 == 0);
    }
}

/// Includes the light separator round it.
void CVxQrEncoder::PlaceFinderPattern(int centreX, int centreY)
{
    for (int y = std::max(centreY - 4, 0); y <= std::min(centreY + 4, GetSize() - 1); ++y) {
        for (int x = std::max(centreX - 4, 0); x <= std::min(centreX + 4, GetSize() - 1); ++x) {
            const int ring = Ring(x - centreX, y - centreY);
            SetFunction(x, y, ring != 2 && ring != 4);
        }
    }
}

void CVxQrEncoder::PlaceAlignmentPatternIfFree(int centreX, int centreY)
{
    if (At(centreX, centreY).isFunction)
        return;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            SetFunction(centreX + dx, centreY + dy, Ring(dx, dy) != 1);
    }
}

void CVxQrEncoder::PlaceVersionInfo()
{
    constexpr int kFirstVersionWithInfo = 7;
    constexpr int kGenerator = 0x1F25;
    if (m_version < kFirstVersionWithInfo)
        return;

    const int bits = WithCheckBits(m_version, kGenerator, 12);
    for (int i = 0; i < 18; ++i) {
        const int across = GetSize() - 11 + i % 3;
        SetFunction(across, i / 3, bits >> i & 1);
        SetFunction(i / 3, across, bits >> i & 1);
    }
}

void CVxQrEncoder::PlaceFormatInfo(int mask)
{
    constexpr int kLevelBits[] = {0b01, 0b00, 0b11, 0b10};
    constexpr int kGenerator = 0x537;
    constexpr int kFormatMask = 0x5412;
    const auto skippingTiming = [](int i) { return i < kTimingLine ? i : i + 1; };

    const int size = GetSize();
    const int bits = WithCheckBits(kLevelBits[int(m_level)] << 3 | mask, kGenerator, 10) ^ kFormatMask;
    for (int i = 0; i < 8; ++i) {
        SetFunction(kFormatLine, skippingTiming(i), bits >> i & 1);
        SetFunction(size - 1 - i, kFormatLine, bits >> i & 1);
    }
    for (int i = 8; i < 15; ++i) {
        SetFunction(skippingTiming(14 - i), kFormatLine, bits >> i & 1);
        SetFunction(kFormatLine, size - 15 + i, bits >> i & 1);
    }
    SetFunction(kFormatLine, size - 8, true);
}

/// In columns two modules wide, from the bottom right, up and down in turn.
void CVxQrEncoder::PlaceCodewords(const std::vector<uint8_t>& codewords)
{
    const int size = GetSize();
    size_t bit = 0;
    bool upwards = true;
    for (int right = size - 1; right > 0; right -= 2, upwards = !upwards) {
        if (right == kTimingLine)
            --right;
        for (int step = 0; step < 2 * size && bit < 8 * codewords.size(); ++step) {
            Module& cell = At(right - step % 2, upwards ? size - 1 - step / 2 : step / 2);
            if (cell.isFunction)
                continue;
            cell.dark = codewords[bit / 8] >> (7 - bit % 8) & 1;
            ++bit;
        }
    }
}

void CVxQrEncoder::ApplyMask(int mask)
{
    for (int y = 0; y < GetSize(); ++y) {
        for (int x = 0; x < GetSize(); ++x) {
            if (Module& cell = At(x, y); !cell.isFunction && kMaskPatterns[mask](x, y))
                cell.dark = !cell.dark;
        }
    }
}

int CVxQrEncoder::ChooseMask()
{
    int penalties[kMaskCount];
    for (int mask = 0; mask < kMaskCount; ++mask) {
        ApplyMask(mask);
        PlaceFormatInfo(mask);
        penalties[mask] = ComputePenalty();
        ApplyMask(mask);
    }
    return int(std::min_element(penalties, penalties + kMaskCount) - penalties);
}

int CVxQrEncoder::ComputePenalty() const
{
    const int size = GetSize();
    int penalty = 0;
    int lightCount = 0;
    std::string previousRow;
    for (int i = 0; i < size; ++i) {
        std::string row;
        std::string column;
        for (int k = 0; k < size; ++k) {
            row += IsDark(k, i) ? '#' : '.';
            column += IsDark(i, k) ? '#' : '.';
        }
        penalty += RunPenalty(row) + RunPenalty(column) + FinderLookalikePenalty(row) + FinderLookalikePenalty(column);
        for (size_t k = 1; k < previousRow.size(); ++k) {
            if (row[k] == row[k - 1] && row[k] == previousRow[k] && row[k] == previousRow[k - 1])
                penalty += 3;
        }
        lightCount += int(std::count(row.begin(), row.end(), '.'));
        previousRow = std::move(row);
    }
    return penalty + 10 * (std::abs(50 - 100 * lightCount / (size * size)) / 5);
}
