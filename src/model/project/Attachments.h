#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"

#include <vector>

class CVxIniWriter;

/// A file attached to the project, with its marker on the plan.
struct CVxAttachment {
    CVxString Path;
    CVxPoint Position; ///< (0, 0) while there is no marker.
    double Angle = 0;
    int Floor = 0;
    CVxString Caption;

    [[nodiscard]] bool IsPlaced() const { return Position.x != 0 || Position.y != 0; }
    [[nodiscard]] bool operator==(const CVxAttachment& other) const;
};

/// The attachments of a project. Their order gives the markers their numbers.
class CVxAttachments : public IVxReadIniClient {
public:
    void Clear() { Items.clear(); }

    /// Attachments without a marker stay without one.
    void Shift(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(int degrees);
    void Mirror(bool vertical);

    /// Writes nothing, not even the header, without attachments.
    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::vector<CVxAttachment> Items;
};
