#include "foundation/graphics/GroupColors.h"

namespace {

/// True when a choice remains open.
template <typename Value>
bool ChooseIfUnique(CVxCandidates<Value>& candidates)
{
    if (candidates.Values.size() <= 1)
        candidates.Chosen = 0;
    return candidates.Chosen < 0;
}

template <typename Value>
void PreferZero(CVxCandidates<Value>& candidates)
{
    const auto& values = candidates.Values;
    const auto zero = std::find(values.begin(), values.end(), Value{});
    if (values.size() > 1 && zero != values.end())
        candidates.Chosen = static_cast<int>(zero - values.begin());
}

} // namespace

void CVxGroupColors::AddPart(uint32_t lineColor, const CVxAppearance* fill, uint32_t textColor, EVxLineStyle lineStyle)
{
    if (lineColor != kColorUnset)
        LineColors.Add(RgbOf(lineColor));
    if (fill)
        FillAppearances.Add(*fill);
    if (textColor != kColorUnset)
        TextColors.Add(RgbOf(textColor));
    if (lineStyle != kNoLineStyle)
        LineStyles.Add(lineStyle);
}

bool CVxGroupColors::ChooseDefaults()
{
    PreferZeroValues();
    const std::initializer_list<bool> open = {ChooseIfUnique(LineColors), ChooseIfUnique(FillAppearances),
                                              ChooseIfUnique(TextColors), ChooseIfUnique(LineStyles)};
    return std::find(open.begin(), open.end(), true) != open.end();
}

void CVxGroupColors::PreferZeroValues()
{
    PreferZero(LineColors);
    PreferZero(TextColors);
    PreferZero(LineStyles);
}
