#pragma once

#include "foundation/geometry/Rect.h"
#include "foundation/graphics/BitmapRef.h"
#include "foundation/graphics/Color.h"
#include "foundation/graphics/DrawStyles.h"
#include "foundation/graphics/FontDef.h"

#include <QSize>

#include <memory>
#include <vector>

class QPainter;

/// The surface on which every 2D picture is drawn: the plan, printed pages, previews, icons and thumbnails.
///
/// Coordinates are whole device pixels, and lines run through pixel centres. The right and bottom edges of a rectangle
/// are exclusive. Angles are degrees, clockwise on the screen. A context belongs to the thread that made it.
/// Every push needs its pop; the scopes of DCScopes.h see to that.
class CVxDC {
public:
    EVxColorMode ColorMode = EVxColorMode::Unchanged;
    /// When not set, textured surfaces are filled with their plain colour.
    bool TextureFillsAllowed = false;
    /// Above 0, the dots per inch at which fonts are sized, whatever the device's resolution.
    int FontDpi = -1;

    CVxDC() = default;
    CVxDC(const CVxDC&) = delete;
    CVxDC& operator=(const CVxDC&) = delete;
    virtual ~CVxDC() = default;

    /// The colour as the colour mode shows it, without its top byte.
    [[nodiscard]] uint32_t MapColor(uint32_t color) const;

    /// Popping the last pen leaves it selected.
    void PushPen(EVxPenStyle style, int width, uint32_t color, uint8_t alpha = kOpaque);
    void PopPen();
    /// Popping the last brush selects a solid white one.
    void PushBrush(EVxBrushStyle style, uint32_t color, EVxHatch hatch = EVxHatch::Horizontal, uint8_t alpha = kOpaque);
    /// The brush of an object's fill. With a hatch colour the fill colour becomes the opaque background, and stays so
    /// after the pop.
    void PushFillBrush(uint32_t color, EVxFillStyle style, uint8_t alpha = kOpaque, uint32_t hatchColor = kColorUnset);
    /// Runs from `from` to `to` across the whole rectangle, left to right at angle 0.
    virtual void PushGradientBrush(uint32_t from, uint32_t to, int angle, const CVxIntRect& rect);
    /// Tiles the bitmap from the origin, each of its pixels covering `scale` device pixels. Without a usable bitmap
    /// or scale the brush is plain grey.
    virtual void PushTextureBrush(double scale, double angle, int originX, int originY, const CVxBitmapRef& bitmap);
    void PopBrush();
    void PushFont(const CVxFontDef& font);
    void PopFont();
    /// Empties the three stacks and leaves the selection as it is.
    void ClearStacks();

    /// The mapped colour of the pen last pushed; black when there is none.
    [[nodiscard]] uint32_t GetPenColor() const { return m_pens.empty() ? kColorBlack : m_pens.back().Color; }
    /// The mapped colour of the brush last pushed; white when there is none.
    [[nodiscard]] uint32_t GetBrushColor() const { return m_brushes.empty() ? kColorWhite : m_brushes.back().Color; }

    /// While on, a pen or brush that is pushed opaque takes the alpha of the last one that was not, so that an
    /// object's transparency reaches every detail of its symbol. Returns the previous state.
    bool SetFixedAlpha(bool on);

    /// Draws through `painter` from now on, which stays the caller's; null detaches.
    virtual void Attach(QPainter* painter) = 0;
    /// Draws on an image of the context's own from now on.
    virtual bool BeginPixmap(int width, int height) = 0;
    /// The painter, with the context's pen and brush selected.
    virtual QPainter* GetPainter() = 0;
    [[nodiscard]] virtual int GetDeviceDpi() const = 0;

    // The setters with a result return the previous setting.

    virtual bool SetAntialiasing(bool on) = 0;
    virtual bool SetSmoothPixmap(bool on) = 0;
    [[nodiscard]] virtual EVxBkMode GetBkMode() const = 0;
    virtual EVxBkMode SetBkMode(EVxBkMode mode) = 0;
    [[nodiscard]] virtual uint32_t GetBkColor() const = 0;
    virtual uint32_t SetBkColor(uint32_t color, uint8_t alpha = kOpaque) = 0;
    /// Null switches clipping off.
    virtual void SetClipRect(const CVxIntRect* rect) = 0;

    // These select without mapping the colour and without touching the stacks.

    /// A width below 1 is 1. On a printed page it grows with the resolution, unless the style is an `UnscaledPen`.
    virtual void SetPen(EVxPenStyle style, int width, uint32_t color, uint8_t alpha = kOpaque) = 0;
    virtual void SetBrush(EVxBrushStyle style, uint32_t color, EVxHatch hatch = EVxHatch::Horizontal,
                          uint8_t alpha = kOpaque) = 0;
    virtual void SetFont(const CVxFontDef& font) = 0;

    /// Leaves the current position as it is.
    virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    void DrawLinePt(CVxIntPoint from, CVxIntPoint to) { DrawLine(from.x, from.y, to.x, to.y); }
    void MoveToPt(CVxIntPoint point) { MoveTo(point.x, point.y); }
    void LineToPt(CVxIntPoint point) { LineTo(point.x, point.y); }

    /// (-1, -1, -1, -1) draws nothing.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    /// Whole pixels in one colour, with neither the pen nor smoothing: the quickest way to paint many small squares.
    virtual void FillSolidRect(const CVxIntRect& rect, uint32_t color) = 0;
    /// Painted at once, also while a path is open.
    virtual void RoundRect(int left, int top, int right, int bottom, int radius) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    /// Draws nothing while a path is open.
    virtual void Pie(int left, int top, int right, int bottom, double start, double sweep) = 0;
    /// Recorded into a path, the angles run anticlockwise.
    virtual void Arc(int left, int top, int right, int bottom, double start, double sweep) = 0;
    virtual void Polygon(const CVxIntPoint* points, int count) = 0;
    virtual void Polyline(const CVxIntPoint* points, int count) = 0;
    /// A start point, then two control points and an end point for each segment. Filled only as part of a path.
    virtual void PolyBezier(const CVxIntPoint* points, int count) = 0;
    /// As `PolyBezier`, starting at the current position.
    virtual void PolyBezierTo(const CVxIntPoint* points, int count) = 0;
    /// The colour is not mapped.
    virtual void SetPixel(int x, int y, uint32_t color) = 0;

    /// Until `StrokeAndFillPath`, lines, curves, rectangles, ellipses, arcs and polygons are recorded, not painted.
    virtual void BeginPath() = 0;
    virtual void EndPath() = 0;
    virtual void StrokeAndFillPath() = 0;

    /// With `EVxTextFlag::MeasureOnly` nothing is drawn and `rect` becomes the bounds of the text.
    virtual void DrawText(const CVxString& text, CVxIntRect& rect, EVxTextFlags flags, uint32_t color) = 0;
    /// One run of text starting at x, turned about (x, y) by the font's angle.
    virtual void TextOut(const CVxString& text, int x, int y, EVxTextAlign align, uint32_t color) = 0;
    /// The advance width and the line height in the current font.
    [[nodiscard]] virtual QSize GetTextExtent(const CVxString& text) const = 0;

    /// Scales the bitmap into the rectangle and turns it about (x, y). A null or empty bitmap draws nothing.
    virtual void DrawBitmap(int x, int y, int width, int height, double angle, const CVxBitmapRef& bitmap,
                            bool smooth) = 0;
    /// Draws the given part of the bitmap, as far as it lies inside it.
    void DrawBitmapPart(int x, int y, int width, int height, const CVxBitmapRef& bitmap, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight, bool smooth);

protected:
    struct Pen {
        EVxPenStyle Style;
        int Width;
        uint32_t Color;
        uint8_t Alpha;
    };

    struct Brush {
        EVxBrushStyle Style;
        uint32_t Color;
        EVxHatch Hatch;
        uint8_t Alpha;
    };

    /// Stands for a texture on the brush stack.
    static constexpr uint32_t kTextureStandInColor = 0xC0C0C0;

private:
    uint8_t ApplyFixedAlpha(uint8_t alpha, uint8_t& remembered) const;

    std::vector<Pen> m_pens;
    std::vector<Brush> m_brushes;
    std::vector<CVxFontDef> m_fonts;
    bool m_fixedAlpha = false;
    uint8_t m_penAlpha = kOpaque;
    uint8_t m_brushAlpha = kOpaque;
};

class CVxTextLayoutCache;

/// What contexts have measured and laid out of their texts, kept for a view that paints the same texts over and
/// over. One thread's.
[[nodiscard]] std::shared_ptr<CVxTextLayoutCache> CreateTextLayoutCache();

/// A context on the caller's active painter, which stays active when the context goes. Without a cache of texts
/// it has one of its own.
std::unique_ptr<CVxDC> CreatePainterDC(QPainter* painter, bool textureFillsAllowed = true,
                                       EVxColorMode colorMode = EVxColorMode::Unchanged,
                                       std::shared_ptr<CVxTextLayoutCache> texts = {});

/// A context on a transparent image of its own. For measuring text, 1 x 1 is enough.
[[nodiscard]] std::unique_ptr<CVxDC> CreatePixmapDC(int width, int height, bool textureFillsAllowed = true);
