#pragma once

#include "foundation/graphics/ColorPickData.h"

class CVxColorPickerLabel;
class QLabel;

/// What the colour picker offers for a kind of surface.
struct CVxSurfaceChoices {
    EVxColorPickFlags Flags;
    bool Transparency = false;
};

inline constexpr CVxSurfaceChoices kFloorChoices{EVxColorPickFlag::PlainTextureLabel};
inline constexpr CVxSurfaceChoices kWallChoices{kFloorChoices.Flags | EVxColorPickFlag::ForceTiling, true};
inline constexpr CVxSurfaceChoices kMoldingChoices{kWallChoices.Flags | EVxColorPickFlag::RightAnglesOnly, true};

/// Runs the colour picker for a swatch, which comes back to the delegate as the result's `Opener`.
void RequestAppearance(CVxColorDialogDelegate& delegate, CVxColorPickerLabel* swatch, const QLabel* caption,
                       const CVxAppearance& appearance, const CVxSurfaceChoices& choices);
/// Shows the picker's result in the swatch that asked for it.
void ShowChosenAppearance(const CVxColorPickData& result);
