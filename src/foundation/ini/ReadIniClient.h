#pragma once

#include "foundation/text/NumberText.h"

#include <optional>

class CVxIniFileReader;

/// Anything that is loaded from INI text.
class IVxReadIniClient {
public:
    virtual ~IVxReadIniClient() = default;

    /// Called for every key of the section, in file order.
    virtual void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) = 0;

    /// Lets a reader's path client make a stored path usable its own way. True when it has set `path`.
    virtual bool OnResolvePath(CVxString& /*path*/, const CVxString& /*stored*/, const CVxString& /*folder*/)
    {
        return false;
    }

    /// Lets a writer's path client choose how a path is stored. True when it has set `stored`.
    virtual bool OnMakePathRef(CVxString& /*stored*/, const CVxString& /*path*/, const CVxString& /*folder*/)
    {
        return false;
    }
};

/// Decimal, or hexadecimal after "0x".
[[nodiscard]] inline int ParseIniInt(const CVxString& value, int defaultValue = 0)
{
    return value.ToInt(defaultValue);
}

/// A number that is not finite counts as unreadable.
[[nodiscard]] inline double ParseIniDouble(const CVxString& value, double defaultValue = 0)
{
    return ScanDouble(value, defaultValue);
}

/// The version of the program that wrote a file, in either form of ParseIniInt. None for a text that is no whole number
/// from 0 on: no program of ours wrote that, so the file counts as one of a newer program.
[[nodiscard]] inline std::optional<int> ParseFileVersion(const CVxString& value)
{
    const QString text = value.ToQString().trimmed();
    const bool isHexadecimal = text.startsWith("0x");
    bool isNumber = false;
    const int version = isHexadecimal ? text.mid(2).toInt(&isNumber, 16) : text.toInt(&isNumber, 10);
    return isNumber && version >= 0 ? std::optional(version) : std::nullopt;
}

[[nodiscard]] inline bool ParseIniBool(const CVxString& value, bool defaultValue = false)
{
    return value.ToBool(defaultValue);
}
