#pragma once

#include "foundation/text/String.h"

/// The units of length. Files store the keys of GetUnitKey; the options store these codes.
enum class EVxUnit {
    Project = -1, ///< In the text functions: the unit of the open project.
    Millimetre,
    Centimetre,
    Inch,
    Decimetre,
    Foot,
    Yard,
    Metre,
    Kilometre,
};

inline constexpr int kUnitCount = 8;

/// The unit of the open project for EVxUnit::Project, else `unit` itself.
[[nodiscard]] EVxUnit ResolveUnit(EVxUnit unit);
/// Centimetres for a code that is no unit.
[[nodiscard]] EVxUnit UnitFromCode(int code);
/// Centimetres for an unknown key.
[[nodiscard]] EVxUnit UnitFromKey(const CVxStringA& key);
[[nodiscard]] CVxStringA GetUnitKey(EVxUnit unit);
[[nodiscard]] double ConvertUnits(double value, EVxUnit from, EVxUnit to);

/// For unit choosers.
[[nodiscard]] CVxString GetUnitLongName(EVxUnit unit);
/// For use after a number.
[[nodiscard]] CVxString GetUnitShortName(EVxUnit unit);
/// For use after an area; empty until LocalizeUnitNames has run.
[[nodiscard]] CVxString GetUnitAreaName(EVxUnit unit);
/// Takes the names of the units from the selected language.
void LocalizeUnitNames();

// Halves round away from zero.
[[nodiscard]] double RoundToInt(double value);
[[nodiscard]] double RoundToHundredths(double value);
void RoundToIntInPlace(double& value);
void RoundToHundredthsInPlace(double& value);
