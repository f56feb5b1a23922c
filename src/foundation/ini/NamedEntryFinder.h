#pragma once

#include "foundation/text/String.h"

#include <QByteArray>
#include <QSet>

#include <array>
#include <string_view>
#include <unordered_map>
#include <vector>

/// Finds which of a container's entries the owner's text names, from the text's bytes as they are unpacked, so that
/// only its owner reads the text again. An entry is named by a field of a value, itself or as the last step of a path
/// (`wood.jpg`, `./wood.jpg`, `wood.jpg||0|1`); a name anywhere else names nothing that the owner reads. The text is
/// taken as CVxIniFileReader takes it: UTF-8, or UTF-16 after its mark, and each value only up to its first byte that
/// is not UTF-8.
class CVxNamedEntryFinder {
public:
    /// `textSize` is what the text declares, for which room is made at once.
    CVxNamedEntryFinder(const std::vector<CVxString>& names, qint64 textSize);

    /// The next bytes of the text.
    void Take(std::string_view bytes)
    {
        if (!m_names.empty())
            m_text.append(bytes.data(), int(bytes.size()));
    }
    /// The names of the entries named, after the last bytes of the text.
    [[nodiscard]] QSet<QString> Finish();

private:
    /// The line around a place in the text, and where its key ends.
    struct Line {
        size_t Start = 0;
        size_t End = 0;
        size_t Equals = std::string_view::npos; ///< npos when the line holds no value.
        size_t FirstBeyondAscii = 0;            ///< Of its value; its end when there is none.
        bool IsDecoded = false;
    };

    void FindInUtf8(std::string_view text);
    [[nodiscard]] static QByteArray ToUtf8Lines(std::string_view utf16);
    /// A name's last byte stands before `end`, and a field or line ends there.
    void CheckStepBefore(std::string_view text, size_t end);
    Line& GetLineAround(std::string_view text, size_t place);
    void NoteFieldsOfDecodedValue(std::string_view value);
    void Note(std::string_view step);

    std::vector<QByteArray> m_nameBytes; ///< The names in UTF-8, which m_names views.
    std::unordered_map<std::string_view, QString> m_names;
    size_t m_longestName = 0;
    std::array<bool, 256> m_isNameEnd{}; ///< By the last byte of a name.
    std::vector<char> m_nameEnds;
    QByteArray m_text;
    Line m_line; ///< The line of the last step looked at.
    QSet<QString> m_named;
};
