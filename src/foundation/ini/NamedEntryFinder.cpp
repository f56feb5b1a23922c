#include "foundation/ini/NamedEntryFinder.h"

#include "foundation/text/Encoding.h"

#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

constexpr char kUtf16Mark[] = "\xFF\xFE";
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";
/// Up to so many different last bytes of names, the text is searched for each of them, which the C library does far
/// faster than a loop over every byte; the text is mostly numbers, and names rarely end alike.
constexpr size_t kMostSearchedNameEnds = 8;

[[nodiscard]] constexpr bool IsLineEnd(int unit)
{
    return unit == '\r' || unit == '\n';
}

[[nodiscard]] constexpr bool IsStepEnd(char byte)
{
    return byte == '|' || IsLineEnd(byte);
}

[[nodiscard]] constexpr bool IsStepStart(char byte)
{
    return byte == '|' || byte == '/' || byte == '\\';
}

} // namespace

CVxNamedEntryFinder::CVxNamedEntryFinder(const std::vector<CVxString>& names, qint64 textSize)
{
    m_nameBytes.reserve(names.size());
    for (const CVxString& name : names) {
        const QByteArray& bytes = m_nameBytes.emplace_back(CVxStringA(name).ToQByteArray());
        // No field holds such a name.
        if (bytes.isEmpty() || std::any_of(bytes.cbegin(), bytes.cend(), IsStepEnd))
            continue;
        m_names.emplace(std::string_view(bytes.constData(), size_t(bytes.size())), name.ToQString());
        m_longestName = std::max(m_longestName, size_t(bytes.size()));
        if (!std::exchange(m_isNameEnd[uchar(bytes.back())], true))
            m_nameEnds.push_back(bytes.back());
    }
    if (!m_names.empty())
        m_text.reserve(int(std::clamp<qint64>(textSize, 0, std::numeric_limits<int>::max())));
}

QSet<QString> CVxNamedEntryFinder::Finish()
{
    const QByteArray text = std::exchange(m_text, {});
    if (m_names.empty())
        return {};
    const auto view = [](const QByteArray& bytes) { return std::string_view(bytes.constData(), size_t(bytes.size())); };
    if (text.startsWith(kUtf16Mark)) {
        FindInUtf8(view(ToUtf8Lines(view(text).substr(qstrlen(kUtf16Mark)))));
    } else {
        const size_t mark = text.startsWith(kUtf8Mark) ? qstrlen(kUtf8Mark) : 0;
        FindInUtf8(view(text).substr(mark));
    }
    return std::move(m_named);
}

void CVxNamedEntryFinder::FindInUtf8(std::string_view text)
{
    m_line = {};
    const auto checkAt = [&](size_t at) {
        if (at + 1 == text.size() || IsStepEnd(text[at + 1]))
            CheckStepBefore(text, at + 1);
    };
    if (m_nameEnds.size() > kMostSearchedNameEnds) {
        for (size_t at = 0; at < text.size(); ++at) {
            if (m_isNameEnd[uchar(text[at])])
                checkAt(at);
        }
        return;
    }
    for (const char end : m_nameEnds) {
        for (size_t at = text.find(end); at != std::string_view::npos; at = text.find(end, at + 1))
            checkAt(at);
    }
}

QByteArray CVxNamedEntryFinder::ToUtf8Lines(std::string_view utf16)
{
    QByteArray utf8;
    std::u16string line;
    // A last half of a unit is no character.
    for (size_t at = 0; at + 1 < utf16.size(); at += 2) {
        const char16_t unit = qFromLittleEndian<quint16>(utf16.data() + at);
        if (!IsLineEnd(unit)) {
            line += unit;
            continue;
        }
        utf8 += WStrToUtf8(CVxString(line.data(), int(line.size()))).ToQByteArray() + '\n';
        line.clear();
    }
    return utf8 + WStrToUtf8(CVxString(line.data(), int(line.size()))).ToQByteArray();
}

void CVxNamedEntryFinder::CheckStepBefore(std::string_view text, size_t end)
{
    Line& line = GetLineAround(text, end - 1);
    if (line.Equals == std::string_view::npos || end - 1 <= line.Equals)
        return;
    if (line.FirstBeyondAscii < end) {
        // Beyond ASCII the reader decodes the value, and ends it at the first byte that is not UTF-8.
        if (!std::exchange(line.IsDecoded, true))
            NoteFieldsOfDecodedValue(text.substr(line.Equals + 1, line.End - line.Equals - 1));
        return;
    }
    size_t start = end;
    while (start > line.Equals + 1 && !IsStepStart(text[start - 1])) {
        if (end - --start > m_longestName)
            return;
    }
    Note(text.substr(start, end - start));
}

CVxNamedEntryFinder::Line& CVxNamedEntryFinder::GetLineAround(std::string_view text, size_t place)
{
    if (m_line.Start <= place && place < m_line.End)
        return m_line;
    m_line = {};
    m_line.Start = place;
    while (m_line.Start > 0 && !IsLineEnd(text[m_line.Start - 1]))
        --m_line.Start;
    m_line.End = std::min(text.find_first_of("\r\n", place), text.size());
    const std::string_view line = text.substr(m_line.Start, m_line.End - m_line.Start);
    // A section's header, a line without a key, and a key without a name hold no value.
    const size_t equals = line.find('=');
    if (line.front() == '[' || equals == 0 || equals == std::string_view::npos)
        return m_line;
    m_line.Equals = m_line.Start + equals;
    const auto value = line.cbegin() + ptrdiff_t(equals) + 1;
    m_line.FirstBeyondAscii =
        m_line.Start +
        size_t(std::find_if(value, line.cend(), [](char byte) { return uchar(byte) >= 0x80; }) - line.cbegin());
    return m_line;
}

void CVxNamedEntryFinder::NoteFieldsOfDecodedValue(std::string_view value)
{
    const QString fields = Utf8ToWStr(CVxStringA(value.data(), int(value.size()))).ToQString();
    for (const QStringRef& field : fields.splitRef('|', Qt::SkipEmptyParts)) {
        const int step = std::max(field.lastIndexOf('/'), field.lastIndexOf('\\'));
        const QByteArray name = field.mid(step + 1).toUtf8();
        Note(std::string_view(name.constData(), size_t(name.size())));
    }
}

void CVxNamedEntryFinder::Note(std::string_view step)
{
    if (const auto found = m_names.find(step); found != m_names.end())
        m_named.insert(found->second);
}
