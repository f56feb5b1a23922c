#include "foundation/text/FormatArgument.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/text/String.h"

#include <algorithm>
#include <charconv>

namespace {

/// Formats come from language files too, so a width must not be able to ask for gigabytes.
constexpr int kMaxFieldWidth = 4096;
constexpr int kDefaultPrecision = 6;
/// Sign, point and the integer digits of the largest double.
constexpr int kMaxDoubleLength = 320;

struct Conversion {
    std::string_view Flags;
    int Width = 0;
    int Precision = -1;
    char Letter = 0;

    [[nodiscard]] bool HasFlag(char flag) const { return Flags.find(flag) != std::string_view::npos; }
    [[nodiscard]] bool IsOneOf(std::string_view letters) const
    {
        return letters.find(Letter) != std::string_view::npos;
    }
    [[nodiscard]] bool IsUpperCase() const { return Letter < 'a'; }
};

[[nodiscard]] long long ToInteger(const CVxFormatArgument& argument)
{
    if (const auto* integer = std::get_if<long long>(&argument.Value))
        return *integer;
    const auto* real = std::get_if<double>(&argument.Value);
    return real ? ClampToInt(*real) : 0;
}

[[nodiscard]] double ToReal(const CVxFormatArgument& argument)
{
    const auto* real = std::get_if<double>(&argument.Value);
    return real ? *real : double(ToInteger(argument));
}

class Formatter {
public:
    Formatter(std::string_view format, CVxFormatArguments arguments)
        : m_format(format), m_next(arguments.begin()), m_end(arguments.end())
    {}

    QByteArray Run()
    {
        while (!m_format.empty()) {
            const std::string_view literal = Take(m_format.find('%'));
            m_result.append(literal.data(), int(literal.size()));
            if (TakeIf('%'))
                Write(ReadConversion());
        }
        return m_result;
    }

private:
    std::string_view Take(size_t count)
    {
        const std::string_view taken = m_format.substr(0, count);
        m_format.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeAllOf(const char* characters) { return Take(m_format.find_first_not_of(characters)); }

    bool TakeIf(char character) { return !m_format.empty() && m_format.front() == character && !Take(1).empty(); }

    int ReadCount()
    {
        long long count = 0;
        if (!TakeIf('*')) {
            const std::string_view digits = TakeAllOf("0123456789");
            std::from_chars(digits.data(), digits.data() + digits.size(), count);
        } else if (m_next != m_end) {
            count = ToInteger(*m_next++);
        }
        return int(std::clamp<long long>(count, 0, kMaxFieldWidth));
    }

    Conversion ReadConversion()
    {
        Conversion conversion;
        conversion.Flags = TakeAllOf("-+ #0");
        conversion.Width = ReadCount();
        if (TakeIf('.'))
            conversion.Precision = ReadCount();
        TakeAllOf("hlLzjt");
        if (!m_format.empty())
            conversion.Letter = Take(1).front();
        return conversion;
    }

    void Write(const Conversion& conversion)
    {
        if (conversion.Letter == '%')
            m_result += '%';
        else if (conversion.Letter == 'n')
            m_result += QByteArray::number(m_result.size());
        else if (m_next != m_end && conversion.IsOneOf("diuoxXpeEfFgGcsS"))
            WriteArgument(conversion, *m_next++);
    }

    void WriteArgument(const Conversion& conversion, const CVxFormatArgument& argument)
    {
        if (const auto* wide = std::get_if<QStringView>(&argument.Value))
            WriteWideText(conversion, *wide);
        else if (const auto* narrow = std::get_if<std::string_view>(&argument.Value))
            WriteNarrowText(conversion, *narrow);
        else if (conversion.Letter == 'c')
            WriteWideText(conversion, QString(QChar(ushort(ToInteger(argument)))));
        else if (conversion.IsOneOf("eEfFgG"))
            WriteReal(conversion, ToReal(argument));
        else
            WriteInteger(conversion, ToInteger(argument), argument.IsLong);
    }

    void WriteWideText(const Conversion& conversion, QStringView text)
    {
        if (conversion.Precision >= 0 && conversion.Precision < text.size())
            text.truncate(conversion.Precision);
        WritePadded(conversion, text.toUtf8(), int(text.size()));
    }

    void WriteNarrowText(const Conversion& conversion, std::string_view text)
    {
        if (conversion.Precision >= 0)
            text = text.substr(0, size_t(conversion.Precision));
        WritePadded(conversion, QByteArray(text.data(), int(text.size())), int(text.size()));
    }

    void WriteInteger(const Conversion& conversion, long long value, bool isLong)
    {
        const bool isSigned = !conversion.IsOneOf("uoxXp");
        const bool isNegative = isSigned && value < 0;
        const auto bits = static_cast<unsigned long long>(value);
        const unsigned long long magnitude = isNegative ? 0 - bits : isSigned || isLong ? bits : uint32_t(bits);
        const int base = conversion.IsOneOf("xXp") ? 16 : conversion.Letter == 'o' ? 8 : 10;
        const QByteArray digits = QByteArray::number(magnitude, base).rightJustified(conversion.Precision, '0');
        const char* radixPrefix = base == 16 && conversion.HasFlag('#') ? "0x" : "";
        WriteNumber(conversion, isSigned ? GetSign(conversion, isNegative) : radixPrefix, digits);
    }

    void WriteReal(const Conversion& conversion, double value)
    {
        const auto style = conversion.IsOneOf("fF")   ? std::chars_format::fixed
                           : conversion.IsOneOf("eE") ? std::chars_format::scientific
                                                      : std::chars_format::general;
        const int precision = conversion.Precision < 0 ? kDefaultPrecision : conversion.Precision;
        char digits[kMaxDoubleLength + kMaxFieldWidth];
        const char* end = std::to_chars(digits, std::end(digits), std::abs(value), style, precision).ptr;
        WriteNumber(conversion, GetSign(conversion, std::signbit(value)), QByteArray(digits, int(end - digits)));
    }

    [[nodiscard]] static const char* GetSign(const Conversion& conversion, bool isNegative)
    {
        return isNegative ? "-" : conversion.HasFlag('+') ? "+" : conversion.HasFlag(' ') ? " " : "";
    }

    void WriteNumber(const Conversion& conversion, const char* prefix, QByteArray text)
    {
        if (conversion.HasFlag('0') && !conversion.HasFlag('-'))
            text = text.rightJustified(conversion.Width - int(qstrlen(prefix)), '0');
        text.prepend(prefix);
        WritePadded(conversion, conversion.IsUpperCase() ? text.toUpper() : text, text.size());
    }

    void WritePadded(const Conversion& conversion, const QByteArray& text, int length)
    {
        const int padding = std::max(conversion.Width - length, 0);
        if (conversion.HasFlag('-'))
            m_result.append(text).append(padding, ' ');
        else
            m_result.append(padding, ' ').append(text);
    }

    std::string_view m_format;
    const CVxFormatArgument* m_next;
    const CVxFormatArgument* m_end;
    QByteArray m_result;
};

} // namespace

CVxFormatArgument::CVxFormatArgument(const CVxStringA& text) : Value(text.View()) {}

CVxFormatArgument::CVxFormatArgument(const CVxString& text) : Value(text.View()) {}

QByteArray FormatUtf8(std::string_view format, CVxFormatArguments arguments)
{
    return Formatter(format, arguments).Run();
}
