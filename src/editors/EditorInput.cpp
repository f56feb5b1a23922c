#include "editors/EditorInput.h"

#include "core/AppDoc.h"
#include "model/selection/HandleMetrics.h"

#include <algorithm>

bool IsClosingCommandOr(EVxCommand command, std::initializer_list<EVxCommand> others)
{
    return command == EVxCommand::AcceptChanges || command == EVxCommand::DiscardChanges ||
           std::find(others.begin(), others.end(), command) != others.end();
}

bool IsUndoCommand(EVxCommand command)
{
    return command == EVxCommand::Undo || command == EVxCommand::Redo;
}

bool IsZoomCommand(EVxCommand command)
{
    return command == EVxCommand::BestFit || command == EVxCommand::ZoomIn || command == EVxCommand::ZoomOut;
}

bool IsEnterKey(EVxKey key)
{
    return key == EVxKey::Enter || key == static_cast<EVxKey>(Qt::Key_Return);
}

bool HandleClosingKey(EVxKey key, EVxModifiers modifiers)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const bool discards = key == EVxKey::Escape;
    const bool accepts = IsEnterKey(key) && modifiers.testFlag(EVxModifier::Control);
    if (doc.Gesture.Mode != EVxMouseMode::None || !(discards || accepts))
        return false;
    doc.EndEditingMode(discards);
    return true;
}

CVxPoint GetArrowOffset(EVxKey key)
{
    const CVxPoint direction((key == EVxKey::Right) - (key == EVxKey::Left),
                             (key == EVxKey::Down) - (key == EVxKey::Up));
    return direction / CVxAppDoc::GetInstance().View.DisplayedScale;
}

CVxPoint CanvasToPixel(double x, double y)
{
    return CVxPoint(x, y) - CVxAppDoc::GetInstance().View.GetOrigin();
}

bool IsLeftButtonHeld()
{
    return GetAppHelper().IsKeyPressed(EVxKey::LeftMouseButton);
}

double GetMarkerPickDistance()
{
    return GetAppHelper().IsTouchMode() ? 2 * kMarkerPickDistance : kMarkerPickDistance;
}

bool IsWithinSquare(const CVxPoint& a, const CVxPoint& b, double halfSide)
{
    return std::abs(a.x - b.x) <= halfSide && std::abs(a.y - b.y) <= halfSide;
}

CVxPoint GetTurnHandle(const CVxPoint& pixel, double degrees)
{
    constexpr double kDistance = 24;
    return pixel + CVxPoint(0, -kDistance).Rotated(degrees);
}

int GetTurnAngle(const CVxPoint& offset, EVxModifiers modifiers)
{
    constexpr int kStep = 45;
    // The tolerance keeps an exact diagonal from being cut down to 44 degrees.
    const int fromUp = ClampToInt(CVxPoint(std::abs(offset.x), offset.y).GetAngle() + kGeometryTolerance);
    const int degrees = offset.x < 0 ? 360 - fromUp : fromUp;
    return (modifiers.testFlag(EVxModifier::Shift) ? (degrees + kStep / 2) / kStep * kStep : degrees) % 360;
}

void ShowSelectionChange()
{
    GetAppHelper().RepaintPlan();
    GetAppHelper().UpdateObjectToolbar();
}

void RepaintAround(const std::vector<CVxPoint>& points, int margin)
{
    if (points.empty())
        return;
    CVxRect bounds(points.front(), points.front());
    for (const CVxPoint& point : points)
        bounds.UnionPoint(bounds, point);
    const CVxViewState& view = CVxAppDoc::GetInstance().View;
    CVxIntRect area = (bounds * view.Zoom + view.GetOrigin()).GetIntRect();
    InflateIntRect(area, margin, margin);
    GetAppHelper().RepaintPlan(&area);
}

bool CVxPointDrag::IsBeyondThreshold(const CVxPoint& pixel) const
{
    return pixel.DistanceTo(PressPixel) >= CVxHandleMetrics::GetDragStartDistance();
}

CVxPoint CVxPointDrag::GetTarget(const CVxPoint& pixel) const
{
    const double zoom = CVxAppDoc::GetInstance().View.Zoom;
    return GetAppHelper().IsTouchMode() ? StartPosition + (pixel - PressPixel) / zoom : pixel / zoom;
}
