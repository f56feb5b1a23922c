#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// How much of a symbol may be lost: about 7, 15, 25 and 30 percent.
enum class EVxQrLevel { L, M, Q, H };

/// Turns bytes into a QR Code symbol (Model 2, ISO/IEC 18004).
class CVxQrEncoder {
public:
    static constexpr int kAutoVersion = 0;
    static constexpr int kAutoMask = -1;
    static constexpr int kMaskCount = 8;

    /// `version` is 1 to 40 and `mask` 0 to 7. With `autoExtend`, a version that is too small gives way to the smallest
    /// that fits. `shiftJis` packs Kanji, and would garble UTF-8. False for a text that is empty or does not fit.
    [[nodiscard]] bool Encode(EVxQrLevel level, int version, bool autoExtend, int mask, std::string_view text,
                              bool shiftJis = false);

    // The symbol of the last successful Encode().

    [[nodiscard]] int GetVersion() const { return m_version; }
    [[nodiscard]] int GetMask() const { return m_mask; }
    /// Modules per side.
    [[nodiscard]] int GetSize() const { return 4 * m_version + 17; }
    [[nodiscard]] bool IsDark(int x, int y) const { return At(x, y).dark; }

private:
    struct Module {
        bool dark = false;
        bool isFunction = false; ///< Part of a fixed pattern, which carries no data and is not masked.
    };

    Module& At(int x, int y) { return m_modules[y * GetSize() + x]; }
    [[nodiscard]] const Module& At(int x, int y) const { return m_modules[y * GetSize() + x]; }
    void SetFunction(int x, int y, bool dark) { At(x, y) = {dark, true}; }

    void BuildMatrix(const std::vector<uint8_t>& codewords, int mask);
    void PlaceFunctionPatterns();
    void PlaceFinderPattern(int centreX, int centreY);
    void PlaceAlignmentPatternIfFree(int centreX, int centreY);
    void PlaceVersionInfo();
    void PlaceFormatInfo(int mask);
    void PlaceCodewords(const std::vector<uint8_t>& codewords);
    /// Applying a mask a second time takes it off.
    void ApplyMask(int mask);
    int ChooseMask();
    [[nodiscard]] int ComputePenalty() const;

    EVxQrLevel m_level = EVxQrLevel::L;
    int m_version = 0;
    int m_mask = 0;
    std::vector<Module> m_modules;
};
