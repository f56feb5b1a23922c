#pragma once

#include "foundation/text/String.h"

#include <vector>

struct CVxCity {
    CVxString Country; ///< Its code in "Language/countries.ini".
    CVxString Name;
    double Latitude = 0;
    double Longitude = 0;
    double TimeZone = 0; ///< Without daylight saving.
};

/// Reads a file with one section for each country code, and in it lines of "name=latitude|longitude|time zone".
[[nodiscard]] std::vector<CVxCity> ReadCities(const CVxString& path);
