#include "foundation/text/LanguageFile.h"

#include "foundation/ini/IniFileReader.h"

#include <new>

bool CVxLocFileInfo::ReadHeader(const CVxString& path)
{
    Path = path;
    CVxIniFileReader reader(path, kCodePageUnknown, kFileCeiling);
    CodePage = reader.GetCodePage();
    try {
        reader.SkipToFirstSection();
        while (!reader.SectionName.IsEmpty() && reader.SectionName != "Main")
            reader.ReadSection(nullptr);
        if (!reader.SectionName.IsEmpty())
            reader.ReadSection(this);
    } catch (const std::bad_alloc&) {
        reader.Failure = EVxReadFailure::NoMemory;
    }
    m_refused = reader.Failure != EVxReadFailure::None;
    if (m_refused)
        Name.Empty();
    return !Name.IsEmpty();
}

void CVxLocFileInfo::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Encoding") {
        CodePage = GetCodePageFromEncoding(value);
        reader.SetCodePage(CodePage);
    } else if (key == "Language") {
        Name = value;
    } else if (key == "LanguageID") {
        CVxStringTokenizer fields(value, ";");
        LanguageID = fields.NextInt();
        LanguageCode = fields.NextToken();
    } else if (key == "DefCountry") {
        DefaultCountry = value;
    } else if (key == "HelpFile") {
        HelpFile = value;
    } else if (key == "Whatsnew") {
        WhatsNewFile = value;
    } else if (key == "Credits") {
        Credits = UnescapeLineBreaks(value, true);
    } else if (key == "Direction") {
        RightToLeft = value == "RTL";
    }
}

bool CVxLocStrings::GetItem(int item, CVxString& text) const
{
    const CVxString found = m_items.value(item);
    if (found.IsEmpty())
        return false;
    text = found;
    return true;
}

void CVxLocStrings::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader&)
{
    static const CVxStringA prefix = "Item";
    if (!key.StartsWith(prefix))
        return;
    if (const int item = key.Mid(prefix.GetLength()).ToInt(-1); item >= 0)
        SetItem(item, UnescapeLineBreaks(value, true));
}
