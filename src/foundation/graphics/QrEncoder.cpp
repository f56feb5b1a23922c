#include "foundation/graphics/QrEncoder.h"

#include "foundation/graphics/QrSegments.h"

#include <algorithm>

namespace {

using Codewords = std::vector<uint8_t>;

constexpr int kMaxVersion = 40;
/// As many digits fit into the largest symbol.
constexpr size_t kMaxTextLength = 7089;

// The block structure of ISO/IEC 18004 Table 9, by level and version. The sizes of the blocks follow from it.
// clang-format off
constexpr uint8_t kEcCodewordsPerBlock[4][kMaxVersion] = {
    { 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
};
constexpr uint8_t kBlockCounts[4][kMaxVersion] = {
    { 1,  1,  1,  1,  1,  2,  2,  2,  2,  4,  4,  4,  4,  4,  6,  6,  6,  6,  7,  8,
      8,  9,  9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    { 1,  1,  1,  2,  2,  4,  4,  4,  5,  5,  5,  8,  9,  9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    { 1,  1,  2,  2,  4,  4,  6,  6,  8,  8,  8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    { 1,  1,  2,  4,  4,  4,  5,  6,  8,  8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
};
constexpr int kTotalCodewords[kMaxVersion] = {
      26,   44,   70,  100,  134,  172,  196,  242,  292,  346,  404,  466,  532,  581,  655,  733,  815,  901,
     991, 1085, 1156, 1258, 1364, 1474, 1588, 1706, 1828, 1921, 2051, 2185, 2323, 2465, 2611, 2761, 2876, 3034,
    3196, 3362, 3532, 3706,
};
// clang-format on

struct BlockLayout {
    int blockCount;
    int ecPerBlock;
    int dataCodewords;
};

[[nodiscard]] BlockLayout GetBlockLayout(EVxQrLevel level, int version)
{
    const int blockCount = kBlockCounts[int(level)][version - 1];
    const int ecPerBlock = kEcCodewordsPerBlock[int(level)][version - 1];
    return {blockCount, ecPerBlock, kTotalCodewords[version - 1] - blockCount * ecPerBlock};
}

/// The smallest version from the group of `requested` on that holds the text, or 0. `bits` receives its bit stream.
int FindVersion(EVxQrLevel level, int requested, std::string_view text, bool shiftJis, std::vector<bool>& bits)
{
    for (int version = 1; version <= kMaxVersion; ++version) {
        const int group = QrVersionGroup(version);
        if (group < QrVersionGroup(requested))
            continue;
        if (bits.empty() || group != QrVersionGroup(version - 1))
            bits = BuildSegments(text, group, shiftJis);
        if (int(bits.size()) <= 8 * GetBlockLayout(level, version).dataCodewords)
            return version;
    }
    return 0;
}

/// Ends the bit stream and pads it to the capacity.
[[nodiscard]] Codewords FillDataCodewords(const std::vector<bool>& bits, size_t capacity)
{
    constexpr size_t kTerminatorBits = 4;
    constexpr uint8_t kPadding[] = {0xEC, 0x11};

    Codewords data(std::min((bits.size() + kTerminatorBits + 7) / 8, capacity));
    for (size_t i = 0; i < bits.size(); ++i)
        data[i / 8] |= bits[i] << (7 - i % 8);
    for (size_t i = 0; data.size() < capacity; ++i)
        data.push_back(kPadding[i % 2]);
    return data;
}

[[nodiscard]] uint8_t GaloisProduct(int a, int b)
{
    constexpr int kFieldPolynomial = 0x11D;
    int product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a = a & 0x80 ? (a << 1) ^ kFieldPolynomial : a << 1;
    }
    return uint8_t(product);
}

/// The product of (x - 2^i) for i below `degree`, the highest power first.
[[nodiscard]] Codewords GeneratorPolynomial(int degree)
{
    Codewords generator{1};
    for (int i = 0, root = 1; i < degree; ++i, root = GaloisProduct(root, 2)) {
        generator.push_back(0);
        for (size_t k = generator.size() - 1; k > 0; --k)
            generator[k] ^= GaloisProduct(generator[k - 1], root);
    }
    return generator;
}

/// The Reed-Solomon remainder of one block.
[[nodiscard]] Codewords ComputeEcCodewords(Codewords block, const Codewords& generator)
{
    const size_t dataCount = block.size();
    block.resize(dataCount + generator.size() - 1);
    for (size_t i = 0; i < dataCount; ++i) {
        for (size_t k = 1; k < generator.size(); ++k)
            block[i + k] ^= GaloisProduct(generator[k], block[i]);
    }
    return {block.begin() + dataCount, block.end()};
}

/// For blocks of which the last is the longest.
void AppendInterleaved(Codewords& sequence, const std::vector<Codewords>& blocks)
{
    for (size_t k = 0; k < blocks.back().size(); ++k) {
        for (const Codewords& block : blocks) {
            if (k < block.size())
                sequence.push_back(block[k]);
        }
    }
}

[[nodiscard]] Codewords AddErrorCorrection(const Codewords& data, const BlockLayout& layout)
{
    const Codewords generator = GeneratorPolynomial(layout.ecPerBlock);
    std::vector<Codewords> dataBlocks;
    std::vector<Codewords> ecBlocks;
    auto next = data.begin();
    for (int blocksLeft = layout.blockCount; blocksLeft > 0; --blocksLeft) {
        const auto length = (data.end() - next) / blocksLeft; // Rounding down leaves the longer blocks for last.
        dataBlocks.emplace_back(next, next + length);
        ecBlocks.push_back(ComputeEcCodewords(dataBlocks.back(), generator));
        next += length;
    }

    Codewords sequence;
    AppendInterleaved(sequence, dataBlocks);
    AppendInterleaved(sequence, ecBlocks);
    return sequence;
}

} // namespace

bool CVxQrEncoder::Encode(EVxQrLevel level, int version, bool autoExtend, int mask, std::string_view text,
                          bool shiftJis)
{
    if (text.empty() || text.size() > kMaxTextLength || version > kMaxVersion || mask >= kMaskCount)
        return false;

    std::vector<bool> bits;
    const int smallest = FindVersion(level, version, text, shiftJis, bits);
    if (smallest == 0 || (version != kAutoVersion && version < smallest && !autoExtend))
        return false;

    m_level = level;
    m_version = std::max(version, smallest);
    const BlockLayout layout = GetBlockLayout(level, m_version);
    BuildMatrix(AddErrorCorrection(FillDataCodewords(bits, layout.dataCodewords), layout), mask);
    return true;
}
