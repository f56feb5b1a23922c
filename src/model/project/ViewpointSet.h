#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"

#include <vector>

class CVxIniWriter;

enum class EVxViewpointMode { Fly = 0, Walk = 1, Examine = 2 };

/// A saved position of the 3D camera.
struct CVxViewpoint {
    static constexpr double kTiltUnset = -1;

    CVxViewpoint() = default;
    explicit CVxViewpoint(const CVxString& name) : Name(name) {}
    CVxViewpoint(const CVxPoint& position, double heading, double height, bool autoHeight, EVxViewpointMode mode,
                 int floor, const CVxString& name);

    CVxPoint Position;
    double Heading = 0; ///< Degrees clockwise from up on the plan.
    double Tilt = kTiltUnset;
    bool AutoHeight = true; ///< Stands on the surface under Position; Height is not used.
    EVxViewpointMode Mode = EVxViewpointMode::Walk;
    double Height = 0;
    int Floor = 0; ///< As read, so possibly out of range.
    CVxString Name;
};

/// The saved viewpoints of a project.
class CVxViewpointSet : public IVxReadIniClient {
public:
    void Clear() { *this = {}; }

    void Shift(double dx, double dy, double dz);
    void Scale(double sx, double sy, double sz);
    void Rotate(int degrees);
    void Mirror(bool vertical);

    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::vector<CVxViewpoint> Items;
    bool IncludeStd = true; ///< The scene also offers its standard views.
    bool AllFloors = true;  ///< The scene offers the viewpoints of every floor, not only the current one's.
};
