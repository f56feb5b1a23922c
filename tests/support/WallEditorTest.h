#pragma once

#include "editors/walls/WallEditor.h"
#include "support/GeometryPrinting.h"
#include "support/MouseTest.h"

/// The default room with the wall editor about to start. Its walls are 0 top, 1 left, 2 bottom and 3 right.
class CVxWallEditorTest : public CVxMouseTest {
protected:
    void Start() { doc.ExecuteCommand(EVxCommand::EditWalls); }
    void Accept() { doc.ExecuteCommand(EVxCommand::AcceptChanges); }
    void Escape() { editor.OnKeyDown(EVxKey::Escape, {}); }
    void Draw(EVxCommand tool, const CVxPoint& from, const CVxPoint& to, EVxModifiers modifiers = {})
    {
        doc.ExecuteCommand(tool);
        Drag(from, to, modifiers);
    }
    void ClickPoints(EVxCommand tool, std::initializer_list<CVxPoint> points)
    {
        doc.ExecuteCommand(tool);
        for (const CVxPoint& point : points) {
            MoveTo(point);
            Click(point);
        }
    }
    void RightClick(const CVxPoint& at) { Press(at, {}, EVxMouseButton::Right); }
    bool DoubleClick(const CVxPoint& at)
    {
        const CVxPoint point = doc.View.PlanToCanvas(at);
        return doc.OnDoubleClick(point.x, point.y);
    }

    std::vector<CVxWall>& Walls() { return doc.GetFloor().Walls.Walls; }
    std::vector<CVxWallHole>& Holes() { return doc.GetFloor().Walls.Holes; }
    bool HasWall(const CVxPoint& from, const CVxPoint& to)
    {
        return std::any_of(Walls().begin(), Walls().end(),
                           [&](const CVxWall& wall) { return wall.From == from && wall.To == to; });
    }

    CVxWallEditor& editor = doc.GetEditor<CVxWallEditor>();
};
