#include "dialogs/objprops/VrmlPrototypes.h"

#include <QRegularExpression>

namespace {

constexpr QLatin1String kKeyword("PROTO", 5);

/// Finds the next match of a pattern for positions that never go back, and so reads the text only once.
class ForwardSearch {
public:
    ForwardSearch(const QString& text, const char* pattern)
        : m_matches(QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption).globalMatch(text)),
          m_end(text.size())
    {}

    /// The end of the text when there is none.
    int From(int position)
    {
        while (m_found < position && m_found < m_end)
            m_found = m_matches.hasNext() ? m_matches.next().capturedStart() : m_end;
        return m_found;
    }

private:
    QRegularExpressionMatchIterator m_matches;
    const int m_end;
    int m_found = -1;
};

[[nodiscard]] int SkipSpace(const QString& text, int position)
{
    while (position < text.size() && text[position].isSpace())
        ++position;
    return position;
}

[[nodiscard]] int FindNameEnd(const QString& text, int position)
{
    while (position < text.size() && !text[position].isSpace() && text[position] != '[')
        ++position;
    return position;
}

} // namespace

std::vector<CVxVrmlPrototype> FindVrmlPrototypes(const QString& text)
{
    ForwardSearch closingBracket(text, R"(\])");
    ForwardSearch appearanceField(text, R"(field\s++SFNode\s++appearance)");
    std::vector<CVxVrmlPrototype> prototypes;
    for (int position = text.indexOf(kKeyword); position >= 0; position = text.indexOf(kKeyword, position + 1)) {
        if (position > 0 && !text[position - 1].isSpace())
            continue;
        const int nameStart = SkipSpace(text, position + kKeyword.size());
        const int nameEnd = FindNameEnd(text, nameStart);
        position = SkipSpace(text, nameEnd);
        const bool hasInterface = position < text.size() && text[position] == '[';
        if (nameEnd > nameStart) {
            prototypes.push_back({text.mid(nameStart, nameEnd - nameStart),
                                  hasInterface && appearanceField.From(position) < closingBracket.From(position)});
        }
    }
    return prototypes;
}

QByteArray WrapIntoPrototype(QByteArray scene)
{
    const int firstBreak = scene.indexOf('\n');
    const QByteArray lineEnd = firstBreak > 0 && scene.at(firstBreak - 1) == '\r' ? "\r\n" : "\n";
    // The renamed nodes are unknown to the engine, which passes over them.
    scene.replace("Viewpoint", "Remopoint");
    return "#VRML V2.0 utf8" + lineEnd + "PROTO " + kWrappedPrototypeName + "[] { Group { children [" + lineEnd +
           scene + lineEnd + "]}}" + lineEnd;
}
