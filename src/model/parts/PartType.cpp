#include "model/parts/PartType.h"

#include "foundation/text/Localize.h"
#include "model/ModelContext.h"
#include "model/parts/LibraryObjectIds.h"

#include <array>

namespace {

constexpr int kNotLocalized = -1;

struct TypeNames {
    const char* keyword;
    int messageItem; ///< In the section "Messages".
    const char* english;
};

constexpr std::array<TypeNames, kPartTypeCount> kTypeNames{{
    {"Rectangle", 16, "Rectangle"},
    {"Circle", 46, "Circle"},
    {"Ellipse", 15, "Ellipse"},
    {"Triangle", 40, "Triangle"},
    {"Hexagon", 47, "Hexagon"},
    {"Octagon", 55, "Octagon"},
    {"Door", 14, "Door"},
    {"Window", 30, "Window"},
    {"Arrow", 59, "Arrow"},
    {"Line", 104, "Line"},
    {"MeasLine", 73, "Measurement line"},
    {"Compass", 92, "Compass"},
    {"Logo", 122, "Logo"},
    {"Polygon", 125, "Polygon"},
    {"Angle", 142, "Angle"},
    {"EntrTriangle", 158, "Entrance"},
    {"QRCode", kNotLocalized, "QR Code"},
    {"Polyline", 204, "Polyline"},
    {"Table", 210, "Table"},
    {"Label", 44, "Label"},
    {"LibraryObject", 45, "From library"},
    {"ComplexObject", 72, "Complex object"},
    {"Imported", 114, "Imported"},
    {"PageArea", 124, "Page contents"},
}};

[[nodiscard]] const TypeNames& NamesOf(EVxPartType type)
{
    const auto code = static_cast<size_t>(type);
    return kTypeNames[code < kTypeNames.size() ? code : 0];
}

[[nodiscard]] bool IsDoorWithVariants(EVxPartType type, int libObjId)
{
    return type == EVxPartType::Door || IsLibraryDoor(libObjId);
}

} // namespace

CVxString PartTypeToKeyword(EVxPartType type)
{
    return NamesOf(type).keyword;
}

EVxPartType PartTypeFromKeyword(const CVxString& keyword)
{
    for (size_t code = 0; code < kTypeNames.size(); ++code) {
        if (keyword.View() == QLatin1String(kTypeNames[code].keyword))
            return static_cast<EVxPartType>(code);
    }
    return EVxPartType::Rectangle;
}

CVxString GetPartTypeDisplayName(EVxPartType type, int libObjId)
{
    if (libObjId > 0) {
        if (CVxString name = GetModelContext().GetLibraryObjectName(libObjId); !name.IsEmpty())
            return name;
    }
    const TypeNames& names = NamesOf(type);
    return names.messageItem == kNotLocalized ? names.english : Localize("Messages", names.messageItem, names.english);
}

int GetSubTypeCount(EVxPartType type, int libObjId)
{
    const std::pair<bool, int> counts[] = {
        {IsDoorWithVariants(type, libObjId), 20}, {type == EVxPartType::Window, 27},
        {type == EVxPartType::Compass, 4},        {type == EVxPartType::Angle, 2},
        {libObjId == LibObj::kGarageDoor, 3},     {libObjId == LibObj::kPlant, 2},
        {libObjId == LibObj::kStairs, 4},
    };
    for (const auto& [applies, count] : counts) {
        if (applies)
            return count;
    }
    return 1;
}

bool IsSubTypeSideView(EVxPartType type, int libObjId)
{
    return type != EVxPartType::Compass && type != EVxPartType::Angle && libObjId != LibObj::kPlant;
}

int GetHandleTypeCount(EVxPartType type, int libObjId)
{
    return IsDoorWithVariants(type, libObjId) ? 9 : 1;
}
