#include "foundation/text/String.h"

#include "foundation/text/Encoding.h"
#include "foundation/text/NumberText.h"

#include <QByteArrayMatcher>
#include <QHash>
#include <QLocale>
#include <QStringMatcher>

#include <cmath>
#include <ostream>

namespace {

constexpr int kSignificantDigits = 6;

/// Thai has digits of its own, which nobody wants on a plan.
[[nodiscard]] QLocale GetNumberLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::Thai ? QLocale(QLocale::English) : locale;
}

[[nodiscard]] QString ToGeneralText(double number, int digits)
{
    QLocale locale = GetNumberLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'g', digits);
}

// These serve QString and QByteArray alike.

template <typename Text>
[[nodiscard]] Text WithoutOuterBlanks(const Text& text)
{
    int first = 0;
    int end = text.size();
    while (first < end && text.at(first) == ' ')
        ++first;
    while (end > first && text.at(end - 1) == ' ')
        --end;
    return text.mid(first, end - first);
}

/// Qt's own replace moves the rest of the text once for every thousand matches, which a long line of them in a file
/// makes quadratic; this builds the result in one pass.
template <typename Text, typename Matcher>
[[nodiscard]] Text WithAllReplaced(const Text& text, const Text& oldText, const Text& newText)
{
    if (oldText.isEmpty())
        return text;
    const Matcher matcher(oldText);
    int found = matcher.indexIn(text, 0);
    if (found < 0)
        return text;
    Text result;
    result.reserve(text.size());
    int start = 0;
    for (; found >= 0; found = matcher.indexIn(text, start)) {
        result.append(text.constData() + start, found - start);
        result.append(newText);
        start = found + oldText.size();
    }
    result.append(text.constData() + start, text.size() - start);
    return result;
}

template <typename Text>
[[nodiscard]] int FileNameStart(const Text& path)
{
    return path.lastIndexOf('/') + 1;
}

template <typename Text>
[[nodiscard]] Text FileTitleOf(const Text& path)
{
    const int start = FileNameStart(path);
    const int dot = path.lastIndexOf('.');
    return path.mid(start, dot < start ? -1 : dot - start);
}

template <typename Text>
[[nodiscard]] Text ExtensionOf(const Text& path)
{
    const int dot = path.lastIndexOf('.');
    return dot < 0 ? Text() : path.mid(dot);
}

} // namespace

CVxStringA::CVxStringA(const CVxString& text) : CVxStringA(WStrToUtf8(text)) {}

CVxStringA& CVxStringA::operator+=(const CVxStringA& text)
{
    m_bytes += text.m_bytes;
    return *this;
}

CVxStringA& CVxStringA::operator+=(const char* text)
{
    m_bytes += text;
    return *this;
}

CVxStringA& CVxStringA::operator+=(char byte)
{
    m_bytes += byte;
    return *this;
}

bool CVxStringA::EqualsNoCase(const CVxStringA& other) const
{
    return ToUpper() == other.ToUpper();
}

void CVxStringA::Replace(int position, int count, const CVxStringA& text)
{
    m_bytes.replace(position, count, text.m_bytes);
}

CVxStringA CVxStringA::Left(int count) const
{
    return Mid(0, count);
}

CVxStringA CVxStringA::Mid(int position, int count) const
{
    return m_bytes.mid(position, count < 0 ? -1 : count);
}

CVxStringA CVxStringA::Right(int count) const
{
    return m_bytes.right(count);
}

CVxStringA CVxStringA::ReplaceAll(const CVxStringA& oldText, const CVxStringA& newText) const
{
    return WithAllReplaced<QByteArray, QByteArrayMatcher>(m_bytes, oldText.m_bytes, newText.m_bytes);
}

CVxStringA CVxStringA::Trim() const
{
    return WithoutOuterBlanks(m_bytes);
}

CVxStringA CVxStringA::ToLower() const
{
    return CVxStringA(CVxString(*this).ToLower());
}

CVxStringA CVxStringA::ToUpper() const
{
    return CVxStringA(CVxString(*this).ToUpper());
}

CVxStringA CVxStringA::GetFolder() const
{
    return Left(FileNameStart(m_bytes));
}

CVxStringA CVxStringA::GetFileName() const
{
    return Mid(FileNameStart(m_bytes));
}

CVxStringA CVxStringA::GetFileTitle() const
{
    return FileTitleOf(m_bytes);
}

CVxStringA CVxStringA::GetExtension() const
{
    return ExtensionOf(m_bytes);
}

int CVxStringA::ToInt(int defaultValue) const
{
    const bool isHexadecimal = GetLength() >= 3 && StartsWith("0x");
    int value = defaultValue;
    ScanUtf8(View().substr(isHexadecimal ? 2 : 0), isHexadecimal ? "%x" : "%d", {&value});
    return value;
}

double CVxStringA::ToDouble() const
{
    return CVxString(*this).ToDouble();
}

void CVxStringA::SetDouble(double number, int precision)
{
    m_bytes = ToGeneralText(number, precision < 0 ? kSignificantDigits : precision).toUtf8();
}

CVxString::CVxString(QString text) : m_text(std::move(text))
{
    if (const int zero = m_text.indexOf(QChar()); zero >= 0)
        m_text.truncate(zero);
}

CVxString CVxString::Verbatim(QString text)
{
    CVxString result;
    result.m_text = std::move(text);
    return result;
}

QString CVxString::ToQString() const
{
    return CVxString(m_text).m_text;
}

CVxString& CVxString::operator+=(const CVxString& text)
{
    m_text += text.m_text;
    return *this;
}

CVxString& CVxString::operator+=(QChar unit)
{
    m_text += unit;
    return *this;
}

bool CVxString::EqualsNoCase(const CVxString& other) const
{
    return ToUpper() == other.ToUpper();
}

void CVxString::Replace(int position, int count, const CVxString& text)
{
    m_text.replace(position, count, text.m_text);
}

CVxString CVxString::Left(int count) const
{
    return Mid(0, count);
}

CVxString CVxString::Mid(int position, int count) const
{
    return Verbatim(m_text.mid(position, count < 0 ? -1 : count));
}

CVxString CVxString::Right(int count) const
{
    return Verbatim(m_text.right(count));
}

CVxString CVxString::ReplaceAll(const CVxString& oldText, const CVxString& newText) const
{
    return Verbatim(WithAllReplaced<QString, QStringMatcher>(m_text, oldText.m_text, newText.m_text));
}

CVxString CVxString::Trim() const
{
    return Verbatim(WithoutOuterBlanks(m_text));
}

CVxString CVxString::ToLower() const
{
    return Verbatim(m_text.toLower());
}

CVxString CVxString::ToUpper() const
{
    return Verbatim(m_text.toUpper());
}

CVxString CVxString::GetFolder() const
{
    return Left(FileNameStart(m_text));
}

CVxString CVxString::GetFileName() const
{
    return Mid(FileNameStart(m_text));
}

CVxString CVxString::GetFileTitle() const
{
    return FileTitleOf(m_text);
}

CVxString CVxString::GetExtension() const
{
    return ExtensionOf(m_text);
}

CVxString CVxString::ToForwardSlashes() const
{
    return Verbatim(QString(m_text).replace('\\', '/'));
}

CVxString CVxString::FormatList(const CVxString& format, CVxFormatArguments arguments)
{
    return QString::fromUtf8(FormatUtf8(WStrToUtf8(format).View(), arguments));
}

int CVxString::ToInt(int defaultValue) const
{
    return CVxStringA(m_text.toLatin1()).ToInt(defaultValue);
}

std::optional<double> CVxString::TryToDouble() const
{
    bool ok = false;
    const double number = QLocale().toDouble(m_text, &ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double CVxString::ToDouble() const
{
    if (const std::optional<double> number = TryToDouble())
        return *number;
    throw "bad_cast";
}

void CVxString::SetDouble(double number, int decimals)
{
    if (decimals < 0) {
        m_text = ToGeneralText(number, kSignificantDigits);
        return;
    }
    QLocale locale = GetNumberLocale();
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    m_text = locale.toString(number, 'f', decimals);
}

CVxString FormatHex(uint32_t value, int digits, bool withPrefix)
{
    return CVxString(FormatHexA(value, digits, withPrefix));
}

CVxStringA FormatHexA(uint32_t value, int digits, bool withPrefix)
{
    return CVxStringA::Formatted("%s%0*X", withPrefix ? "0x" : "", digits, value);
}

CVxString MaskFieldSeparators(const CVxString& text)
{
    return text.ReplaceAll("|", "¦");
}

uint qHash(const CVxString& text, uint seed)
{
    return qHash(text.View(), seed);
}

uint qHash(const CVxStringA& text, uint seed)
{
    return qHash(text.ToQByteArray(), seed);
}

std::ostream& operator<<(std::ostream& stream, const CVxString& text)
{
    return stream << CVxStringA(text);
}

std::ostream& operator<<(std::ostream& stream, const CVxStringA& text)
{
    return stream << text.View();
}
