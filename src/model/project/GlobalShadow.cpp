#include "model/project/GlobalShadow.h"

#include "foundation/ini/IniWriter.h"
#include "foundation/system/Options.h"
#include "model/KeyBinding.h"

#include <cmath>

void CVxGlobalShadow::Reset()
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    Enabled = false;
    Day = 0;
    Time = 0;
    TimeZone = options.ShadowTimeZone;
    DaylightSaving = options.ShadowDaylightSaving;
    Latitude = options.ShadowLatitude;
    Longitude = options.ShadowLongitude;
}

bool CVxGlobalShadow::operator!=(const CVxGlobalShadow& other) const
{
    constexpr double kTolerance = 1e-7;
    return Enabled != other.Enabled || Day != other.Day || Time != other.Time || TimeZone != other.TimeZone ||
           DaylightSaving != other.DaylightSaving || std::abs(Latitude - other.Latitude) >= kTolerance ||
           std::abs(Longitude - other.Longitude) >= kTolerance;
}

void CVxGlobalShadow::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    writer.WriteBool("Enabled", Enabled);
    writer.WriteInt("Day", Day);
    writer.WriteInt("Time", Time);
    writer.WriteDouble("TimeZone", TimeZone);
    writer.WriteBool("DaylightSaving", DaylightSaving);
    writer.WriteDouble("Latitude", Latitude);
    writer.WriteDouble("Longitude", Longitude);
}

void CVxGlobalShadow::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    const CVxKeyBindings bindings = {
        {"Enabled", &Enabled},
        {"Day", &Day},
        {"Time", &Time},
        {"TimeZone", &TimeZone},
        {"DaylightSaving", &DaylightSaving},
        {"Latitude", &Latitude},
        {"Longitude", &Longitude},
    };
    ReadBoundKey(bindings, key, value, reader);
}
