#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/DC.h"
#include "foundation/system/AppHelperCallback.h"

// Small pictures for dialogs. The swatches and the line preview leave the background mode transparent.

inline constexpr uint32_t kSwatchFrameColor = 0xB0B0B0;

[[nodiscard]] uint32_t GetSystemColorValue(EVxSystemColor index);

/// The background of a preview, white at the top and slowly darkening. With `area`, only that part is drawn, and
/// without the frame.
void DrawShadedPanel(CVxDC& dc, int width, int height, const CVxIntRect* area, bool rounded, bool framed);

/// A framed box with one line through it. `thickness` may be the marker of a value that is unset or differs.
void DrawLineStylePreview(CVxDC& dc, int width, int height, uint32_t color, EVxLineStyle style, double thickness);

/// The appearance's colour or picture, 3 pixels inside `rect`.
void DrawAppearanceSwatch(CVxDC& dc, const CVxIntRect& rect, const CVxAppearance& appearance,
                          EVxFillStyle fillStyle = EVxFillStyle::Solid, uint32_t hatchColor = kColorUnset);

// A swatch in a framed box at (0, 0).

void DrawAppearanceSwatchBox(CVxDC& dc, int width, int height, const CVxAppearance& appearance,
                             EVxFillStyle fillStyle = EVxFillStyle::Solid, uint32_t hatchColor = kColorUnset);
void DrawColorTextureSwatchBox(CVxDC& dc, int width, int height, const CVxColorTexture& layer,
                               EVxFillStyle fillStyle = EVxFillStyle::Solid, uint32_t hatchColor = kColorUnset);
void DrawColorSwatchBox(CVxDC& dc, int width, int height, uint32_t color);
void DrawEmptySwatchBox(CVxDC& dc, int width, int height);
