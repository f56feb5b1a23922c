#include "model/parts/Part.h"
#include "model/payloads/PayloadDrawing.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "model/vrml/VrmlAppearance.h"
#include "model/vrml/VrmlBox.h"
#include "model/vrml/VrmlContext.h"

namespace {

constexpr double kBoardMetres = 0.018;
constexpr char kRailAppearance[] = "appearance Appearance{material Material {diffuseColor .8 .8 .8}}";

// Only the faces that can be seen are written.
constexpr EVxBoxFaces kUprightFaces = EVxBoxFace::Left | EVxBoxFace::Right | EVxBoxFace::Front;
constexpr EVxBoxFaces kLevelFaces = EVxBoxFace::Bottom | EVxBoxFace::Top | EVxBoxFace::Front;

/// Collects the boxes of a wardrobe in its unit cube.
class BoardWriter {
public:
    BoardWriter(const CVxPart& part, const CVxPart* parent, const CVxStringA& appearanceField, double scale)
        : m_factors(part, parent)
    {
        const double thickness = FractionOf(kBoardMetres, scale);
        m_board = {FractionOf(thickness, part.Width), FractionOf(thickness, part.ZHeight),
                   FractionOf(thickness, part.Height)};
        CVxStringA firstUse;
        MakeVrmlAppearanceDefUse(appearanceField, firstUse, m_carcass);
        Box(0, 1, 0, 1, 0, m_board.z, EVxBoxFace::Front | EVxBoxFace::Back, firstUse);
    }

    void AddElement(const CVxWardrobeElement& element)
    {
        const auto [kind, x0, y0, x1, y1] = element;
        const CVxPoint3D half = m_board / 2;
        switch (kind) {
        case CVxWardrobeElement::Kind::Divider:
            return Box(x0 - half.x, x0 + half.x, y0, y1, m_board.z, 0.91, kUprightFaces, m_carcass);
        case CVxWardrobeElement::Kind::Shelf:
            return Box(x0, x1, y0 - half.y, y0 + half.y, m_board.z, 0.9, kLevelFaces, m_carcass);
        case CVxWardrobeElement::Kind::Rail:
            return Box(x0, x1, y0 - half.y, y0 + half.y, 0.5 - half.z, 0.5 + half.z, EVxBoxFace::Front,
                       kRailAppearance);
        case CVxWardrobeElement::Kind::Drawer:
            return Box(x0, x1, y0, y1 - half.y, m_board.z, 0.9, kLevelFaces, m_carcass);
        }
    }

    void AddDoorPanel(double x0, double x1, double y0, double y1, const CVxStringA& appearanceNode)
    {
        Box(x0, x1, y0, y1, 0, 0.95, EVxBoxFace::Front, "appearance " + appearanceNode);
    }

    CVxStringA FinishWithFrame()
    {
        Box(0, m_board.x, 0, 1, 0, 1, kUprightFaces, m_carcass);
        Box(1 - m_board.x, 1, 0, 1, 0, 1, kUprightFaces, m_carcass);
        Box(0, 1, 0, m_board.y, 0, 1, kLevelFaces, m_carcass);
        Box(0, 1, 1 - m_board.y, 1, 0, 1, kLevelFaces, m_carcass);
        return "Group {children [\r\n" + m_boxes + "  ]}\r\n";
    }

private:
    void Box(double x0, double x1, double y0, double y1, double z0, double z1, EVxBoxFaces faces,
             const CVxStringA& appearanceField)
    {
        m_boxes += MakeVrmlBoxShape(x0, x1, y0, y1, z0, z1, faces, m_factors.y, m_factors.z, appearanceField);
    }

    CVxTextureFactors m_factors;
    CVxPoint3D m_board;   ///< The thickness of a board along each axis.
    CVxStringA m_carcass; ///< Refers to the appearance that the back panel defines.
    CVxStringA m_boxes;
};

} // namespace

CVxStringA CVxVelmarWardrobePayload::WriteVrml(const CVxPart& part, const CVxStringA& appearanceField,
                                               CVxVrmlContext& context, const CVxPart* parent) const
{
    std::vector<CVxWardrobeElement> elements;
    if (!GetElements(elements))
        return {};

    BoardWriter writer(part, parent, appearanceField, context.Scale);
    for (const CVxWardrobeElement& element : elements)
        writer.AddElement(element);
    for (int i = 0; i < static_cast<int>(Panels.size()); ++i) {
        const CVxRect panel = GetPanelRect(i);
        writer.AddDoorPanel(panel.left, panel.right, panel.top, panel.bottom,
                            MakeVrmlAppearance(part, Panels[i], false, context, part.Width, part.Height));
    }
    return writer.FinishWithFrame();
}
