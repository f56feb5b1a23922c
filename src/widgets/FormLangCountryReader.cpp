#include "widgets/FormLangCountryReader.h"

#include "foundation/ini/IniFileReader.h"

#include <QComboBox>

void CVxFormLangCountryReader::ReadFile(const CVxString& path)
{
    CVxIniFileReader reader(path);
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty())
        reader.ReadSection(reader.SectionName == "Countries" ? this : nullptr);
}

void CVxFormLangCountryReader::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    m_codes.emplace_back(key);
    m_combo->addItem(value.ToQString());
}
