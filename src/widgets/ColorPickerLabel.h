#pragma once

#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/DrawStyles.h"
#include "widgets/ClickableLabel.h"

#include <functional>

class CVxDC;

[[nodiscard]] QCursor MakeDropperCursor();

/// A colour swatch that opens the colour picker when clicked. Its dialog draws it with the functions below.
class CVxColorPickerLabel : public CVxClickableLabel {
    Q_OBJECT

public:
    explicit CVxColorPickerLabel(QWidget* parent = nullptr);

    /// Sets `Color` and shows it as a plain swatch.
    void ShowColor(uint32_t color);

    uint32_t Color = kColorBlack;
};

/// A transparent picture of `size` logical pixels, as dense as the widget's screen, on which `draw` has drawn.
[[nodiscard]] QPixmap DrawPixmapFor(const QWidget* widget, const QSize& size, const std::function<void(CVxDC&)>& draw);

// These replace the label's picture by one of the label's present size, so fix that size in the form.

void UpdateColorLabelSwatch(CVxColorPickerLabel* label);
/// A line in the label's colour.
void SetLineStylePixmap(CVxColorPickerLabel* label, EVxLineStyle style, double thickness);
void SetColorTextureSwatch(QLabel* label, const CVxColorTexture& layer, EVxFillStyle fillStyle = EVxFillStyle::Solid,
                           uint32_t hatchColor = kColorUnset);
void SetAppearanceSwatch(QLabel* label, const CVxAppearance& appearance, EVxFillStyle fillStyle = EVxFillStyle::Solid,
                         uint32_t hatchColor = kColorUnset);
