#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/Appearance.h"
#include "model/payloads/PartPayload.h"

#include <vector>

/// One fitting inside a wardrobe, in fractions of its front: x along the width, y up from the floor.
struct CVxWardrobeElement {
    enum class Kind { Divider, Shelf, Rail, Drawer };

    Kind kind = Kind::Divider;
    double x0 = 0;
    double y0 = 0;
    double x1 = 0; ///< A divider has x0 here.
    double y1 = 0; ///< Means nothing for shelves and rails.
};

/// A sliding-door wardrobe: sections of equal width, each with an interior from a catalogue and a column of door
/// panels. Call Normalize after changing the members.
class CVxVelmarWardrobePayload : public CVxPartPayload {
public:
    static constexpr int kMaxCount = 100; ///< Of sections, and of panel rows.
    static constexpr int kInteriorCount = 16;
    static constexpr int kDefaultInterior = 2;
    static constexpr uint32_t kDefaultPanelColor = 0xEEDEDE;

    CVxVelmarWardrobePayload() { Normalize(); }

    [[nodiscard]] static CVxString GetStaticTypeName() { return "VelmarWardrobe"; }

    [[nodiscard]] CVxString GetTypeName() const override { return GetStaticTypeName(); }
    [[nodiscard]] std::unique_ptr<CVxPartPayload> Clone() const override;
    [[nodiscard]] CVxString GetParams() const override;
    bool SetParams(const CVxString& text) override;
    bool DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners& exactCorners,
                  bool useFrontColor) const override;
    bool DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit unit, const CVxIntCorners& corners,
                  bool useFrontColor, bool exchanged, EVxDrawFlags flags) const override;
    CVxStringA WriteVrml(const CVxPart& part, const CVxStringA& appearanceField, CVxVrmlContext& context,
                         const CVxPart* parent) const override;
    void WriteExtraKeys(CVxIniWriter& writer) const override;
    void ReadExtraKey(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;
    void ScaleTextures(double fx, double fy) override;

    /// The front without the doors; false when there is nothing inside.
    bool DrawInterior(const CVxPart& part, CVxDC& dc, EVxUnit unit, const CVxIntCorners& corners, bool exchanged) const;

    /// Interiors with drawers stand only at their own end of the wardrobe, and the empty one nowhere.
    [[nodiscard]] bool IsInteriorAllowed(int type, int section) const;
    /// Fits the two lists to the counts and replaces the interiors that are not allowed.
    void Normalize();
    /// Appends the elements of one interior, in the unit square of its section. False for an unknown type.
    static bool GetInteriorLayout(int type, std::vector<CVxWardrobeElement>& elements);
    /// Appends the elements of all sections and the dividers between them. False when the list stays empty.
    bool GetElements(std::vector<CVxWardrobeElement>& elements) const;

    int SectionCount = 2;
    int PanelRows = 1;
    std::vector<int> Interiors{kDefaultInterior, 9};
    std::vector<CVxAppearance> Panels; ///< Row by row from the top, each from x = 0.

private:
    /// In fractions of the front, whose y runs upwards: `top` is the lower edge.
    [[nodiscard]] CVxRect GetPanelRect(int index) const;
};
