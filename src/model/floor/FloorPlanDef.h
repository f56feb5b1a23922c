#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"
#include "foundation/text/Units.h"

#include <vector>

class CVxIniWriter;
class CVxRoomModel;

/// The base or crown moulding of a room.
struct CVxMoldingDef {
    bool On = false;
    double Height = 0;
    double Thickness = 0;
    CVxAppearance Appear;

    void Reset() { *this = {}; }
    /// Sets the usual size in that unit; the flag and the appearance stay.
    void SetUnitDefaults(EVxUnit unit);
    void Scale(double sx, double sy, double sz);

    /// The flag and the sizes; the appearance has a key of its own.
    [[nodiscard]] CVxString ToString() const;
    void FromString(const CVxString& text);
};

/// What the user has set for one room or outer outline. Rooms themselves are not stored: a traced room takes the
/// definition whose edge it finds on its outline.
struct CVxRoomDef {
    CVxPoint EdgeStart;
    CVxPoint EdgeEnd;
    bool IsOuter = false;
    CVxString Name;
    CVxAppearance FloorAppear;
    CVxAppearance CeilingAppear;
    CVxAppearance WallsAppear;
    int ExtraValue = 0; ///< Only carried from file to room and back.
    CVxMoldingDef BaseMold;
    CVxMoldingDef CrownMold;

    [[nodiscard]] CVxString ToString() const;
    /// False when the text names no edge, so that no room could ever take the definition.
    [[nodiscard]] bool FromString(const CVxString& text, CVxIniFileReader& reader);
};

/// The room definitions of one floor.
class CVxFloorPlanDef : public IVxReadIniClient {
public:
    CVxFloorPlanDef() = default;
    /// The settings of the model's rooms, then those of its outer outlines.
    explicit CVxFloorPlanDef(const CVxRoomModel& model);

    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    /// Reads the current section. Old files have no moulding sizes and get the usual ones.
    void ReadSection(CVxIniFileReader& reader);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::vector<CVxRoomDef> Rooms;
};
