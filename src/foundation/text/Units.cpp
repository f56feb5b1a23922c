#include "foundation/text/Units.h"

#include "foundation/system/DocumentFacts.h"
#include "foundation/text/Localize.h"

#include <array>
#include <cmath>

namespace {

constexpr struct {
    const char* Key; ///< Also the English short name.
    double Centimetres;
    const char* LongName;
} kUnits[kUnitCount] = {
    {"mm", 0.1, "mm"},   {"cm", 1, "cm"},     {"\"", 2.54, "inches"}, {"dm", 10, "dm"},
    {"ft", 30.48, "ft"}, {"yd", 91.44, "yd"}, {"m", 100, "m"},        {"km", 100000, "km"},
};

constexpr int kFirstLongNameItem = 1;
constexpr int kFirstAreaNameItem = 11;

struct UnitNames {
    CVxString Long;
    CVxString Area;
};

[[nodiscard]] std::array<UnitNames, kUnitCount>& GetNames()
{
    static auto names = [] {
        std::array<UnitNames, kUnitCount> english;
        for (int code = 0; code < kUnitCount; ++code)
            english[code].Long = kUnits[code].LongName;
        return english;
    }();
    return names;
}

[[nodiscard]] int IndexOf(EVxUnit unit)
{
    return int(UnitFromCode(int(ResolveUnit(unit))));
}

} // namespace

EVxUnit ResolveUnit(EVxUnit unit)
{
    return int(unit) < 0 ? GetDocumentFacts().GetProjectUnit() : unit;
}

EVxUnit UnitFromCode(int code)
{
    return code >= 0 && code < kUnitCount ? EVxUnit(code) : EVxUnit::Centimetre;
}

EVxUnit UnitFromKey(const CVxStringA& key)
{
    for (int code = 0; code < kUnitCount; ++code) {
        if (key == kUnits[code].Key)
            return EVxUnit(code);
    }
    return EVxUnit::Centimetre;
}

CVxStringA GetUnitKey(EVxUnit unit)
{
    return kUnits[IndexOf(unit)].Key;
}

double ConvertUnits(double value, EVxUnit from, EVxUnit to)
{
    return value * kUnits[IndexOf(from)].Centimetres / kUnits[IndexOf(to)].Centimetres;
}

CVxString GetUnitLongName(EVxUnit unit)
{
    return GetNames()[IndexOf(unit)].Long;
}

CVxString GetUnitShortName(EVxUnit unit)
{
    return ResolveUnit(unit) == EVxUnit::Inch ? CVxString(GetUnitKey(unit)) : GetUnitLongName(unit);
}

CVxString GetUnitAreaName(EVxUnit unit)
{
    return GetNames()[IndexOf(unit)].Area;
}

void LocalizeUnitNames()
{
    for (int code = 0; code < kUnitCount; ++code) {
        UnitNames& names = GetNames()[code];
        names.Long = Localize("Units", kFirstLongNameItem + code, kUnits[code].LongName);
        names.Area = Localize("Units", kFirstAreaNameItem + code, GetUnitShortName(EVxUnit(code)) + "²");
    }
}

double RoundToInt(double value)
{
    return std::round(value) + 0.0; // The sum turns -0 into 0.
}

double RoundToHundredths(double value)
{
    const double hundredths = value * 100;
    return std::isfinite(hundredths) ? RoundToInt(hundredths) / 100 : value;
}

void RoundToIntInPlace(double& value)
{
    value = RoundToInt(value);
}

void RoundToHundredthsInPlace(double& value)
{
    value = RoundToHundredths(value);
}
