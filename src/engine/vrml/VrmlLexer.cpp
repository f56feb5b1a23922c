#include "engine/vrml/VrmlLexer.h"

#include "engine/vrml/VrmlNode.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Keeps products of a few numbers finite in single precision.
constexpr double kMaxMagnitude = 1e10;

bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ' || c == ',';
}

bool EndsWord(char c)
{
    return IsBlank(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == '"' || c == '#';
}

EVxToken TokenStartingWith(char c)
{
    switch (c) {
    case '{':
        return EVxToken::OpenBrace;
    case '}':
        return EVxToken::CloseBrace;
    case '[':
        return EVxToken::OpenBracket;
    case ']':
        return EVxToken::CloseBracket;
    case '"':
        return EVxToken::String;
    default:
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' ? EVxToken::Number : EVxToken::Word;
    }
}

} // namespace

CVxVrmlLexer::CVxVrmlLexer(std::string_view text) : m_source(text)
{
    if (m_source.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        m_position = kByteOrderMark.size();
    Advance();
}

bool CVxVrmlLexer::Accept(EVxToken token)
{
    if (m_token != token)
        return false;
    Advance();
    return true;
}

bool CVxVrmlLexer::Accept(std::string_view word)
{
    return IsAt(word) && Accept(EVxToken::Word);
}

std::string_view CVxVrmlLexer::Take(EVxToken token)
{
    const std::string_view text = m_text;
    // Exporters like to begin names with a digit, although the language forbids it.
    if (Accept(token) || (token == EVxToken::Word && Accept(EVxToken::Number)))
        return text;
    if (m_token == EVxToken::End)
        throw CVxVrmlError("the file ends too early");
    throw CVxVrmlError("unexpected \"" + QuoteVrmlText(text).toStdString() + '"');
}

double CVxVrmlLexer::TakeNumber()
{
    std::string_view text = Take(EVxToken::Number);
    if (text.front() == '+')
        text.remove_prefix(1);
    const char* const end = text.data() + text.size();

    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t bits = 0;
        std::from_chars(text.data() + 2, end, bits, 16);
        return bits;
    }
    double number = 0;
    std::from_chars(text.data(), end, number);
    return std::isfinite(number) ? std::clamp(number, -kMaxMagnitude, kMaxMagnitude) : 0;
}

QString CVxVrmlLexer::TakeString()
{
    const std::string_view quoted = Take(EVxToken::String);
    QByteArray bytes;
    for (size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && (quoted[i + 1] == '\\' || quoted[i + 1] == '"'))
            ++i;
        bytes += quoted[i];
    }
    return QString::fromUtf8(bytes);
}

int CVxVrmlLexer::Line() const
{
    return 1 + int(std::count(m_source.begin(), m_source.begin() + m_position, '\n'));
}

void CVxVrmlLexer::Advance()
{
    SkipBlanksAndComments();
    const size_t start = m_position;
    m_token = start < m_source.size() ? TokenStartingWith(m_source[start]) : EVxToken::End;

    if (m_token == EVxToken::String) {
        m_position = EndOfString();
    } else if (m_token == EVxToken::Word || m_token == EVxToken::Number) {
        while (m_position < m_source.size() && !EndsWord(m_source[m_position]))
            ++m_position;
    } else if (m_token != EVxToken::End) {
        ++m_position;
    }
    m_text = m_source.substr(start, m_position - start);
}

void CVxVrmlLexer::SkipBlanksAndComments()
{
    while (m_position < m_source.size()) {
        if (m_source[m_position] == '#')
            m_position = std::min(m_source.find_first_of("\r\n", m_position), m_source.size());
        else if (IsBlank(m_source[m_position]))
            ++m_position;
        else
            break;
    }
}

size_t CVxVrmlLexer::EndOfString() const
{
    size_t position = m_position + 1;
    while (position < m_source.size() && m_source[position] != '"')
        position += m_source[position] == '\\' ? 2 : 1;
    return std::min(position + 1, m_source.size());
}
