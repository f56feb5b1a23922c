#include "foundation/graphics/QrEncoder.h"

#include "foundation/graphics/QrSegments.h"

#include <gtest/gtest.h>

namespace {

std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

std::string BitText(const std::vector<bool>& bits)
{
    std::string text;
    for (bool bit : bits)
        text += bit ? '1' : '0';
    return text;
}

} // namespace

TEST(QrEncoder, JoinsSegmentsWhereThatSavesBits)
{
    EXPECT_EQ(BitText(BuildSegments("01234567", 0, false)), "00010000001000000000110001010110011000011");
    EXPECT_EQ(BuildSegments("ABC123", 0, false).size(), 46u);
    EXPECT_EQ(BuildSegments("abc12", 0, false).size(), 52u);
    EXPECT_EQ(BuildSegments("abc1234", 0, false).size(), 36u + 28u);
    EXPECT_EQ(BitText(BuildSegments("\x93\x5F\xE4\xAA", 0, true)), "10000000001001101100111111101010101010");
    EXPECT_EQ(BuildSegments(Repeated("あい", 10), 0, false).size(), 12u + 60 * 8);
}

TEST(QrEncoder, ChoosesVersionAndMask)
{
    const struct {
        std::string text;
        EVxQrLevel level;
        int version;
        int mask;
    } cases[] = {
        {"01234567", EVxQrLevel::L, 1, 7},
        {"01234567", EVxQrLevel::M, 1, 2},
        {"ABC123", EVxQrLevel::L, 1, 0},
        {"HELLO WORLD", EVxQrLevel::H, 2, 5},
        {Repeated("0", 500), EVxQrLevel::L, 9, 0},
        {Repeated("abc123DEF456ghi789JKL012mno345PQR678stu901VWX234yz", 6), EVxQrLevel::M, 13, 2},
    };
    for (const auto& [text, level, version, mask] : cases) {
        CVxQrEncoder encoder;
        ASSERT_TRUE(encoder.Encode(level, CVxQrEncoder::kAutoVersion, false, CVxQrEncoder::kAutoMask, text));
        EXPECT_EQ(std::pair(encoder.GetVersion(), encoder.GetMask()), std::pair(version, mask)) << text;
    }
}

TEST(QrEncoder, RefusesWhatDoesNotFit)
{
    CVxQrEncoder encoder;
    const auto versionFor = [&](const std::string& text, int version = 0, bool autoExtend = false) {
        return encoder.Encode(EVxQrLevel::L, version, autoExtend, 0, text) ? encoder.GetVersion() : 0;
    };
    for (const auto& [character, most] : {std::pair("1", 7089), {"A", 4296}, {"a", 2953}}) {
        EXPECT_EQ(versionFor(Repeated(character, most)), 40);
        EXPECT_EQ(versionFor(Repeated(character, most + 1)), 0);
    }
    EXPECT_EQ(versionFor(""), 0);
    EXPECT_EQ(versionFor(Repeated("a1", 2000)), 0);
    EXPECT_EQ(versionFor(Repeated("a", 18), 1), 0);
    EXPECT_EQ(versionFor(Repeated("a", 18), 1, true), 2);
    EXPECT_EQ(versionFor("a", 12), 12);
}

// An independent reader decodes this symbol to its text.
TEST(QrEncoder, DrawsAKnownSymbol)
{
    // clang-format off
    const std::string expected =
        "#######..#.##.#######"
        "#.....#..####.#.....#"
        "#.###.#.#.....#.###.#"
        "#.###.#.##....#.###.#"
        "#.###.#.#.###.#.###.#"
        "#.....#.#...#.#.....#"
        "#######.#.#.#.#######"
        "........#..##........"
        "#.#####..#..#.#####.."
        "...#.#.##.#.#..#.##.."
        "..#...##.#.#.#..#####"
        "....#....#.....####.."
        "...######..#.#..#...."
        "........#.#####..##.."
        "#######..##.#.##....."
        "#.....#.#.#####...#.#"
        "#.###.#.#...#..#.##.."
        "#.###.#.##..#..#....."
        "#.###.#.#.##.#..#.#.."
        "#.....#........##.##."
        "#######.####.#..#.#..";
    // clang-format on
    CVxQrEncoder encoder;
    ASSERT_TRUE(encoder.Encode(EVxQrLevel::M, 1, false, 2, "01234567"));
    std::string symbol;
    for (int y = 0; y < encoder.GetSize(); ++y) {
        for (int x = 0; x < encoder.GetSize(); ++x)
            symbol += encoder.IsDark(x, y) ? '#' : '.';
    }
    EXPECT_EQ(symbol, expected);
}
