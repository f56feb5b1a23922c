#include "core/MouseInput.h"

#include "core/AppDoc.h"

bool IsPinned(const CVxPart& part)
{
    return part.Locked.testFlag(EVxPartLock::Position);
}

bool ExtendsSelection(EVxModifiers modifiers)
{
    return modifiers.testFlag(EVxModifier::Shift) || modifiers.testFlag(EVxModifier::Control);
}

CVxPoint PrepareMouseEvent(const CVxAppDoc& doc, EVxMouseButton button, EVxModifiers& modifiers, double x, double y)
{
    doc.RoundToDisplayScale(x, y);
    if (doc.Gesture.SelectMore && button == EVxMouseButton::Left)
        modifiers |= EVxModifier::Control;
    return {x, y};
}

int FindPartUnder(const CVxAppDoc& doc, const CVxPoint& point, bool preferSelected)
{
    return doc.FindPartAt(ClampToInt(point.x), ClampToInt(point.y), preferSelected);
}

bool IsOnlyShown(const CVxAppDoc& doc, const CVxPart& part)
{
    return part.AppTag < 0 && doc.IsModeActive(EVxEditingMode::Side);
}

CVxPart* FindEditableCell(CVxPart& part, const CVxPoint& point)
{
    CVxPart* cell = nullptr;
    if (part.Selected && part.Type == EVxPartType::Table)
        part.FindTableCell(point.x, point.y, nullptr, nullptr, &cell);
    return cell;
}
