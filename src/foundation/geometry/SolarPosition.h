#pragma once

/// A moment in universal time. The day and the time of day may lie outside their usual ranges, below zero too.
struct CVxUniversalTime {
    int year = 2001;
    int month = 1;
    int day = 1;
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
};

/// In degrees.
struct CVxSolarPosition {
    double zenithAngle = 0; ///< From straight up; above 90 at night.
    double azimuth = 0;     ///< Clockwise from north, in [0, 360).
};

/// Where the sun stands, by the PSA algorithm (Blanco-Muriel et al., Solar Energy 70, 2001). Longitude counts east and
/// latitude north, in degrees.
[[nodiscard]] CVxSolarPosition ComputeSolarPosition(const CVxUniversalTime& time, double longitude, double latitude);
