#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <vector>

/// One section of an INI text as it stands, its lines in order.
struct CVxIniSection {
    QByteArray Name;
    std::vector<std::pair<QByteArray, QByteArray>> Keys;

    /// Empty when it has no such key.
    [[nodiscard]] QByteArray Value(const QByteArray& key) const;
};

/// The sections of an INI text in order, with the lines before the first under an empty name.
std::vector<CVxIniSection> SplitIniSections(const QByteArray& text);
/// Each key that a section holds more than once, as "[section] key", but for the keys of a list such as the strokes of
/// the annotations; empty when there is none.
QString FindKeysTwice(const QByteArray& text);
/// The lines of one text that the other lacks, "-" before those of `before` and "+" before those of `after`, each
/// under its section, for a readable failure; empty when both hold the same lines in the same sections.
std::string DiffIniLines(const QByteArray& before, const QByteArray& after);
/// The part sections whose sub-part count or group id is not what the writer derives from the sections themselves:
/// the count of those that follow, and the group id of the part that holds them, which the members of a group repeat.
/// `idsFromSlots`, as in a project, asks each top-level group for its slot + 1, where the clipboard keeps its own.
QString FindUnderivedGroupKeys(const QByteArray& text, bool idsFromSlots);
