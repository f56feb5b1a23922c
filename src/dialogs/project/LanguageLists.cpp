#include "dialogs/project/LanguageLists.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "widgets/FormLangCountryReader.h"

#include <QComboBox>
#include <QListWidget>

namespace {

/// Speaks for the program while no language file is loaded.
constexpr int kEnglishId = 1033;

} // namespace

void FillLanguageLists(QListWidget* languages, QComboBox* countries, CVxStringArray& codes)
{
    CVxFormLangCountryReader(codes, countries).ReadFile(CVxAppDoc::GetInstance().AppFolder + "Language/countries.ini");

    const CVxLocalize& localize = CVxLocalize::GetInstance();
    const int loaded = localize.GetLanguageID() > 1 ? localize.GetLanguageID() : kEnglishId;
    const int count = localize.GetLanguageCount();
    for (int number = 0; number < count; ++number) {
        CVxString name;
        int id = 0;
        if (localize.GetLanguage(number, name, id)) {
            auto* item = new QListWidgetItem(name.ToQString(), languages);
            item->setData(Qt::UserRole, id);
        }
    }
    languages->setEnabled(count > 0);
    languages->sortItems();

    CVxString country;
    for (int row = 0; row < languages->count(); ++row) {
        if (languages->item(row)->data(Qt::UserRole).toInt() != loaded)
            continue;
        languages->setCurrentRow(row);
        if (const CVxLocFileInfo* file = localize.FindLanguageByID(loaded))
            country = file->DefaultCountry;
        break;
    }
    if (const CVxString& chosen = CVxOptions::GetInstance()->Country; !chosen.IsEmpty())
        country = chosen;
    const auto found = country.IsEmpty() ? codes.end() : std::find(codes.begin(), codes.end(), country);
    countries->setCurrentIndex(found == codes.end() ? -1 : static_cast<int>(found - codes.begin()));
}

int GetChosenLanguageId(const QListWidget* languages)
{
    const QListWidgetItem* item = languages->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

CVxString GetChosenCountry(const QComboBox* countries, const CVxStringArray& codes)
{
    const int index = countries->currentIndex();
    return index >= 0 && index < static_cast<int>(codes.size()) ? codes[index] : CVxString();
}
