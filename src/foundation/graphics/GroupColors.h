#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/DrawStyles.h"

#include <algorithm>
#include <vector>

/// The distinct values that the members of a group have for one property, and the one chosen for the group.
template <typename Value>
struct CVxCandidates {
    std::vector<Value> Values;
    int Chosen = -1;

    void Add(const Value& value)
    {
        if (std::find(Values.begin(), Values.end(), value) == Values.end())
            Values.push_back(value);
    }

    /// Null while `Chosen` names no value.
    [[nodiscard]] const Value* GetChosen() const
    {
        return Chosen >= 0 && Chosen < int(Values.size()) ? &Values[Chosen] : nullptr;
    }
};

/// The colours and styles that a new complex object can take over from its members.
class CVxGroupColors {
public:
    /// The line style of a member that has no line.
    static constexpr auto kNoLineStyle = static_cast<EVxLineStyle>(kColorUnset);

    CVxCandidates<uint32_t> LineColors;
    CVxCandidates<CVxAppearance> FillAppearances;
    CVxCandidates<uint32_t> TextColors;
    CVxCandidates<EVxLineStyle> LineStyles;
    int PartIndex = -1; ///< Of the complex object on the current floor.

    /// `kColorUnset`, null and `kNoLineStyle` stand for what the member does not have.
    void AddPart(uint32_t lineColor, const CVxAppearance* fill, uint32_t textColor, EVxLineStyle lineStyle);
    /// Makes the obvious choices. True when something is left for the user to choose.
    bool ChooseDefaults();
    /// Among several candidates, black and the solid line win.
    void PreferZeroValues();
    /// Gives the chosen values to the complex object of the open project, and is therefore defined in `core/`.
    void Apply() const;
};
