#include "editors/walls/WallEditor.h"

namespace {

constexpr char kSection[] = "Vintora Wall Editor";

} // namespace

std::optional<CVxString> CVxWallEditor::GetCopyText()
{
    const CVxWallElement selected = GetSelected();
    if (const CVxWall* wall = GetWall(selected))
        return CVxString::Formatted("[%s]\r\nWall1=%s\r\n", kSection, wall->ToText());
    if (const CVxWallHole* hole = GetHole(selected))
        return CVxString::Formatted("[%s]\nHole1=%s\r\n", kSection, hole->ToText());
    return {};
}

bool CVxWallEditor::PasteText(const CVxString& text)
{
    if (IsCalibrating())
        return true; // Nothing could be undone or kept.
    CVxStringReader reader{CVxStringA(text)};
    reader.SkipToFirstSection();
    if (reader.SectionName != kSection)
        return false;

    EndGesture();
    SetModified(true);
    const CVxRect bounds = m_project->GetWallsBounds();
    reader.ReadSection(this);
    m_menuSelection = {};
    SelectByTouch({});
    FinishWallChange(bounds);
    return true;
}

void CVxWallEditor::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& /*reader*/)
{
    if (key.StartsWith("Wall")) {
        CVxWall wall;
        wall.Thickness = GetFloor().WallThickness;
        wall.HeightFrom = GetFloor().WallZHeight;
        wall.FromText(value);
        if (wall.HasUsableEnds())
            GetWalls().Walls.push_back(std::move(wall));
    } else if (key.StartsWith("Hole")) {
        CVxWallHole hole;
        hole.FromText(value);
        if (hole.HasArea())
            GetWalls().Holes.push_back(std::move(hole));
    }
}
