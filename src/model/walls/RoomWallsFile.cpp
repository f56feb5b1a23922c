#include "model/walls/RoomWalls.h"

#include "foundation/ini/IniWriter.h"

namespace {

/// The number after the prefix means nothing: entries take the order of their keys.
[[nodiscard]] bool IsNumberedKey(const CVxStringA& key, const char* prefix)
{
    return key.StartsWith(prefix) && key != prefix;
}

} // namespace

void CVxRoomWalls::Write(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    writer.WriteInt("Count", WallCount());
    for (size_t i = 0; i < Walls.size(); ++i)
        writer.WriteString(CVxStringA::Formatted("Wall%02d", i), CVxString(Walls[i].ToText()));
    for (size_t i = 0; i < Holes.size(); ++i)
        writer.WriteString(CVxStringA::Formatted("Hole%02u", i), Holes[i].ToText());
    for (size_t i = 0; i < Appearances.size(); ++i)
        writer.WriteString(CVxStringA::Formatted("Appear%02u", i), Appearances[i].ToString(&writer));
}

void CVxRoomWalls::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key == "Count") {
        Walls.clear();
        IsDefaultRectangle = false;
    } else if (IsNumberedKey(key, "Wall")) {
        CVxWall wall;
        wall.Thickness = DefaultThickness;
        wall.HeightFrom = DefaultHeight;
        wall.FromText(value);
        if (wall.HasUsableEnds())
            Walls.push_back(std::move(wall));
    } else if (IsNumberedKey(key, "Hole")) {
        CVxWallHole hole;
        hole.FromText(value);
        if (hole.HasArea())
            Holes.push_back(std::move(hole));
    } else if (IsNumberedKey(key, "Appear")) {
        Appearances.emplace_back().FromString(value, &reader);
    }
}
