// The lists of countries and cities in "Language/": the first byte chooses which reader gets the rest.
#include "FuzzSupport.h"
#include "view3d/Cities.h"
#include "widgets/FormLangCountryReader.h"

#include <QComboBox>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    InitFuzzing(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1) {
        for (const CVxCity& city : ReadCities(WriteFuzzInput(data + 1, size - 1, "cities.ini"))) {
            if (!std::isfinite(city.Latitude) || !std::isfinite(city.Longitude) || !std::isfinite(city.TimeZone))
                std::abort();
        }
    } else {
        CVxStringArray codes;
        QComboBox combo;
        CVxFormLangCountryReader(codes, &combo).ReadFile(WriteFuzzInput(data + 1, size - 1, "countries.ini"));
        if (static_cast<int>(codes.size()) != combo.count())
            std::abort();
    }
    return 0;
}
