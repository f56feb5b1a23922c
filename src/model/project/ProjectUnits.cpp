#include "model/project/Project.h"

#include "foundation/system/Options.h"
#include "model/ModelContext.h"

namespace {

struct UnitDefaults {
    EVxUnit unit;
    std::optional<bool> subUnitMoves;
    double baseZoom;
    double gridSize;
    double spaceAround;
};

constexpr UnitDefaults kUnitDefaults[] = {
    {EVxUnit::Millimetre, std::nullopt, 0.1, 500, 600},
    {EVxUnit::Centimetre, false, 1, 50, 60},
    {EVxUnit::Inch, true, 2, 20, 40},
    {EVxUnit::Decimetre, true, 10, 10, 6},
    {EVxUnit::Foot, true, 20, 5, 6},
    {EVxUnit::Metre, true, 100, 2, 2},
};

[[nodiscard]] const UnitDefaults* FindUnitDefaults(EVxUnit unit)
{
    for (const UnitDefaults& defaults : kUnitDefaults) {
        if (defaults.unit == unit)
            return &defaults;
    }
    return nullptr;
}

[[nodiscard]] double RoundToSteps(double value, double stepsPerUnit)
{
    return RoundToInt(value * stepsPerUnit) / stepsPerUnit;
}

} // namespace

double GetDefaultBaseZoom(EVxUnit unit)
{
    const UnitDefaults* defaults = FindUnitDefaults(unit);
    return defaults ? defaults->baseZoom : 1;
}

EVxUnit GetAreaUnitFor(EVxUnit unit)
{
    if (unit == EVxUnit::Millimetre || unit == EVxUnit::Centimetre)
        return EVxUnit::Metre;
    if (unit == EVxUnit::Inch)
        return EVxUnit::Foot;
    const CVxStringA& key = CVxOptions::GetInstance()->RoomStatUnit;
    const EVxUnit chosen = UnitFromKey(key);
    return GetUnitKey(chosen) == key ? chosen : unit;
}

CVxPoint RoundPosition(CVxPoint point)
{
    GetModelContext().GetProject().RoundPoint(point, EVxRoundKind::Position);
    return point;
}

void CVxProject::SetUnitDefaults(EVxUnit unit)
{
    if (const UnitDefaults* defaults = FindUnitDefaults(unit)) {
        SubUnitMoves = defaults->subUnitMoves.value_or(SubUnitMoves);
        BaseZoom = defaults->baseZoom;
        GridSize = defaults->gridSize;
        SpaceAround = CVxSpaceAround::Uniform(defaults->spaceAround);
    }
    for (CVxFloor& floor : Floors)
        floor.SetUnitDefaults(BaseZoom);
}

void CVxProject::RoundLength(double& value, EVxRoundKind kind) const
{
    if (!SubUnitMoves)
        value = RoundToInt(value);
    else if (kind != EVxRoundKind::Position && Unit == EVxUnit::Inch && CVxOptions::GetInstance()->ConvertFeetInEdit)
        value = RoundToHundredths(RoundToSteps(value, std::exp2(InchesPrecision)));
    else
        value = RoundToSteps(value, DecimalPrecision == 1 ? 10 : 100);
}

void CVxProject::RoundCoords(double& x, double& y, EVxRoundKind kind) const
{
    RoundLength(x, kind);
    RoundLength(y, kind);
}
