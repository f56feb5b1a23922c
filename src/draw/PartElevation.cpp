#include "draw/PaneLayouts.h"
#include "draw/PartShapes.h"
#include "foundation/graphics/ShapeDrawing.h"

namespace {

constexpr uint32_t kHandleColor = 0xC8C8C8;
constexpr uint32_t kHandleOutlineColor = 0x707070;

/// An upright box on the device that is drawn into by fractions of its size.
struct Front {
    void Rectangle(const CVxRect& r = {0, 0, 1, 1}) const
    {
        DrawPlanRectangle(dc, left, top, width, height, r.left, r.top, r.right, r.bottom);
    }
    void Line(const CVxPoint& from, const CVxPoint& to) const
    {
        DrawPlanLine(dc, left, top, width, height, from.x, from.y, to.x, to.y);
    }
    [[nodiscard]] CVxPoint At(const CVxPoint& fractions) const
    {
        return {left + fractions.x * width, top + fractions.y * height};
    }
    [[nodiscard]] Front Mirrored() const { return {dc, left + width, top, -width, height}; }
    [[nodiscard]] Front Leaf(int index, int count) const
    {
        return {dc, left + index * width / count, top, width / count, height};
    }
    /// In the order of a part in its side-view placement.
    [[nodiscard]] CVxIntCorners GetSymbolCorners() const
    {
        const CVxIntRect box(ClampToInt(left), ClampToInt(top), ClampToInt(left + width), ClampToInt(top + height));
        return {{{box.right, box.bottom}, {box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}}};
    }

    CVxDC& dc;
    double left;
    double top;
    double width;
    double height;
};

/// In fractions of a leaf that is hinged on the left. A piece without an extent is left out.
struct Handle {
    CVxRect plate;
    CVxPoint knob;
    double knobRadius;
    CVxPoint leverFrom;
    CVxPoint leverTo;
};

/// By `CVxPart::HandleType`.
constexpr Handle kHandles[] = {
    {{}, {}, 0, {}, {}},
    {{0.89, 0.5, 0.94, 0.6}, {}, 0, {0.92, 0.53}, {0.82, 0.53}},
    {{}, {0.92, 0.53}, 0.025, {0.92, 0.53}, {0.82, 0.53}},
    {{0.89, 0.5, 0.95, 0.6}, {0.91, 0.535}, 0.055, {}, {}},
    {{}, {0.91, 0.535}, 0.055, {}, {}},
    {{}, {}, 0, {0.9, 0.5}, {0.9, 0.6}},
    {{}, {}, 0, {0.9, 0.45}, {0.9, 0.65}},
    {{0.1, 0.55, 0.9, 0.63}, {}, 0, {}, {}},
    {{0.85, 0.45, 0.95, 0.55}, {}, 0, {}, {}},
};

void DrawHandle(const Front& leaf, int handleType)
{
    if (handleType < 0 || handleType >= static_cast<int>(std::size(kHandles)))
        return;
    const Handle& handle = kHandles[handleType];
    {
        const CVxBrushScope brush(leaf.dc, kHandleColor);
        const CVxPenScope pen(leaf.dc, kHandleOutlineColor);
        if (!handle.plate.IsEmpty()) {
            const CVxRect plate(leaf.At(handle.plate.TopLeft()), leaf.At(handle.plate.BottomRight()));
            DrawPlanRectangle(leaf.dc, 0, 0, 1, 1, plate.left, plate.top, plate.right, plate.bottom);
        }
        if (handle.knobRadius > 0) {
            const auto [x, y] = leaf.At(handle.knob);
            const double radius = handle.knobRadius * std::abs(leaf.width);
            leaf.dc.Ellipse(ClampToInt(x - radius + 0.5), ClampToInt(y - radius + 0.5), ClampToInt(x + radius + 1),
                            ClampToInt(y + radius + 1));
        }
    }
    if (handle.leverFrom != handle.leverTo)
        leaf.Line(handle.leverFrom, handle.leverTo);
}

[[nodiscard]] bool IsDoubleDoor(int libObjId)
{
    return libObjId == LibObj::kDoubleDoor || libObjId == LibObj::kTwoWayDoubleDoor;
}

[[nodiscard]] int GetLeafCount(int libObjId)
{
    switch (libObjId) {
    case LibObj::kBifoldDoorBack:
    case LibObj::kBifoldDoorFront:
        return 2;
    case LibObj::kFoldingDoor3Back:
    case LibObj::kFoldingDoor3Front:
        return 3;
    case LibObj::kFoldingDoor4Back:
    case LibObj::kFoldingDoor4Front:
        return 4;
    default:
        return IsDoubleDoor(libObjId) ? 2 : 1;
    }
}

void DrawLeaf(const Front& leaf, const CVxDoorLayout& layout)
{
    leaf.Rectangle();
    const CVxBrushScope glass(leaf.dc, kGlassColor);
    for (const CVxRect& pane : layout.Panes)
        leaf.Rectangle(pane);
    for (const CVxPaneBar& bar : layout.Bars)
        leaf.Line(bar.Start, bar.End);
}

void DrawDoorCasing(const CVxPart& door, const Front& front, double scale)
{
    const CVxRect opening(front.At({0, 0}), front.At({1, 1}));
    const CVxIntRect inner = opening.GetIntRect();
    const double casing = scale * door.Thickness;
    const CVxIntRect outer =
        CVxRect(opening.left - casing, opening.top - casing, opening.right + casing, opening.bottom).GetIntRect();
    const CVxIntPoint outline[] = {{inner.left, inner.bottom},  {inner.left, inner.top},     {inner.right, inner.top},
                                   {inner.right, inner.bottom}, {outer.right, outer.bottom}, {outer.right, outer.top},
                                   {outer.left, outer.top},     {outer.left, outer.bottom}};
    const auto brush = SelectFrameBrush(front.dc, door);
    front.dc.Polygon(outline, std::size(outline));
}

void DrawDoorFront(const CVxPart& door, const Front& front, double scale)
{
    const int leaves = GetLeafCount(door.LibObjID);
    for (int index = 0; index < leaves; ++index)
        DrawLeaf(front.Leaf(index, leaves), GetPaneLayoutTable().GetDoorLayout(door.SubType));

    if (IsDoubleDoor(door.LibObjID)) {
        DrawHandle(front.Leaf(1, leaves).Mirrored(), door.HandleType);
        DrawHandle(front.Leaf(0, leaves), door.HandleType);
    } else {
        DrawHandle(front.Leaf(leaves - 1, leaves), door.HandleType);
    }
    if (HasFrame(door))
        DrawDoorCasing(door, front, scale);
}

void DrawWindowFront(const CVxPart& window, const Front& front, EVxUnit unit, double scale)
{
    if (front.width <= 0 || front.height <= 0)
        return front.Rectangle();

    const auto toFractions = [&](double length) {
        return CVxPoint(1 / front.width, 1 / front.height) * (scale * length);
    };
    if (HasFrame(window)) {
        const auto brush = SelectFrameBrush(front.dc, window);
        const CVxPoint casing = toFractions(window.Thickness);
        front.Rectangle({casing.Opposite(), CVxPoint(1, 1) + casing});
    }
    {
        const CVxBrushScope glass(front.dc, kGlassColor);
        front.Rectangle();
    }

    const CVxPoint half = toFractions(ConvertUnits(kThickBarCentimetres, EVxUnit::Centimetre, unit) / 2);
    for (const CVxPaneBar& bar : GetPaneLayoutTable().GetWindowBars(window.SubType)) {
        const double x = GetBarCentre(bar.Start.x, half.x);
        const double y = GetBarCentre(bar.Start.y, half.y);
        if (!bar.Thick)
            front.Line(bar.Start, bar.End);
        else if (IsVerticalBar(bar))
            front.Rectangle({x - half.x, bar.Start.y, x + half.x, bar.End.y});
        else
            front.Rectangle({bar.Start.x, y - half.y, bar.End.x, y + half.y});
    }
}

void DrawGarageDoorFront(const CVxPart& door, const Front& front)
{
    enum { kPlain, kDashedSections };
    front.Rectangle();
    if (door.SubType == kPlain)
        return;
    const CVxPenScope pen(front.dc, door.SubType == kDashedSections ? EVxPenStyle::Dash : EVxPenStyle::Solid, 0,
                          kColorBlack);
    for (double y : {0.25, 0.5, 0.75})
        front.Line({0, y}, {1, y});
}

void DrawSymbolFront(const CVxPart& part, const Front& front, EVxUnit unit)
{
    constexpr EVxViewSide kFront = EVxViewSide::Bottom;
    const CVxIntCorners corners = front.GetSymbolCorners();
    if (part.Payload && part.Payload->DrawSide(part, front.dc, kFront, unit, corners, part.FrontColorEnable, false, {}))
        return;
    if (GetSubTypeCount(part.Type, part.LibObjID) < 2 &&
        !part.DrawSideSymbolById(front.dc, part.LibObjID, kFront, corners, part.FrontColorEnable, false))
        front.Rectangle();
}

} // namespace

void CVxPart::DrawElevation(CVxDC& dc, EVxUnit unit, double left, double top, double scale, bool useHeight) const
{
    if (!HasFiniteGeometry(*this))
        return;
    if (Type == EVxPartType::Compass || Type == EVxPartType::Angle)
        return DrawPlanShape(dc, nullptr, unit, left, top, scale, {}, 0, 1);
    if (LibObjID == LibObj::kPlant)
        return DrawPlan(dc, nullptr, unit, left, top, scale, {});

    const Front front{dc, left, top, scale * Width, scale * (useHeight ? Height : ZHeight)};
    const CVxBrushScope brush(dc, AppearFill.Main.Color, EVxFillStyle::Solid);
    const CVxPenScope pen(dc, kColorBlack);
    if (Type == EVxPartType::Door || IsLibraryDoor(LibObjID))
        DrawDoorFront(*this, front, scale);
    else if (Type == EVxPartType::Window && GetSubTypeCount(Type, LibObjID) > 1)
        DrawWindowFront(*this, front, unit, scale);
    else if (LibObjID == LibObj::kGarageDoor)
        DrawGarageDoorFront(*this, front);
    else
        DrawSymbolFront(*this, front, unit);
}
