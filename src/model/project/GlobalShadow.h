#pragma once

#include "foundation/ini/ReadIniClient.h"

class CVxIniWriter;

/// When and where on earth the sun of the 3D view shines.
class CVxGlobalShadow : public IVxReadIniClient {
public:
    CVxGlobalShadow() { Reset(); }
    /// Takes the place and its time zone from the options.
    void Reset();

    /// Places that differ only by the rounding of their stored form are equal.
    [[nodiscard]] bool operator!=(const CVxGlobalShadow& other) const;
    [[nodiscard]] bool operator==(const CVxGlobalShadow& other) const { return !(*this != other); }

    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    bool Enabled = false;
    int Day = 0;         ///< Of the year, from 0.
    int Time = 0;        ///< Minutes after midnight, local time.
    double TimeZone = 0; ///< Hours east of universal time.
    bool DaylightSaving = false;
    double Latitude = 0;
    double Longitude = 0;
};
