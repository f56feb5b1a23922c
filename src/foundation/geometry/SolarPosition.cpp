#include "foundation/geometry/SolarPosition.h"

#include "foundation/geometry/Numeric.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr double kEarthRadiusKm = 6371.01;
constexpr double kAstronomicalUnitKm = 149597890;

/// In radians.
struct CelestialPosition {
    double rightAscension;
    double declination;
};

/// `days` count from noon of 1 January 2000.
[[nodiscard]] CelestialPosition SunAmongTheStars(double days)
{
    const double moonNode = 2.1429 - 0.0010394594 * days;
    const double meanLongitude = 4.8950630 + 0.017202791698 * days;
    const double meanAnomaly = 6.2400600 + 0.0172019699 * days;
    const double longitude = meanLongitude + 0.03341607 * std::sin(meanAnomaly) +
                             0.00034894 * std::sin(2 * meanAnomaly) - 0.0001134 - 0.0000203 * std::sin(moonNode);
    const double obliquity = 0.4090928 - 6.2140e-9 * days + 0.0000396 * std::cos(moonNode);
    return {std::atan2(std::cos(obliquity) * std::sin(longitude), std::cos(longitude)),
            std::asin(std::sin(obliquity) * std::sin(longitude))};
}

} // namespace

CVxSolarPosition ComputeSolarPosition(const CVxUniversalTime& time, double longitude, double latitude)
{
    const double hours = time.hours + (time.minutes + time.seconds / 60) / 60;
    const double wholeDays = double(QDate(2000, 1, 1).daysTo(QDate(time.year, time.month, 1))) + time.day - 1;
    const double days = wholeDays - 0.5 + hours / 24;
    const auto [rightAscension, declination] = SunAmongTheStars(days);

    const double greenwichSiderealHours = 6.6974243242 + 0.0657098283 * days + hours;
    const double hourAngle = DegToRad(greenwichSiderealHours * 15 + longitude) - rightAscension;
    const double sinLatitude = std::sin(DegToRad(latitude));
    const double cosLatitude = std::cos(DegToRad(latitude));

    const double up = cosLatitude * std::cos(hourAngle) * std::cos(declination) + std::sin(declination) * sinLatitude;
    const double zenith = std::acos(std::clamp(up, -1.0, 1.0));
    const double parallax = kEarthRadiusKm / kAstronomicalUnitKm * std::sin(zenith);
    const double azimuth =
        std::atan2(-std::sin(hourAngle), std::tan(declination) * cosLatitude - sinLatitude * std::cos(hourAngle));
    return {RadToDeg(zenith + parallax), NormalizeAngle(RadToDeg(azimuth))};
}
