#include "library/UpdateVersionInfo.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/text/Encoding.h"

void CVxUpdateVersionInfo::Load(const CVxString& path, int languageId)
{
    const CVxStringA languageSection = CVxStringA::Formatted("D-0x%04x", languageId);
    CVxIniFileReader reader(path);
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty())
        reader.ReadSection(reader.SectionName == "Version" || reader.SectionName == languageSection ? this : nullptr);
}

void CVxUpdateVersionInfo::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    if (key == "VersionNum")
        VersionNum = ParseIniInt(value, VersionNum);
    else if (key == "VersionTxt")
        VersionTxt = value;
    else if (key == "Download")
        Download = CVxStringA(value);
    else if (key == "Description")
        Description = UnescapeLineBreaks(value);
    else if (key == "MajorVersionNum")
        MajorVersionNum = ParseIniInt(value, MajorVersionNum);
    else if (key == "MajorVersionDesc")
        MajorVersionDesc = UnescapeLineBreaks(value);
}
