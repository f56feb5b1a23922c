#include "widgets/ColorPickerLabel.h"

#include "foundation/graphics/Swatches.h"

#include <QPainter>

QCursor MakeDropperCursor()
{
    return QCursor(QPixmap(":/icons/cur_dropper.png"), 1, 14);
}

CVxColorPickerLabel::CVxColorPickerLabel(QWidget* parent) : CVxClickableLabel(parent)
{
    setCursor(MakeDropperCursor());
}

void CVxColorPickerLabel::ShowColor(uint32_t color)
{
    Color = color;
    UpdateColorLabelSwatch(this);
}

QPixmap DrawPixmapFor(const QWidget* widget, const QSize& size, const std::function<void(CVxDC&)>& draw)
{
    const double ratio = widget->devicePixelRatioF();
    QImage image(static_cast<int>(size.width() * ratio), static_cast<int>(size.height() * ratio),
                 QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        draw(*CreatePainterDC(&painter));
    }
    return QPixmap::fromImage(image);
}

void UpdateColorLabelSwatch(CVxColorPickerLabel* label)
{
    SetColorTextureSwatch(label, CVxColorTexture(label->Color));
}

void SetLineStylePixmap(CVxColorPickerLabel* label, EVxLineStyle style, double thickness)
{
    label->setPixmap(DrawPixmapFor(label, label->size(), [&](CVxDC& dc) {
        DrawLineStylePreview(dc, label->width(), label->height(), label->Color, style, thickness);
    }));
}

void SetColorTextureSwatch(QLabel* label, const CVxColorTexture& layer, EVxFillStyle fillStyle, uint32_t hatchColor)
{
    label->setPixmap(DrawPixmapFor(label, label->size(), [&](CVxDC& dc) {
        DrawColorTextureSwatchBox(dc, label->width(), label->height(), layer, fillStyle, hatchColor);
    }));
}

// At the screen's pixel ratio like the colour swatches, so that a texture beside them is not blurred on a dense screen.
void SetAppearanceSwatch(QLabel* label, const CVxAppearance& appearance, EVxFillStyle fillStyle, uint32_t hatchColor)
{
    label->setPixmap(DrawPixmapFor(label, label->size(), [&](CVxDC& dc) {
        DrawAppearanceSwatchBox(dc, label->width(), label->height(), appearance, fillStyle, hatchColor);
    }));
}
