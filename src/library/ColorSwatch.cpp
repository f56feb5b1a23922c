#include "library/ColorSwatch.h"

#include "foundation/ini/Compression.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Localize.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace {

/// Room for some hundred thousand colours, deflated or not.
constexpr int kMaxTableSize = 16 << 20;

/// The fields of a record. The RAL book has six captions, one for each language.
enum Field : size_t { Group, Name, Red, Green, Blue, Caption, English, French, Spanish, Italian, Dutch, RalFieldCount };

[[nodiscard]] Field GetRalCaptionField()
{
    static const QHash<int, Field> kFieldOfLanguage = {
        {1031, Caption}, {1036, French},  {1027, Spanish}, {1034, Spanish},
        {1069, Spanish}, {1110, Spanish}, {1040, Italian}, {1043, Dutch},
    };
    return kFieldOfLanguage.value(CVxLocalize::GetInstance().GetLanguageID(), English);
}

/// Of the rest of the file.
QByteArray InflateTable(CVxIniFileReader& reader)
{
    QByteArray stream(static_cast<int>(std::clamp<qint64>(reader.GetBytesLeft(), 0, kMaxTableSize)), '\0');
    stream.truncate(static_cast<int>(reader.ReadData(stream.size(), stream.data())));
    reader.SkipData(reader.GetBytesLeft());
    return InflateBuffer(stream, kMaxTableSize).value_or(QByteArray());
}

} // namespace

void CVxColorSwatch::LoadFromFile(const CVxString& path)
{
    CVxIniFileReader reader(path);
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty())
        reader.ReadSection(reader.SectionName == "ColorSwatch" ? this : nullptr);
    columns = std::clamp(columns, 0, static_cast<int>(entries.size()));
}

void CVxColorSwatch::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Version")
        reader.FileVersion = version = value.ToInt(1);
    else if (key == "Name")
        name = value;
    else if (key == "Countries")
        countries = CVxStringTokenizer(value, ",").GetAllTokens();
    else if (key == "Columns")
        columns = value.ToInt();
    else if (key == "Data")
        ReadTable(InflateTable(reader));
}

void CVxColorSwatch::ReadTable(const QByteArray& table)
{
    const bool ral = name == kRalClassicName;
    const Field captionField = ral ? GetRalCaptionField() : Caption;
    CVxStringReader reader(table);
    for (bool atEnd = false; !atEnd;) {
        const CVxString line = reader.ReadLine(atEnd);
        const CVxStringArray fields = CVxStringTokenizer(line, ",").GetAllTokens();
        if (line == "br" && !entries.empty()) {
            entries.back().lineBreak = true;
        } else if (ral ? fields.size() == RalFieldCount : fields.size() > Blue) {
            entries.push_back({fields[Group], fields[Name], fields.size() > captionField ? fields[captionField] : "",
                               MakeColor(fields[Red].ToInt(), fields[Green].ToInt(), fields[Blue].ToInt())});
        }
    }
}

CVxStringArray CVxColorSwatch::GetGroups() const
{
    CVxStringArray groups;
    QSet<CVxString> seen = {CVxString()};
    for (const CVxSwatchEntry& entry : entries) {
        if (!seen.contains(entry.group)) {
            seen.insert(entry.group);
            groups.push_back(entry.group);
        }
    }
    return groups;
}

int CVxColorSwatch::FindNearestColor(uint32_t color, const CVxString& group) const
{
    const CVxLab wanted = ColorToLab(color);
    int nearest = -1;
    double shortest = std::numeric_limits<double>::infinity();
    for (size_t index = 0; index < entries.size() && shortest > 0; ++index) {
        if (!entries[index].IsInGroup(group))
            continue;
        const CVxLab lab = ColorToLab(entries[index].color);
        const double distance = std::hypot(lab.L - wanted.L, lab.A - wanted.A, lab.B - wanted.B);
        if (distance < shortest) {
            shortest = distance;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

bool CVxColorSwatch::IsOfferedIn(const CVxString& country) const
{
    return countries.empty() || country.IsEmpty() || countries.Contains(country);
}

CVxColorSwatchList& GetColorSwatches()
{
    static CVxColorSwatchList books;
    return books;
}

CVxString GetSwatchFolder(const CVxString& appFolder)
{
    return appFolder + "swatches/";
}

void LoadColorSwatches(CVxColorSwatchList& books, const CVxString& swatchFolder)
{
    if (!books.empty())
        return;
    for (const CVxString& subFolder : FindFolderEntries(swatchFolder + "*.*", EVxFolderEntries::Folders)) {
        const CVxString folder = swatchFolder + subFolder + "/";
        for (const CVxString& name : FindFolderEntries(folder + "*.vnswatch", EVxFolderEntries::Files)) {
            CVxColorSwatch book;
            book.standard = subFolder == "standard";
            book.LoadFromFile(folder + name);
            if (!book.entries.empty())
                books.push_back(std::move(book));
        }
    }
}
