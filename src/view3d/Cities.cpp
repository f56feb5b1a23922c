#include "view3d/Cities.h"

#include "foundation/ini/IniFileReader.h"

std::vector<CVxCity> ReadCities(const CVxString& path)
{
    std::vector<CVxCity> cities;
    CVxIniFileReader reader(path);
    reader.SkipToFirstSection();
    while (!reader.SectionName.IsEmpty()) {
        const CVxString country(reader.SectionName);
        reader.ReadKeys([&](const CVxStringA& name, const CVxString& value) {
            CVxStringTokenizer fields(value, "|");
            cities.push_back({country, CVxString(name), fields.NextDouble(), fields.NextDouble(), fields.NextDouble()});
        });
    }
    return cities;
}
