#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"

#include <vector>

class CVxIniWriter;

/// A named origin from which the user may have positions measured.
struct CVxLocalCoords {
    CVxPoint Origin;
    int ExtraValue = 0; ///< Only read and written back.
    CVxString Name;

    [[nodiscard]] bool operator==(const CVxLocalCoords& other) const
    {
        return Origin == other.Origin && ExtraValue == other.ExtraValue && Name == other.Name;
    }
};

/// The local origins of one floor.
class CVxLocalCoordsSet : public IVxReadIniClient {
public:
    void LocalToPlan(double& x, double& y) const;
    void PlanToLocal(double& x, double& y) const;

    void Shift(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(int degrees);

    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::vector<CVxLocalCoords> Items;
    int Selected = 0; ///< Out of range when no origin applies.

private:
    [[nodiscard]] CVxPoint GetSelectedOrigin() const;
};
