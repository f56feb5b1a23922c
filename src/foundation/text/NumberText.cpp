#include "foundation/text/NumberText.h"

#include "foundation/geometry/Numeric.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char kWhiteSpace[] = " \t\r\n\v\f";

/// A double holds every 32-bit integer, so it stands for both kinds of number.
using Field = std::variant<double, std::string_view>;

std::string_view Take(std::string_view& text, size_t count)
{
    const std::string_view taken = text.substr(0, count);
    text.remove_prefix(taken.size());
    return taken;
}

bool TakeIf(std::string_view& text, std::string_view start)
{
    return text.substr(0, start.size()) == start && !Take(text, start.size()).empty();
}

bool SkipWhiteSpace(std::string_view& text)
{
    return !Take(text, text.find_first_not_of(kWhiteSpace)).empty();
}

double TakeSign(std::string_view& text)
{
    if (TakeIf(text, "-"))
        return -1;
    TakeIf(text, "+");
    return 1;
}

std::optional<double> TakeInteger(std::string_view& text, int base)
{
    const double sign = TakeSign(text);
    if (base == 16 && !TakeIf(text, "0x"))
        TakeIf(text, "0X");
    auto magnitude = std::numeric_limits<unsigned long long>::max(); // Stays when the digits overflow.
    const char* end = std::from_chars(text.data(), text.data() + text.size(), magnitude, base).ptr;
    if (Take(text, size_t(end - text.data())).empty())
        return std::nullopt;
    return sign * double(magnitude);
}

std::optional<double> TakeReal(std::string_view& text)
{
    const double sign = TakeSign(text);
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || !std::isfinite(magnitude) || std::signbit(magnitude))
        return std::nullopt;
    Take(text, size_t(end - text.data()));
    return sign * magnitude;
}

std::optional<Field> TakeText(std::string_view& text, size_t count)
{
    const std::string_view taken = Take(text, count);
    return taken.empty() ? std::nullopt : std::optional<Field>(taken);
}

/// `set` is what stands between the brackets of "%[...]".
[[nodiscard]] size_t CountInSet(std::string_view text, std::string_view set)
{
    const bool isNegated = TakeIf(set, "^");
    const auto isListed = [set](char character) {
        for (size_t i = 0; i < set.size(); ++i) {
            const bool isRange = set[i] == '-' && i > 0 && i + 1 < set.size();
            if (isRange ? character >= set[i - 1] && character <= set[i + 1] : character == set[i])
                return true;
        }
        return false;
    };
    size_t count = 0;
    while (count < text.size() && isListed(text[count]) != isNegated)
        ++count;
    return count;
}

/// `format` stands behind the "%" and any "*".
std::optional<Field> TakeField(std::string_view& text, std::string_view& format)
{
    const auto width = size_t(std::max(ClampToInt(TakeInteger(format, 10).value_or(0)), 0));
    Take(format, format.find_first_not_of("hlL"));
    const char letter = format.empty() ? '\0' : Take(format, 1).front();
    if (letter != 'c' && letter != '[')
        SkipWhiteSpace(text);

    std::string_view window = width > 0 ? text.substr(0, width) : text;
    const size_t windowSize = window.size();
    std::optional<Field> field;
    switch (letter) {
    case 'd':
    case 'i':
    case 'u':
        field = TakeInteger(window, 10);
        break;
    case 'x':
    case 'X':
        field = TakeInteger(window, 16);
        break;
    case 'e':
    case 'f':
    case 'g':
        field = TakeReal(window);
        break;
    case 's':
        field = TakeText(window, window.find_first_of(kWhiteSpace));
        break;
    case 'c':
        field = TakeText(window, std::max<size_t>(width, 1));
        break;
    case '[':
        field = TakeText(window, CountInSet(window, Take(format, format.find(']'))));
        TakeIf(format, "]");
        break;
    }
    if (field)
        Take(text, windowSize - window.size());
    return field;
}

/// Colours use all 32 bits, so what fits an unsigned integer keeps its bits. The rest is clamped.
[[nodiscard]] int ToInt32(double number)
{
    const bool fitsUnsigned = number >= 0 && number <= std::numeric_limits<uint32_t>::max();
    return fitsUnsigned ? int(uint32_t(number)) : ClampToInt(number);
}

/// Stores a field, unless the target is of the wrong kind for it.
struct FieldStore {
    bool operator()(double number, int* target) const { return Store(target, ToInt32(number)); }
    bool operator()(double number, unsigned* target) const { return Store(target, unsigned(ToInt32(number))); }
    bool operator()(double number, double* target) const { return Store(target, number); }
    bool operator()(double number, float* target) const
    {
        return std::abs(number) <= std::numeric_limits<float>::max() && Store(target, float(number));
    }
    bool operator()(std::string_view text, char* target) const { return Store(target, text.front()); }
    bool operator()(std::string_view text, CVxStringA* target) const { return Store(target, ToNarrow(text)); }
    bool operator()(std::string_view text, CVxString* target) const { return Store(target, CVxString(ToNarrow(text))); }
    template <typename Value, typename Target>
    bool operator()(Value, Target*) const
    {
        return false;
    }

    [[nodiscard]] static CVxStringA ToNarrow(std::string_view text) { return {text.data(), int(text.size())}; }

    template <typename T>
    static bool Store(T* target, T value)
    {
        *target = std::move(value);
        return true;
    }
};

} // namespace

CVxStringA DoubleToStr(double value)
{
    const CVxStringA text = CVxStringA::Formatted("%.8f", value);
    const std::string_view digits = text.View();
    if (digits.back() != '0')
        return CVxStringA::Formatted("%f", value);
    const size_t last = digits.find_last_not_of('0');
    return text.Left(int(digits[last] == '.' ? last : last + 1));
}

CVxString DoubleToWStr(double value)
{
    return CVxString(DoubleToStr(value));
}

double ScanDouble(const CVxString& text, double defaultValue)
{
    return ScanDoubleA(text.View().toLatin1(), defaultValue);
}

double ScanDoubleA(const CVxStringA& text, double defaultValue)
{
    std::string_view rest = text.View();
    SkipWhiteSpace(rest);
    return TakeReal(rest).value_or(defaultValue);
}

int ScanUtf8(std::string_view text, std::string_view format, std::initializer_list<CVxScanTarget> targets)
{
    const CVxScanTarget* target = targets.begin();
    while (!format.empty() && target != targets.end()) {
        if (SkipWhiteSpace(format)) {
            SkipWhiteSpace(text);
        } else if (!TakeIf(format, "%") || format.substr(0, 1) == "%") {
            if (!TakeIf(text, Take(format, 1)))
                break;
        } else {
            const bool isStored = !TakeIf(format, "*");
            const std::optional<Field> field = TakeField(text, format);
            if (!field || (isStored && !std::visit(FieldStore(), *field, *target)))
                break;
            target += isStored;
        }
    }
    const int stored = int(target - targets.begin());
    return stored == 0 && text.empty() ? -1 : stored;
}
