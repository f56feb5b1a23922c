#include "support/IniSections.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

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
    // The keys of a list, which its format repeats for each item.
    static const QSet<QByteArray> kListKeys = {"[Annotations] ItemPoly", "[Annotations] ItemProps"};
    QString twice;
    for (const CVxIniSection& section : SplitIniSections(text)) {
        QSet<QByteArray> seen;
        for (const auto& [key, value] : section.Keys) {
            if (seen.contains(key) && !kListKeys.contains("[" + section.Name + "] " + key))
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

QString FindUnderivedGroupKeys(const QByteArray& text, bool idsFromSlots)
{
    static const QRegularExpression partSection("^Part(\\d+)(\\.\\d+)*$");
    std::map<QByteArray, const CVxIniSection*> parts;
    const std::vector<CVxIniSection> sections = SplitIniSections(text);
    for (const CVxIniSection& section : sections) {
        if (partSection.match(section.Name).hasMatch())
            parts[section.Name] = &section;
    }
    QString faults;
    for (const auto& [name, section] : parts) {
        const QByteArray type = section->Value("Type");
        const bool group = type == "ComplexObject";
        int members = 0;
        while (parts.count(name + '.' + QByteArray::number(members + 1)))
            ++members;
        const QByteArray count = group || type == "Table" ? QByteArray::number(members) : QByteArray();
        if (section->Value("SubPartCount") != count || (count.isEmpty() && members > 0))
            faults += name + " holds " + QByteArray::number(members) + " sub-parts\n";

        const int dot = name.lastIndexOf('.');
        const CVxIniSection* parent = dot < 0 ? nullptr : parts.at(name.left(dot));
        QByteArray id;
        if (!parent && (!group || idsFromSlots))
            id = group ? QByteArray::number(name.mid(4).toInt() + 1) : QByteArray();
        else if (!parent)
            continue; // A group on the clipboard keeps the id that it was read with.
        else if (parent->Value("Type") == "ComplexObject")
            id = parent->Value("GroupID");
        else if (group)
            continue; // A group among the cells of a table keeps the id that it was read with.
        if (section->Value("GroupID") != id)
            faults += name + " has the group id " + section->Value("GroupID") + "\n";
    }
    return faults;
}
