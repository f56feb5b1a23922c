#include "model/payloads/VelmarWardrobePayload.h"

#include "foundation/ini/IniWriter.h"

#include <algorithm>

namespace {

using Element = CVxWardrobeElement;

constexpr std::string_view kPanelKeyPrefix = "PayloadPanel";
/// From here on the interiors come in pairs: one for the first section, then its mirror image for the last.
constexpr int kFirstOneSidedInterior = 6;

struct Span {
    double x0;
    double x1;
};

constexpr Span kFull{0, 1};
constexpr Span kLeft{0, 0.5};
constexpr Span kRight{0.5, 1};

/// Lists the fittings of one section. Their order is the order in which they are drawn.
class Interior {
public:
    Interior& Shelves(Span span, std::initializer_list<double> heights)
    {
        return Add(Element::Kind::Shelf, span, heights);
    }
    Interior& Rails(Span span, std::initializer_list<double> heights)
    {
        return Add(Element::Kind::Rail, span, heights);
    }
    /// A stack in the left half, given by its edges from the top down.
    Interior& Drawers(const std::vector<double>& edges)
    {
        for (size_t i = 1; i < edges.size(); ++i)
            elements.push_back({Element::Kind::Drawer, kLeft.x0, edges[i], kLeft.x1, edges[i - 1]});
        return *this;
    }
    Interior& Divider(double top)
    {
        elements.push_back({Element::Kind::Divider, 0.5, 0, 0.5, top});
        return *this;
    }
    Interior& DrawerBase() { return Drawers({0.36, 0.27, 0.18, 0.09, 0}).Shelves(kRight, {0.24, 0.12}).Divider(0.36); }

    std::vector<Element> elements;

private:
    Interior& Add(Element::Kind kind, Span span, std::initializer_list<double> heights)
    {
        for (const double height : heights)
            elements.push_back({kind, span.x0, height, span.x1, 1});
        return *this;
    }
};

[[nodiscard]] std::vector<Interior> MakeCatalogue()
{
    std::vector<Interior> catalogue = {
        Interior(),
        Interior().Shelves(kFull, {0.8}).Rails(kFull, {0.76, 0.4}),
        Interior().Shelves(kFull, {0.875, 0.75, 0.625}).Rails(kFull, {0.585}),
        Interior().Shelves(kFull, {0.875, 0.75, 0.625, 0.5}).Rails(kFull, {0.46}),
        Interior().Shelves(kFull, {0.8, 0.667, 0.533, 0.4, 0.266, 0.133}),
        Interior().Shelves(kFull, {0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125}),
    };
    const Interior oneSided[] = {
        Interior()
            .Shelves(kFull, {0.8})
            .Rails(kRight, {0.76, 0.4})
            .Shelves(kLeft, {0.7, 0.6, 0.5, 0.4})
            .Drawers({0.4, 0.31, 0.22})
            .Shelves(kLeft, {0.11})
            .Divider(0.8),
        Interior()
            .Shelves(kFull, {0.8})
            .Rails(kRight, {0.76})
            .Shelves(kLeft, {0.69, 0.58, 0.47, 0.36})
            .Drawers({0.36, 0.27, 0.18})
            .Shelves(kRight, {0.18})
            .Shelves(kFull, {0.09})
            .Divider(0.8),
        Interior().Shelves(kFull, {0.8}).Rails(kFull, {0.76}).Shelves(kFull, {0.36}).DrawerBase(),
        Interior().Shelves(kFull, {0.875, 0.75, 0.625, 0.5, 0.36}).DrawerBase(),
        Interior()
            .Shelves(kFull, {0.875, 0.75, 0.625})
            .Drawers({0.625, 0.535, 0.445, 0.355, 0.265})
            .Shelves(kRight, {0.505, 0.385})
            .Shelves(kFull, {0.125})
            .Divider(0.625),
    };
    for (const Interior& interior : oneSided) {
        catalogue.push_back(interior);
        for (Element& element : catalogue.emplace_back(interior).elements)
            element = {element.kind, 1 - element.x1, element.y0, 1 - element.x0, element.y1};
    }
    return catalogue;
}

[[nodiscard]] bool IsInCatalogue(int type)
{
    return type >= 0 && type < CVxVelmarWardrobePayload::kInteriorCount;
}

} // namespace

std::unique_ptr<CVxPartPayload> CVxVelmarWardrobePayload::Clone() const
{
    return std::make_unique<CVxVelmarWardrobePayload>(*this);
}

CVxString CVxVelmarWardrobePayload::GetParams() const
{
    CVxStringArray types;
    for (const int type : Interiors)
        types.emplace_back(type);
    return CVxString::Formatted("%d|%d|%s|", SectionCount, PanelRows, types.Join(";"));
}

bool CVxVelmarWardrobePayload::SetParams(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    SectionCount = fields.NextInt(SectionCount);
    PanelRows = fields.NextInt(PanelRows);
    Interiors.clear();
    for (CVxStringTokenizer types(fields.NextToken(), ";"); types.HasMoreTokens();)
        Interiors.push_back(types.NextInt());
    Normalize();
    return true;
}

void CVxVelmarWardrobePayload::WriteExtraKeys(CVxIniWriter& writer) const
{
    const CVxAppearance defaultPanel(kDefaultPanelColor);
    for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
        if (Panels[i] != defaultPanel)
            writer.WriteString(kPanelKeyPrefix.data() + CVxStringA(i), Panels[i].ToString(&writer));
    }
}

void CVxVelmarWardrobePayload::ReadExtraKey(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (!key.StartsWith(kPanelKeyPrefix.data()))
        return;
    const int index = key.Mid(kPanelKeyPrefix.size()).ToInt(-1);
    if (index >= 0 && index < static_cast<int>(Panels.size()))
        Panels[index].FromString(value, &reader);
}

bool CVxVelmarWardrobePayload::IsInteriorAllowed(int type, int section) const
{
    if (!IsInCatalogue(type))
        return true; // Perhaps that of a later version, so it is kept.
    if (type < kFirstOneSidedInterior)
        return type != 0;
    return section == (type % 2 == 0 ? 0 : SectionCount - 1);
}

void CVxVelmarWardrobePayload::Normalize()
{
    SectionCount = std::clamp(SectionCount, 1, kMaxCount);
    PanelRows = std::clamp(PanelRows, 1, kMaxCount);
    Interiors.resize(SectionCount, kDefaultInterior);
    Panels.resize(SectionCount * PanelRows, CVxAppearance(kDefaultPanelColor));
    for (int section = 0; section < SectionCount; ++section) {
        if (!IsInteriorAllowed(Interiors[section], section))
            Interiors[section] = kDefaultInterior;
    }
}

bool CVxVelmarWardrobePayload::GetInteriorLayout(int type, std::vector<Element>& elements)
{
    static const std::vector<Interior> catalogue = MakeCatalogue();
    if (!IsInCatalogue(type))
        return false;
    elements.insert(elements.end(), catalogue[type].elements.begin(), catalogue[type].elements.end());
    return true;
}

bool CVxVelmarWardrobePayload::GetElements(std::vector<Element>& elements) const
{
    const int sections = static_cast<int>(Interiors.size());
    for (int section = 0; section < sections; ++section) {
        const size_t first = elements.size();
        GetInteriorLayout(Interiors[section], elements);
        for (size_t i = first; i < elements.size(); ++i) {
            elements[i].x0 = (elements[i].x0 + section) / sections;
            elements[i].x1 = (elements[i].x1 + section) / sections;
        }
    }
    for (int section = 1; section < sections; ++section) {
        const double x = double(section) / sections;
        elements.push_back({Element::Kind::Divider, x, 0, x, 1});
    }
    return !elements.empty();
}

CVxRect CVxVelmarWardrobePayload::GetPanelRect(int index) const
{
    const int rowFromTop = index / SectionCount;
    const double section = index % SectionCount;
    const double row = PanelRows - 1 - rowFromTop;
    return {section / SectionCount, row / PanelRows, (section + 1) / SectionCount, (row + 1) / PanelRows};
}

void CVxVelmarWardrobePayload::ScaleTextures(double fx, double fy)
{
    for (CVxAppearance& panel : Panels)
        panel.ScaleTexture(fx, fy);
}
