#pragma once

#include "foundation/text/FormatArgument.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

/// Narrow text: INI keys, section names, and UTF-8 on its way into or out of a file. Copies are cheap.
/// Every operation means what it means for CVxString.
class CVxStringA {
public:
    CVxStringA() = default;
    CVxStringA(const char* text) : m_bytes(text) {}
    CVxStringA(const char* text, int count) : m_bytes(text, count) {}
    CVxStringA(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    CVxStringA(const std::string& text) : m_bytes(QByteArray::fromStdString(text)) {}
    /// The text as UTF-8.
    explicit CVxStringA(const CVxString& text);
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char>, int> = 0>
    explicit CVxStringA(T number) : m_bytes(QByteArray::number(+number))
    {}
    explicit CVxStringA(double number) { SetDouble(number); }

    [[nodiscard]] const QByteArray& ToQByteArray() const { return m_bytes; }
    [[nodiscard]] std::string_view View() const { return {m_bytes.constData(), size_t(m_bytes.size())}; }
    [[nodiscard]] const char* c_str() const { return m_bytes.constData(); }
    [[nodiscard]] int GetLength() const { return m_bytes.size(); }
    [[nodiscard]] bool IsEmpty() const { return m_bytes.isEmpty(); }
    void Empty() { m_bytes.clear(); }
    [[nodiscard]] char GetAt(int index) const { return index >= 0 && index < GetLength() ? m_bytes.at(index) : '\0'; }
    char& operator[](int index) { return m_bytes.data()[index]; }

    CVxStringA& operator+=(const CVxStringA& text);
    CVxStringA& operator+=(const char* text);
    CVxStringA& operator+=(char byte);
    friend CVxStringA operator+(CVxStringA a, const CVxStringA& b) { return std::move(a += b); }
    friend CVxStringA operator+(CVxStringA a, char b) { return std::move(a += b); }

    [[nodiscard]] int Compare(const CVxStringA& other) const { return View().compare(other.View()); }
    [[nodiscard]] bool EqualsNoCase(const CVxStringA& other) const;
    friend bool operator==(const CVxStringA& a, const CVxStringA& b) { return a.View() == b.View(); }
    friend bool operator==(const CVxStringA& a, const char* b) { return a.View() == (b ? b : ""); }
    friend bool operator!=(const CVxStringA& a, const CVxStringA& b) { return !(a == b); }
    friend bool operator!=(const CVxStringA& a, const char* b) { return !(a == b); }
    friend bool operator<(const CVxStringA& a, const CVxStringA& b) { return a.Compare(b) < 0; }

    [[nodiscard]] int Find(char byte, int start = 0) const { return m_bytes.indexOf(byte, start); }
    [[nodiscard]] int Find(const CVxStringA& text, int start = 0) const { return m_bytes.indexOf(text.m_bytes, start); }
    [[nodiscard]] bool Contains(const CVxStringA& text) const { return Find(text) >= 0; }
    [[nodiscard]] bool StartsWith(const CVxStringA& text) const { return m_bytes.startsWith(text.m_bytes); }
    [[nodiscard]] bool StartsWith(const char* text) const { return m_bytes.startsWith(text); }
    [[nodiscard]] bool EndsWith(const CVxStringA& text) const { return m_bytes.endsWith(text.m_bytes); }

    void Replace(int position, int count, const CVxStringA& text);
    [[nodiscard]] CVxStringA Left(int count) const;
    [[nodiscard]] CVxStringA Mid(int position, int count = -1) const;
    [[nodiscard]] CVxStringA Right(int count) const;
    [[nodiscard]] CVxStringA ReplaceAll(const CVxStringA& oldText, const CVxStringA& newText) const;
    [[nodiscard]] CVxStringA Trim() const;
    [[nodiscard]] CVxStringA ToLower() const;
    [[nodiscard]] CVxStringA ToUpper() const;

    [[nodiscard]] CVxStringA GetFolder() const;
    [[nodiscard]] CVxStringA GetFileName() const;
    [[nodiscard]] CVxStringA GetFileTitle() const;
    [[nodiscard]] CVxStringA GetExtension() const;

    template <typename... Arguments>
    void Format(const char* format, const Arguments&... arguments)
    {
        m_bytes = FormatUtf8(format, {arguments...});
    }
    template <typename... Arguments>
    [[nodiscard]] static CVxStringA Formatted(const char* format, const Arguments&... arguments)
    {
        return FormatUtf8(format, {arguments...});
    }

    [[nodiscard]] int ToInt(int defaultValue = 0) const;
    [[nodiscard]] double ToDouble() const;
    /// The user's form of the number with `precision` significant digits (-1: six).
    void SetDouble(double number, int precision = -1);

private:
    QByteArray m_bytes;
};

/// The program's text: UTF-16, cheap to copy. It converts implicitly from QString and from UTF-8 literals.
class CVxString {
public:
    CVxString() = default;
    CVxString(const char* utf8) : m_text(QString::fromUtf8(utf8)) {}
    CVxString(const char16_t* text) : m_text(QStringView(text).toString()) {}
    /// Exactly `count` units, zeros included.
    CVxString(const char16_t* text, int count) : m_text(reinterpret_cast<const QChar*>(text), count) {}
    /// The text up to its first zero unit.
    CVxString(QString text);
    CVxString(const std::u16string& text) : CVxString(text.data(), int(text.size())) {}
    /// The bytes read as UTF-8.
    explicit CVxString(const CVxStringA& text) : m_text(QString::fromUtf8(text.c_str())) {}
    explicit CVxString(QChar unit) : m_text(unit) {}
    explicit CVxString(char unit) : m_text(QLatin1Char(unit)) {}
    explicit CVxString(char16_t unit) : m_text(QChar(unit)) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    explicit CVxString(T number) : m_text(QString::number(+number))
    {}
    /// The number as the user reads it; see SetDouble. Files take DoubleToWStr instead.
    explicit CVxString(double number) { SetDouble(number); }

    [[nodiscard]] QString ToQString() const;
    [[nodiscard]] QStringView View() const { return m_text; }
    [[nodiscard]] const char16_t* c_str() const { return reinterpret_cast<const char16_t*>(m_text.utf16()); }
    [[nodiscard]] int GetLength() const { return m_text.size(); }
    [[nodiscard]] bool IsEmpty() const { return m_text.isEmpty(); }
    /// Removes the text.
    void Empty() { m_text.clear(); }
    /// Zero outside the text.
    [[nodiscard]] char16_t GetAt(int index) const
    {
        return index >= 0 && index < GetLength() ? m_text.at(index).unicode() : 0;
    }
    QChar& operator[](int index) { return m_text.data()[index]; }

    CVxString& operator+=(const CVxString& text);
    CVxString& operator+=(QChar unit);
    friend CVxString operator+(CVxString a, const CVxString& b) { return std::move(a += b); }
    friend CVxString operator+(CVxString a, QChar b) { return std::move(a += b); }

    /// Orders by unit value, not by language.
    [[nodiscard]] int Compare(const CVxString& other) const { return m_text.compare(other.m_text); }
    [[nodiscard]] bool EqualsNoCase(const CVxString& other) const;
    /// Whether both hold the very same text buffer, as copies do until one changes: then they are equal.
    [[nodiscard]] bool IsSharedWith(const CVxString& other) const { return m_text.isSharedWith(other.m_text); }
    friend bool operator==(const CVxString& a, const CVxString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CVxString& a, const CVxString& b) { return a.m_text != b.m_text; }
    friend bool operator<(const CVxString& a, const CVxString& b) { return a.m_text < b.m_text; }

    /// The first occurrence at or after `start`, or -1.
    [[nodiscard]] int Find(QChar unit, int start = 0) const { return m_text.indexOf(unit, start); }
    [[nodiscard]] int Find(const CVxString& text, int start = 0) const { return m_text.indexOf(text.m_text, start); }
    [[nodiscard]] bool Contains(const CVxString& text) const { return Find(text) >= 0; }
    [[nodiscard]] bool StartsWith(const CVxString& text) const
    {
        return text.IsEmpty() || m_text.startsWith(text.m_text);
    }
    [[nodiscard]] bool EndsWith(const CVxString& text) const { return text.IsEmpty() || m_text.endsWith(text.m_text); }

    /// Replaces `count` units in place.
    void Replace(int position, int count, const CVxString& text);
    /// A negative count takes all there is.
    [[nodiscard]] CVxString Left(int count) const;
    [[nodiscard]] CVxString Mid(int position, int count = -1) const;
    [[nodiscard]] CVxString Right(int count) const;
    [[nodiscard]] CVxString ReplaceAll(const CVxString& oldText, const CVxString& newText) const;
    /// Removes blanks only; tabs and line ends stay.
    [[nodiscard]] CVxString Trim() const;
    [[nodiscard]] CVxString ToLower() const;
    [[nodiscard]] CVxString ToUpper() const;

    /// Of "a/b.txt" these give "a/", "b.txt", "b" and ".txt". Only "/" separates; the extension starts at the last dot
    /// of the whole text.
    [[nodiscard]] CVxString GetFolder() const;
    [[nodiscard]] CVxString GetFileName() const;
    [[nodiscard]] CVxString GetFileTitle() const;
    [[nodiscard]] CVxString GetExtension() const;
    [[nodiscard]] CVxString ToForwardSlashes() const;

    /// Replaces the text by a printf-style formatting that never depends on a locale; see FormatUtf8.
    template <typename... Arguments>
    void Format(const CVxString& format, const Arguments&... arguments)
    {
        *this = FormatList(format, {arguments...});
    }
    /// Format as an expression.
    template <typename... Arguments>
    [[nodiscard]] static CVxString Formatted(const CVxString& format, const Arguments&... arguments)
    {
        return FormatList(format, {arguments...});
    }

    /// The leading decimal number, or the hexadecimal one after "0x" (all 32 bits of it).
    [[nodiscard]] int ToInt(int defaultValue = 0) const;
    /// True for an integer above 0.
    [[nodiscard]] bool ToBool(bool defaultValue = false) const { return ToInt(defaultValue ? 1 : 0) > 0; }
    /// The text as a finite number in the user's locale. Files take ScanDouble instead.
    [[nodiscard]] std::optional<double> TryToDouble() const;
    /// Like TryToDouble, but throws the `const char*` "bad_cast" for what is no number.
    [[nodiscard]] double ToDouble() const;
    /// The number in the user's locale: six significant digits for negative `decimals`, else that many decimals and
    /// group separators.
    void SetDouble(double number, int decimals = -1);

private:
    [[nodiscard]] static CVxString FormatList(const CVxString& format, CVxFormatArguments arguments);
    [[nodiscard]] static CVxString Verbatim(QString text);

    QString m_text;
};

/// A list of texts.
class CVxStringArray : public std::vector<CVxString> {
public:
    using std::vector<CVxString>::vector;

    /// The index of the first equal entry, or -1.
    [[nodiscard]] int Find(const CVxString& text) const;
    [[nodiscard]] bool Contains(const CVxString& text) const { return Find(text) != -1; }
    [[nodiscard]] CVxString Join(const CVxString& separator) const;
};

/// Splits a text at one separator. Separators in a row give empty tokens; one at the very end gives none.
class CVxStringTokenizer {
public:
    /// Only the first unit of `separator` counts.
    CVxStringTokenizer(CVxString text, const CVxString& separator);

    [[nodiscard]] bool HasMoreTokens() const { return m_position < m_text.GetLength(); }
    /// Empty once the text is used up.
    CVxString NextToken();
    /// The next token as a stored number; the default when it is missing or unreadable.
    int NextInt(int defaultValue = 0);
    double NextDouble(double defaultValue = 0);
    CVxStringArray GetAllTokens();

private:
    CVxString m_text;
    QChar m_separator;
    int m_position = 0;
};

/// Upper-case hexadecimal, padded with zeros to at least `digits`, optionally after "0x".
[[nodiscard]] CVxString FormatHex(uint32_t value, int digits, bool withPrefix);
[[nodiscard]] CVxStringA FormatHexA(uint32_t value, int digits, bool withPrefix);

/// The text with "¦" for every "|", so that it can be one field of a "|"-separated record.
[[nodiscard]] CVxString MaskFieldSeparators(const CVxString& text);

[[nodiscard]] uint qHash(const CVxString& text, uint seed = 0);
[[nodiscard]] uint qHash(const CVxStringA& text, uint seed = 0);
std::ostream& operator<<(std::ostream& stream, const CVxString& text);
std::ostream& operator<<(std::ostream& stream, const CVxStringA& text);

template <>
struct std::hash<CVxString> {
    size_t operator()(const CVxString& text) const { return qHash(text); }
};
