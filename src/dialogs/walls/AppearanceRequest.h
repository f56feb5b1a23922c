#pragma once

#include "foundation/graphics/ColorPickData.h"

#include <initializer_list>
#include <utility>

class CVxColorPickerLabel;
class QLabel;
class QWidget;

/// A swatch and the caption, a label or a check box, that stands by it.
using CVxSwatchCaption = std::pair<const CVxColorPickerLabel*, const QWidget*>;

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
/// The request to choose a new colour for a swatch, answered to the delegate with the swatch as `Opener` and titled
/// with the swatch's caption among `captions`.
CVxColorPickData MakeSwatchRequest(CVxColorDialogDelegate& delegate, CVxColorPickerLabel* swatch,
                                   std::initializer_list<CVxSwatchCaption> captions);
/// The swatch that asked for the result, which takes the chosen colour; none for a result that no swatch asked for.
[[nodiscard]] CVxColorPickerLabel* TakeChosenColor(const CVxColorPickData& result);
