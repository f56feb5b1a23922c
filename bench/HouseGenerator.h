#pragma once

#include "model/project/Project.h"

class CVxUserLibrary;

/// What a generated house holds on each of its floors.
struct CVxHouseSize {
    int Floors = 3;
    int WallsPerFloor = 300;
    int ObjectsPerFloor = 2000;

    /// The middle size times `factor`, with the same number of floors.
    static CVxHouseSize Scaled(double factor);
};

/// Makes a block of flats for measuring: on every floor a row of flats on each side of a corridor, their rooms of
/// different sizes with textured floors, a door into each room, windows in the outer walls, and furniture from the
/// catalogue along the walls. The same seed gives the same house, with at least the walls asked for and fewer than one
/// more column of rooms holds.
CVxProject MakeBenchHouse(const CVxHouseSize& size, const CVxUserLibrary& library, const CVxString& appFolder,
                          unsigned seed = 1);

/// Floors the rooms of the house with large photos, as a user who took them of real floors would, written into
/// `folder` (made if need be): 24 of 4000 x 3000 pixels, about 200 MB, each laid in several rooms.
[[nodiscard]] bool LayPhotoFloors(CVxProject& project, const CVxString& folder);
