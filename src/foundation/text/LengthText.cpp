#include "foundation/text/LengthText.h"

#include "foundation/system/DocumentFacts.h"
#include "foundation/system/Options.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kTolerance = 1e-7;
constexpr int kInchesPerFoot = 12;
constexpr int kStepsPerInch = 32;
constexpr int kStepsPerEighth = kStepsPerInch / 8;
constexpr int kPrecisionOfEighths = 3;
constexpr char16_t kEighths[] = u"0⅛¼⅜½⅝¾⅞";
constexpr char kFootSign = '\'';
constexpr char kInchSign = '"';
/// A double has no more to show.
constexpr int kMaxAreaDecimals = 15;

[[nodiscard]] bool UsesFeetAndInches(EVxUnit unit)
{
    return ResolveUnit(unit) == EVxUnit::Inch && CVxOptions::GetInstance()->ConvertFeetInEdit;
}

[[nodiscard]] CVxString FormatWhole(double number)
{
    return CVxString::Formatted("%.0f", number);
}

[[nodiscard]] CVxString FormatInches(double whole, int steps, bool compact)
{
    if (steps == 0)
        return FormatWhole(whole);
    if (compact && steps % kStepsPerEighth == 0)
        return (whole > 0 ? FormatWhole(whole) : "") + QChar(kEighths[steps / kStepsPerEighth]);
    const int divisor = std::gcd(steps, kStepsPerInch);
    return (whole > 0 ? FormatWhole(whole) + " " : "") +
           CVxString::Formatted("%d/%d", steps / divisor, kStepsPerInch / divisor);
}

[[nodiscard]] std::optional<double> ParsePiece(const CVxString& text, double valueOfEmpty = 0)
{
    const CVxString piece = text.Trim();
    return piece.IsEmpty() ? valueOfEmpty : ParseTypedNumber(piece);
}

/// "6", "1/2" or "6 1/2".
[[nodiscard]] std::optional<double> ParseInches(const CVxString& text)
{
    const int slash = text.Find('/');
    if (slash < 1)
        return ParsePiece(text);

    const CVxString beforeSlash = text.Left(slash).Trim();
    const int numeratorStart = beforeSlash.Find(' ') + 1;
    const std::optional<double> whole = ParsePiece(beforeSlash.Left(numeratorStart));
    const std::optional<double> numerator = ParsePiece(beforeSlash.Mid(numeratorStart));
    const std::optional<double> denominator = ParsePiece(text.Mid(slash + 1), 1);
    if (!whole || !numerator || !denominator)
        return std::nullopt;
    return *numerator > kTolerance && *denominator > kTolerance ? *whole + *numerator / *denominator : *whole;
}

[[nodiscard]] std::optional<double> ParseFeetAndInches(const CVxString& typed)
{
    CVxString text = typed.Trim();
    const bool isNegative = text.GetAt(0) == '-' || text.GetAt(0) == QLocale().negativeSign().unicode();
    if (isNegative)
        text = text.Mid(1);

    const int footSign = text.Find(kFootSign);
    const CVxString inchText = text.Mid(footSign + 1);
    const std::optional<double> feet = ParsePiece(text.Left(std::max(footSign, 0)));
    const std::optional<double> inches = ParseInches(inchText.Left(inchText.Find(kInchSign)).Trim());
    if (!feet || !inches)
        return std::nullopt;
    const double total = *feet * kInchesPerFoot + *inches;
    if (!std::isfinite(total))
        return std::nullopt;
    return isNegative ? -total : total;
}

[[nodiscard]] int GetAutomaticAreaDecimals(double area, EVxUnit unit)
{
    const int ofUnit = unit == EVxUnit::Kilometre ? 2 : unit >= EVxUnit::Foot ? 1 : 0;
    const int ofSize = area < 0.1 - kTolerance ? 3 : area < 1 - kTolerance ? 2 : area < 10 - kTolerance ? 1 : 0;
    return std::max(ofUnit, ofSize);
}

} // namespace

CVxString FormatLength(double value, EVxLengthStyle style, bool withInchMark, EVxUnit unit)
{
    const double steps = RoundToInt(std::abs(value) * kStepsPerInch);
    if (style == EVxLengthStyle::Decimal || !UsesFeetAndInches(unit) || !std::isfinite(steps))
        return CVxString(value);

    const bool withFeet = style == EVxLengthStyle::FeetAndInches || style == EVxLengthStyle::FeetAndInchesCompact;
    const bool compact = (style == EVxLengthStyle::FeetAndInchesCompact || style == EVxLengthStyle::InchesCompact) &&
                         GetDocumentFacts().GetInchesPrecision() <= kPrecisionOfEighths;
    const double inches = std::floor(steps / kStepsPerInch);
    const double feet = withFeet ? std::floor(inches / kInchesPerFoot) : 0;

    CVxString text = value < 0 && steps > 0 ? "-" : "";
    if (feet > 0)
        text += FormatWhole(feet) + kFootSign + " ";
    text += FormatInches(inches - feet * kInchesPerFoot, int(std::fmod(steps, kStepsPerInch)), compact);
    return withInchMark ? text + kInchSign : text;
}

CVxString FormatArea(double area, EVxUnit unit)
{
    const int chosen = CVxOptions::GetInstance()->AreaLabelsDecimalPrec;
    const int decimals = chosen < 0 ? GetAutomaticAreaDecimals(area, ResolveUnit(unit)) : chosen;
    const double scale = std::pow(10, std::min(decimals, kMaxAreaDecimals));
    return CVxString(RoundToInt(area * scale) / scale) + " " + GetUnitAreaName(unit);
}

std::optional<double> ParseTypedNumber(const CVxString& typed)
{
    if (const std::optional<double> number = typed.TryToDouble())
        return number;

    // The desktop's number format decides, whatever the program's language: it is what the user's other programs read.
    const QLocale locale;
    const QChar point = locale.decimalPoint();
    const QString text = typed.Trim().ToQString();
    if (text.contains(point))
        return std::nullopt;
    QChar typedPoint;
    int typedPoints = 0;
    for (const QChar sign : {QChar('.'), QChar(',')}) {
        const int count = sign == point ? 0 : text.count(sign);
        typedPoints += count;
        if (count > 0)
            typedPoint = sign;
    }
    if (typedPoints != 1 || (locale.groupSeparator() != typedPoint && text.contains(locale.groupSeparator())))
        return std::nullopt;

    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = ungrouped.toDouble(QString(text).replace(typedPoint, point), &ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

double TextToNumber(const CVxString& text, double defaultValue, bool* ok)
{
    const std::optional<double> number = ParseTypedNumber(text);
    if (ok)
        *ok = number.has_value();
    return number.value_or(defaultValue);
}

double TextToLength(const CVxString& text, double defaultValue, bool* ok, EVxUnit unit)
{
    // A number that ends in the inch sign is inches too: read as a plain number, "6.5\"" would give 6.
    if (!UsesFeetAndInches(unit) || (text.Find(kFootSign) < 0 && text.Find('/') < 0 && text.Find(kInchSign) < 0))
        return RoundToHundredths(TextToNumber(text, defaultValue, ok));

    const std::optional<double> inches = ParseFeetAndInches(text);
    if (ok)
        *ok = inches.has_value();
    return RoundToHundredths(inches.value_or(defaultValue));
}
