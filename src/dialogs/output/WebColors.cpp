#include "dialogs/output/WebColors.h"

#include "foundation/geometry/Numeric.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kDegreesPerTurn = 360;
constexpr double kGradiansPerTurn = 400;

enum class EUnit { None, Percent, Degree, Radian, Gradian, Turn };

/// One value of a colour function: a number with its unit, or "none", which counts as 0.
struct Value {
    double Number = 0;
    EUnit Unit = EUnit::None;
    bool Missing = false;
};

[[nodiscard]] std::optional<Value> ParseValue(const QString& text)
{
    static const QRegularExpression value(R"(^([+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?)(%|deg|rad|grad|turn)?$)",
                                          QRegularExpression::CaseInsensitiveOption);
    if (text.compare("none", Qt::CaseInsensitive) == 0)
        return Value{0, EUnit::None, true};
    const QRegularExpressionMatch match = value.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(2).toLower();
    const EUnit units[] = {EUnit::Percent, EUnit::Degree, EUnit::Radian, EUnit::Gradian, EUnit::Turn};
    const QString names[] = {"%", "deg", "rad", "grad", "turn"};
    const auto found = std::find(std::begin(names), std::end(names), unit);
    const double number = match.captured(1).toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return Value{number, found == std::end(names) ? EUnit::None : units[found - std::begin(names)], false};
}

/// The values inside the brackets: three and an optional alpha, either all parted by commas (the older form, which
/// knows no "none") or by blanks with a "/" before the alpha.
[[nodiscard]] std::optional<std::vector<Value>> ParseArguments(const QString& text, bool& withCommas)
{
    QStringList pieces;
    withCommas = text.contains(',');
    if (withCommas) {
        if (text.contains('/'))
            return std::nullopt;
        pieces = text.split(',');
    } else {
        const QStringList parts = text.split('/');
        if (parts.size() > 2)
            return std::nullopt;
        pieces = parts[0].split(QRegularExpression(R"(\s+)"), Qt::SkipEmptyParts);
        if (parts.size() == 2) {
            if (pieces.size() != 3)
                return std::nullopt;
            pieces.push_back(parts[1]);
        }
    }
    if (pieces.size() != 3 && pieces.size() != 4)
        return std::nullopt;
    std::vector<Value> values;
    for (const QString& piece : pieces) {
        const std::optional<Value> value = ParseValue(piece.trimmed());
        if (!value || (withCommas && value->Missing))
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

[[nodiscard]] double Clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

[[nodiscard]] std::optional<double> GetAlpha(const std::vector<Value>& values)
{
    if (values.size() < 4)
        return 1;
    const Value& alpha = values[3];
    if (alpha.Unit != EUnit::None && alpha.Unit != EUnit::Percent)
        return std::nullopt;
    return Clamp01(alpha.Unit == EUnit::Percent ? alpha.Number / 100 : alpha.Number);
}

[[nodiscard]] std::optional<QColor> MakeRgb(const std::vector<Value>& values, bool withCommas)
{
    std::array<double, 3> channels{};
    for (size_t i = 0; i < channels.size(); ++i) {
        const Value& value = values[i];
        // The older form takes three numbers or three percentages, not a mixture.
        if ((value.Unit != EUnit::None && value.Unit != EUnit::Percent) || (withCommas && value.Unit != values[0].Unit))
            return std::nullopt;
        channels[i] = Clamp01(value.Unit == EUnit::Percent ? value.Number / 100 : value.Number / 255);
    }
    const std::optional<double> alpha = GetAlpha(values);
    if (!alpha)
        return std::nullopt;
    return QColor::fromRgbF(channels[0], channels[1], channels[2], *alpha);
}

[[nodiscard]] std::optional<double> GetHueInTurns(const Value& hue)
{
    switch (hue.Unit) {
    case EUnit::None:
    case EUnit::Degree:
        return hue.Number / kDegreesPerTurn;
    case EUnit::Radian:
        return hue.Number / (2 * kPi);
    case EUnit::Gradian:
        return hue.Number / kGradiansPerTurn;
    case EUnit::Turn:
        return hue.Number;
    default:
        return std::nullopt;
    }
}

[[nodiscard]] std::optional<QColor> MakeHsl(const std::vector<Value>& values, bool withCommas)
{
    const std::optional<double> turns = GetHueInTurns(values[0]);
    if (!turns)
        return std::nullopt;
    std::array<double, 2> shares{};
    for (size_t i = 0; i < shares.size(); ++i) {
        const Value& value = values[i + 1];
        // Saturation and lightness are percentages; the newer form also takes plain numbers for them.
        const bool isPercent = value.Unit == EUnit::Percent;
        if (!(isPercent || (value.Unit == EUnit::None && (!withCommas || value.Missing))))
            return std::nullopt;
        shares[i] = Clamp01(value.Number / 100);
    }
    const std::optional<double> alpha = GetAlpha(values);
    if (!alpha)
        return std::nullopt;
    return QColor::fromHslF(*turns - std::floor(*turns), shares[0], shares[1], *alpha);
}

[[nodiscard]] std::optional<QColor> ParseHexadecimal(const QString& digits)
{
    static const QRegularExpression hexadecimal("^[0-9A-Fa-f]+$");
    const int length = int(digits.size());
    if ((length != 3 && length != 4 && length != 6 && length != 8) || !hexadecimal.match(digits).hasMatch())
        return std::nullopt;
    const int width = length <= 4 ? 1 : 2;
    std::array<int, 4> channels{0, 0, 0, 255};
    for (int i = 0; i * width < length; ++i) {
        const int value = digits.mid(i * width, width).toInt(nullptr, 16);
        channels[size_t(i)] = width == 1 ? value * 17 : value;
    }
    return QColor(channels[0], channels[1], channels[2], channels[3]);
}

[[nodiscard]] std::optional<QColor> ParseFunction(const QString& name, const QString& arguments)
{
    bool withCommas = false;
    const std::optional<std::vector<Value>> values = ParseArguments(arguments, withCommas);
    if (!values)
        return std::nullopt;
    if (name == "rgb" || name == "rgba")
        return MakeRgb(*values, withCommas);
    if (name == "hsl" || name == "hsla")
        return MakeHsl(*values, withCommas);
    return std::nullopt;
}

} // namespace

std::optional<QColor> ParseWebColor(const CVxString& text)
{
    static const QRegularExpression function(R"(^([A-Za-z]+)\(([^()]*)\)$)");
    static const QRegularExpression name("^[A-Za-z]+$");
    // Names that pages know and this Qt does not.
    const std::pair<const char*, QColor> kNewerNames[] = {{"rebeccapurple", QColor(0x66, 0x33, 0x99)},
                                                          {"currentcolor", QColor()}};
    const QString color = text.ToQString().trimmed();
    if (color.startsWith('#'))
        return ParseHexadecimal(color.mid(1));
    if (const QRegularExpressionMatch call = function.match(color); call.hasMatch())
        return ParseFunction(call.captured(1).toLower(), call.captured(2));
    if (!name.match(color).hasMatch())
        return std::nullopt;
    for (const auto& [newer, value] : kNewerNames) {
        if (color.compare(newer, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QColor::isValidColor(color) ? std::optional(QColor(color)) : std::nullopt;
}
