#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/FontDef.h"
#include "model/project/Project.h"
#include "model/rooms/Room.h"

#include <array>
#include <optional>

class CVxAppDoc;

/// The colour of a wall contour that is not drawn has all of these bits set.
inline constexpr uint32_t kNoContourBits = 0xEF000000;

[[nodiscard]] inline bool HasWallContour(uint32_t contour)
{
    return (contour & kNoContourBits) == 0;
}

/// The four appearances of a floor that rooms and wall sides fall back on, in the order of EVxRoomSurface.
using CVxRoomSurfaces = std::array<CVxAppearance, 4>;

/// A wall thickness or height as its field gives it: the floor's default for new walls takes it, and the walls take it
/// when the user typed it.
struct CVxWallFieldValue {
    double Length = 0;
    bool Typed = false;
};

/// What the project properties dialog holds when OK is pressed. Lengths are in the project's unit, and a field that
/// the user left alone gives exactly the value that it showed, so that pressing OK alone rounds and loses nothing.
struct CVxProjectPropertiesInput {
    /// Not a number when the text cannot be read.
    double Width = 0;
    double Height = 0;
    CVxSpaceAround SpaceAround;
    /// None while the field shows "differ." or cannot be read, or shows the 0 of a floor without walls.
    std::optional<CVxWallFieldValue> WallThickness;
    std::optional<CVxWallFieldValue> WallHeight;
    double FloorThickness = 0;
    EVxUnit Unit = EVxUnit::Centimetre;

    double GridSize = 0;
    uint32_t GridColor = 0;
    double GroundPosZ = 0;
    CVxAppearance GroundAppear;
    uint32_t SkyColor = 0;
    double BaseZoom = 1;
    bool SubUnitMoves = false;
    int DecimalPrecision = 2;
    int InchesPrecision = 1;
    CVxFontDef CaptionFont;
    CVxFontDef CaptionPrintFont;

    uint32_t WallsColor = 0;
    uint32_t WallContourColor = 0;
    bool WallContour = true;
    /// The fill style that most walls had when the dialog opened, and the one chosen for them.
    EVxWallFillStyle InitialFillStyle = EVxWallFillStyle::Solid;
    EVxWallFillStyle ChosenFillStyle = EVxWallFillStyle::Solid;
    /// What the room swatches showed when the dialog opened, and what they show now.
    CVxRoomSurfaces ShownSurfaces;
    CVxRoomSurfaces ChosenSurfaces;
    /// Whether sky box pictures were chosen in the dialog: those go into the project's folder. The ones it had stay
    /// where they are, so that looking at the dialog moves no picture of the program's own into the project.
    bool SkyBoxChosen = false;
};

/// The room swatches start from the floor's defaults, or from the appearance that all its rooms share.
[[nodiscard]] CVxRoomSurfaces GetShownRoomSurfaces(const CVxFloor& floor, EVxUnit unit);

/// A colour swatch shows only the low 24 bits; when those are as they were, the stored value stays whole.
[[nodiscard]] uint32_t KeepColorBits(uint32_t stored, uint32_t shown);
/// The stored contour when neither the colour nor the check box changed.
[[nodiscard]] uint32_t MakeWallContour(uint32_t stored, uint32_t color, bool drawn);

enum class EVxPropertiesOutcome {
    Applied,
    /// The user changed the size of walls that are no longer the plain rectangle. The copy has the walls' extent
    /// and the typed margins; ask, and apply again with the walls' rebuilding confirmed, or leave the fields at the
    /// walls' extent.
    MustConfirmRectangle,
};

/// Writes the input into the working copy of the project and reconciles its plan with the walls.
[[nodiscard]] EVxPropertiesOutcome ApplyProjectProperties(CVxProject& copy, const CVxProjectPropertiesInput& input,
                                                          bool rectangleConfirmed = false);

/// Replaces the open project by the working copy as one undo step, which empties the copy, and refreshes the view.
/// Does nothing when the copy would be saved as the open project is.
void CommitProjectProperties(CVxAppDoc& doc, CVxProject& copy);
