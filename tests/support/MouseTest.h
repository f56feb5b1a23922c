#pragma once

#include "support/DocumentTest.h"

/// A document that is worked with the mouse. Points are plan units.
class CVxMouseTest : public CVxDocumentTest {
protected:
    bool Press(const CVxPoint& at, EVxModifiers modifiers = {}, EVxMouseButton button = EVxMouseButton::Left)
    {
        if (button == EVxMouseButton::Left)
            helper.PressedKeys.insert(EVxKey::LeftMouseButton);
        const CVxPoint point = doc.View.PlanToCanvas(at);
        return doc.OnMouseDown(button, modifiers, point.x, point.y);
    }
    void MoveTo(const CVxPoint& at, EVxModifiers modifiers = {})
    {
        const CVxPoint point = doc.View.PlanToCanvas(at);
        doc.OnMouseMove(modifiers, point.x, point.y);
    }
    void Release(const CVxPoint& at, EVxModifiers modifiers = {})
    {
        helper.PressedKeys.erase(EVxKey::LeftMouseButton);
        const CVxPoint point = doc.View.PlanToCanvas(at);
        doc.OnMouseUp(EVxMouseButton::Left, modifiers, point.x, point.y);
    }
    void Click(const CVxPoint& at, EVxModifiers modifiers = {})
    {
        Press(at, modifiers);
        Release(at, modifiers);
    }
    /// In two moves.
    void Drag(const CVxPoint& from, const CVxPoint& to, EVxModifiers modifiers = {})
    {
        Press(from, modifiers);
        MoveTo(LerpPoint(from, to, 0.5), modifiers);
        MoveTo(to, modifiers);
        Release(to, modifiers);
    }

    CVxPoint PositionOf(int index) { return {PartAt(index).PosX, PartAt(index).PosY}; }
    int CountParts() const { return doc.GetFloor().Parts.GetUsedCount(); }
};
