#include "app/LanguageMatch.h"

int MatchLanguage(const CVxLocalize& localize, const CVxString& systemLanguage)
{
    constexpr int kEnglish = 1033;
    std::optional<int> match;
    CVxString name;
    for (int number = 0, id = 0; localize.GetLanguage(number, name, id); ++number) {
        const CVxString& code = localize.FindLanguageByID(id)->LanguageCode;
        if (!code.IsEmpty() && (code == systemLanguage || (!match && code == systemLanguage.Left(2))))
            match = id;
    }
    return match.value_or(kEnglish);
}
