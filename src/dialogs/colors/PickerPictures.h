#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/DrawStyles.h"

#include <QSize>

#include <functional>

class CVxDC;
class QLabel;

// The small pictures of the colour dialogs. Each fills an area of `size` at the origin.

/// Replaces the label's picture by what `draw` draws, without antialiasing, on one of the label's size.
void PaintLabel(QLabel* label, const std::function<void(CVxDC&)>& draw);
void DrawPictureFrame(CVxDC& dc, QSize size, EVxPenStyle style = EVxPenStyle::Solid);
/// The black and white circle that marks the chosen place.
void DrawRingMarker(CVxDC& dc, int x, int y);

/// The value from 0 to `range` under the mouse.
[[nodiscard]] int SliderValueAt(int x, int sliderWidth, int range);
/// `colorAt` is asked for the `column` of `columns`.
void DrawSliderScale(CVxDC& dc, QSize size, const std::function<uint32_t(int column, int columns)>& colorAt);
void DrawSliderBar(CVxDC& dc, QSize size, int percent);
void DrawSliderMarker(CVxDC& dc, QSize size, int value, int range);

struct CVxFillSample {
    uint32_t Color = kColorBlack;
    EVxFillStyle Style = EVxFillStyle::Solid;
    int Transparency = 0;
};

// The old choice on the left, the new one on the right.

void DrawFillComparison(CVxDC& dc, QSize size, const CVxFillSample& before, const CVxFillSample& after,
                        uint32_t hatchColor = kColorUnset);
void DrawColorComparison(CVxDC& dc, QSize size, uint32_t before, uint32_t after);

/// `widthCentimetres` is what the picture covers, or 0 when it has no real size.
void DrawTexturePreview(CVxDC& dc, QSize size, const CVxBitmapRef& picture, double widthCentimetres, bool tinted);
void DrawTextureNotice(CVxDC& dc, QSize size, const CVxString& text);
/// `rotation` is 0, 45, 90 or 135.
void DrawRotationPreview(CVxDC& dc, QSize size, int rotation, double tileAspect, uint32_t color);
/// Shows the picture `repeats` times each way; an empty frame when it is null.
void DrawPatternPreview(CVxDC& dc, QSize size, const CVxBitmapRef& picture, int repeats);
