#pragma once

#include "foundation/ini/ReadIniClient.h"
#include "foundation/text/String.h"
#include "foundation/text/Units.h"

#include <optional>

/// Reads the [Room] section at the head of a clipboard text: where the copied objects came from.
class CVxUnitReader : public IVxReadIniClient {
public:
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::optional<EVxUnit> Unit;
    int CurrentFloor = 0;
    CVxString ProjectFile;
    CVxString ProjectId;
};
