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
EVxUnit ResolveUnit(EVxUnit unit);
/// Centimetres for a code that is no unit.
EVxUnit UnitFromCode(int code);
/// Centimetres for an unknown key.
EVxUnit UnitFromKey(const CVxStringA& key);
CVxStringA GetUnitKey(EVxUnit unit);
double ConvertUnits(double value, EVxUnit from, EVxUnit to);

/// For unit choosers.
CVxString GetUnitLongName(EVxUnit unit);
/// For use after a number.
CVxString GetUnitShortName(EVxUnit unit);
/// For use after an area; empty until LocalizeUnitNames has run.
CVxString GetUnitAreaName(EVxUnit unit);
/// Takes the names of the units from the selected language.
void LocalizeUnitNames();

// Halves round away from zero.
double RoundToInt(double value);
double RoundToHundredths(double value);
void RoundToIntInPlace(double& value);
void RoundToHundredthsInPlace(double& value);
