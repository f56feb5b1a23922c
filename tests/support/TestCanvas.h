#pragma once

#include "foundation/graphics/DC.h"

#include <QImage>
#include <QPainter>

/// A white image with a context on it. Nothing is antialiased, so that pixels have the colours they were drawn in.
class CVxTestCanvas {
public:
    explicit CVxTestCanvas(int width = 300, int height = 300) : Image(width, height, QImage::Format_RGB32)
    {
        Image.fill(Qt::white);
        m_painter.begin(&Image);
        m_dc = CreatePainterDC(&m_painter);
        m_dc->SetAntialiasing(false);
    }

    CVxDC& DC() { return *m_dc; }
    uint32_t At(int x, int y) const { return FromQColor(Image.pixelColor(x, y)); }
    /// The pixels of that colour in the area; without one, in the whole image.
    int Count(uint32_t color, QRect area = {}) const
    {
        area = area.isNull() ? Image.rect() : area;
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += At(x, y) == color;
        }
        return count;
    }
    bool IsBlank(const QRect& area) const { return Count(kColorWhite, area) == area.width() * area.height(); }
    bool IsBlank() const { return IsBlank(Image.rect()); }

    QImage Image;

private:
    QPainter m_painter;
    std::unique_ptr<CVxDC> m_dc;
};
