#include "support/IniSections.h"

#include <QSet>

QByteArray CVxIniSection::Value(const QByteArray& key) const
{
    for (const auto& [name, value] : Keys) {
        if (name == key)
            return value;
    }
    return {};
}

std::vector<CVxIniSection> SplitIniSections(const QByteArray& text)
{
    std::vector<CVxIniSection> sections(1);
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3);
        if (line.startsWith('[') && line.endsWith(']')) {
            sections.push_back({line.mid(1, line.size() - 2), {}});
        } else if (const int equals = line.indexOf('='); equals > 0) {
            sections.back().Keys.emplace_back(line.left(equals), line.mid(equals + 1));
        }
    }
    return sections;
}

QString FindKeysTwice(const QByteArray& text)
{
    QString twice;
    for (const CVxIniSection& section : SplitIniSections(text)) {
        QSet<QByteArray> seen;
        for (const auto& [key, value] : section.Keys) {
            if (seen.contains(key))
                twice += "[" + section.Name + "] " + key + "\n";
            seen.insert(key);
        }
    }
    return twice;
}

namespace {

/// Each line under its section, as "[section] key=value".
QList<QByteArray> GetPlacedLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (const CVxIniSection& section : SplitIniSections(text)) {
        for (const auto& [key, value] : section.Keys)
            lines.push_back("[" + section.Name + "] " + key + "=" + value);
    }
    return lines;
}

} // namespace

std::string DiffIniLines(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> old = GetPlacedLines(before);
    const QList<QByteArray> now = GetPlacedLines(after);
    std::string diff;
    for (const QByteArray& line : old) {
        if (!now.contains(line))
            diff += "- " + line.toStdString() + "\n";
    }
    for (const QByteArray& line : now) {
        if (!old.contains(line))
            diff += "+ " + line.toStdString() + "\n";
    }
    return diff;
}
