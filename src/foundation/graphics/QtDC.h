#pragma once

#include "foundation/graphics/DC.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <list>
#include <memory>
#include <optional>

/// Measured texts and their layouts, by the painter's font, transform and direction. A plan measures the same few
/// captions over and over, each time for a whole layout of the text.
class CVxTextLayoutCache {
public:
    struct MeasuredText {
        QString Text;
        int Width;
        int Height;
        int Flags;

        [[nodiscard]] bool operator==(const MeasuredText& other) const
        {
            return Width == other.Width && Height == other.Height && Flags == other.Flags && Text == other.Text;
        }
        friend uint qHash(const MeasuredText& key, uint seed)
        {
            return qHash(key.Text, seed) ^ (uint(key.Width) * 31 + uint(key.Height)) ^ (uint(key.Flags) << 20);
        }
    };
    struct Entry {
        QFont Font;
        QTransform Transform;
        Qt::LayoutDirection Direction = Qt::LeftToRight;
        int LineHeight = -1;
        /// Where a text goes in a box of this size, less the box's corner.
        QHash<MeasuredText, QRectF> Bounds;
        /// Texts wrapped at a width, shaped once.
        QHash<QPair<QString, int>, std::shared_ptr<QTextLayout>> LaidOut;
    };

    /// The entry of the painter's present state; references stay valid while the cache lives.
    Entry& Find(const QPainter& painter);

private:
    std::list<Entry> m_entries; ///< The last used first.
};

/// The drawing context on a QPainter.
///
/// Symbols push and pop far more pens and brushes than they draw with, and each change costs the painter an
/// allocation and a state update. So a selection only reaches the painter when something is about to be drawn.
class CVxQtDC : public CVxDC {
public:
    void Attach(QPainter* painter) override;
    /// Measures and lays out texts into that cache from now on; none gives each painter a cache of its own.
    void ShareTextCache(std::shared_ptr<CVxTextLayoutCache> texts);
    bool BeginPixmap(int width, int height) override;
    QPainter* GetPainter() override;
    [[nodiscard]] int GetDeviceDpi() const override;

    bool SetAntialiasing(bool on) override;
    bool SetSmoothPixmap(bool on) override;
    [[nodiscard]] EVxBkMode GetBkMode() const override;
    EVxBkMode SetBkMode(EVxBkMode mode) override;
    [[nodiscard]] uint32_t GetBkColor() const override;
    uint32_t SetBkColor(uint32_t color, uint8_t alpha = kOpaque) override;
    void SetClipRect(const CVxIntRect* rect) override;

    void SetPen(EVxPenStyle style, int width, uint32_t color, uint8_t alpha = kOpaque) override;
    void SetBrush(EVxBrushStyle style, uint32_t color, EVxHatch hatch = EVxHatch::Horizontal,
                  uint8_t alpha = kOpaque) override;
    void SetFont(const CVxFontDef& font) override;
    void PushGradientBrush(uint32_t from, uint32_t to, int angle, const CVxIntRect& rect) override;
    void PushTextureBrush(double scale, double angle, int originX, int originY, const CVxBitmapRef& bitmap) override;

    void DrawLine(int x1, int y1, int x2, int y2) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillSolidRect(const CVxIntRect& rect, uint32_t color) override;
    void RoundRect(int left, int top, int right, int bottom, int radius) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Pie(int left, int top, int right, int bottom, double start, double sweep) override;
    void Arc(int left, int top, int right, int bottom, double start, double sweep) override;
    void Polygon(const CVxIntPoint* points, int count) override;
    void Polyline(const CVxIntPoint* points, int count) override;
    void PolyBezier(const CVxIntPoint* points, int count) override;
    void PolyBezierTo(const CVxIntPoint* points, int count) override;
    void SetPixel(int x, int y, uint32_t color) override;

    void BeginPath() override;
    void EndPath() override {}
    void StrokeAndFillPath() override;

    void DrawText(const CVxString& text, CVxIntRect& rect, EVxTextFlags flags, uint32_t color) override;
    void TextOut(const CVxString& text, int x, int y, EVxTextAlign align, uint32_t color) override;
    [[nodiscard]] QSize GetTextExtent(const CVxString& text) const override;

    void DrawBitmap(int x, int y, int width, int height, double angle, const CVxBitmapRef& bitmap,
                    bool smooth) override;

private:
    struct Font {
        CVxFontDef Definition;
        int Dpi;
        QFont Native;
    };

    /// What was measured in the painter's present font, transform and direction.
    [[nodiscard]] CVxTextLayoutCache::Entry& GetMeasured() const;
    /// Where the text goes in the box, as the painter would place it.
    QRectF MeasureText(const QRectF& area, int flags, const QString& text);
    /// A caption centred in its box, wrapped as the painter wraps it, drawn without laying it out again. False
    /// when it is not one.
    bool DrawCentredCaption(const QRectF& area, int flags, const QString& text);

    /// The painter with the selected pen.
    QPainter& Stroker();
    /// The painter with the selected pen and brush.
    QPainter& Filler();
    void SelectNativeBrush(const QBrush& brush);
    const QPolygonF& ToPixelCentres(const CVxIntPoint* points, int count);
    [[nodiscard]] QImage ApplyColorMode(const CVxBitmap& bitmap) const;

    QPainter* m_painter = nullptr;
    QImage m_ownImage;
    std::optional<QPainter> m_ownPainter; ///< Declared after its image, so that it ends first.
    bool m_antialiasing = true;

    std::optional<Pen> m_pendingPen;
    std::optional<Brush> m_pendingBrush;
    std::vector<Font> m_knownFonts; ///< Finding a font by its family is slow, and a plan uses few.
    double m_textAngle = 0;
    std::shared_ptr<CVxTextLayoutCache> m_texts;
    bool m_sharedTexts = false; ///< Kept from one painter to the next.

    std::optional<QPainterPath> m_path;
    CVxIntPoint m_position;
    QPolygonF m_points; ///< Kept for its memory.
};
