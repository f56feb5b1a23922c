#include "library/LibraryPage.h"

#include "foundation/text/Localize.h"

namespace {

constexpr char kSection[] = "LibraryPages";

struct Category {
    const char* Key;
    int Item;
    const char* Title;
};

constexpr Category kCategories[CVxLibraryPage::kBuiltInCount] = {
    {"UserDefined", 0, "My Objects"},
    {"Shapes", 1, "Basic Shapes"},
    {"DoorsWindows", 2, "Doors and Windows"},
    {"Stairs", 3, "Stairs and Railings"},
    {"Construction", 4, "Construction"},
    {"LivingRoom", 5, "Living Room"},
    {"DiningRoom", 6, "Tables and Chairs"},
    {"Kitchen", 7, "Kitchen"},
    {"Bedroom", 8, "Bedroom"},
    {"Bathroom", 9, "Bathroom"},
    {"Office", 10, "Office"},
    {"Lighting", 11, "Lighting"},
    {"Appliances", 12, "Appliances"},
    {"Accessories", 13, "Accessories"},
    {"Garden", 14, "Garden and Outdoors"},
};

[[nodiscard]] const Category* FindCategory(EVxLibraryPageType type)
{
    const auto index = static_cast<size_t>(type);
    return index < std::size(kCategories) ? &kCategories[index] : nullptr;
}

} // namespace

CVxLibraryPage::CVxLibraryPage(CVxString name, bool onDemand)
    : Name(std::move(name)), OnDemand(onDemand), m_type(EVxLibraryPageType::Named)
{}

CVxString CVxLibraryPage::GetDisplayName() const
{
    const Category* category = FindCategory(m_type);
    return Name.IsEmpty() && category ? Localize(kSection, category->Item, category->Title) : Name;
}

CVxString CVxLibraryPage::GetUniqueName() const
{
    const Category* category = FindCategory(m_type);
    if (category && m_type != EVxLibraryPageType::UserDefined)
        return category->Key;
    if (!UniquePageName.IsEmpty())
        return UniquePageName;
    return Name.IsEmpty() && category ? CVxString(category->Key) : Name;
}
