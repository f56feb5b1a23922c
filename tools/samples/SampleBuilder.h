#pragma once

#include "core/AppDoc.h"

#include <optional>

/// The wall of a room that an object stands against, by the side of the room it lies on.
enum class EVxBackWall { Top = 0, Right = 90, Bottom = 180, Left = 270 };

/// Builds a project in centimetres as a user would in the program: walls that are split where they meet, rooms traced
/// from them, objects taken from the object library and textures from the texture library, doors and windows snapped
/// into their walls.
class CVxSampleBuilder {
public:
    /// The document must have its libraries loaded; it gets a new project.
    explicit CVxSampleBuilder(CVxAppDoc& doc);

    CVxProject& Project() { return m_doc.Project; }
    CVxFloor& Floor() { return m_doc.GetFloor(); }

    /// Adds a storey above the current one, without walls, and makes it current.
    void AddFloorAbove(double wallHeight);

    // Walls, then rooms

    void AddWall(const CVxPoint& from, const CVxPoint& to, double thickness);
    /// A closed run of walls through the corners.
    void AddOutline(const std::vector<CVxPoint>& corners, double thickness);
    /// Splits the walls where they meet and traces the rooms of the current floor.
    void FinishWalls();
    /// Names the room around the point and gives it a floor and walls.
    void DefineRoom(const CVxPoint& inside, const CVxString& name, const CVxAppearance& floor,
                    const CVxAppearance& walls);
    /// The look of the walls' outer faces on the current floor.
    void SetExteriorWalls(const CVxAppearance& appearance);

    // Appearances

    /// A texture of the texture library, by its file below the textures folder, tiled at its real size.
    CVxAppearance Texture(const char* file, uint32_t tint = kColorWhite);
    static CVxAppearance Paint(uint32_t color) { return CVxAppearance(color); }

    // Objects, by their caption in the object library

    /// Centred on the point and turned by `rotation` degrees. `posZ` replaces the library's height above the floor.
    int Place(const char* caption, const CVxPoint& centre, double rotation = 0, std::optional<double> posZ = {});
    /// Turned so that its back touches the inner face of that wall, at `along` on the other axis (its centre). The
    /// face is where the room ends: the wall's line and half its thickness.
    int PlaceAgainst(const char* caption, EVxBackWall wall, double face, double along, std::optional<double> posZ = {});
    /// A door or window centred on the point of a wall's line, across a horizontal or a vertical wall.
    int PlaceInWall(const char* caption, const CVxPoint& centre, bool verticalWall, std::optional<double> width = {});
    /// Resizes a placed object about its centre.
    void Resize(int index, double width, double depth, std::optional<double> height = {});
    CVxPart& PartAt(int index) { return Floor().Parts[index]; }

    /// A dimension line that measures from one point to the other.
    void AddDimension(const CVxPoint& from, const CVxPoint& to);
    /// Chains of dimension lines above and left of the plan between the wall lines at `xs` and at `ys`, from the
    /// first to the last, and the whole width and depth below and right of it.
    void DimensionOutside(const std::vector<double>& xs, const std::vector<double>& ys);
    /// Labels that show each room's name and area.
    void LabelRooms();
    /// Moves the label of the room with that name where furniture leaves it room.
    void MoveRoomLabel(const CVxString& name, const CVxPoint& centre);

    void AddViewpoint(const CVxString& name, const CVxPoint& position, double heading, int floor = 0,
                      EVxViewpointMode mode = EVxViewpointMode::Walk);

    /// Brings the walls, rooms and snapping of every floor up to date, leaves the lowest floor current, and gives the
    /// project the sky box that the program gives to a sample.
    void Finish();

private:
    CVxAppDoc& m_doc;
};
