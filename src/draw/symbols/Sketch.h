#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/graphics/Color.h"
#include "foundation/graphics/DrawStyles.h"
#include "model/parts/DrawFlags.h"

#include <initializer_list>
#include <optional>

class CVxDC;
class CVxPart;

/// What one symbol is drawn for, and on.
struct CVxSymbolSubject {
    CVxDC& DC;
    const CVxPart& Part;
    double Scale; ///< Device pixels per project unit.
    bool UseFrontColor;
    EVxDrawFlags Flags = {};
    bool SideCoordinates = false; ///< The part is as tall as its `Height`, not its `ZHeight`.
};

/// The vocabulary in which symbols are written: shapes at fractions (u, v) of a quadrilateral, u from left to right
/// and v from back to front on the plan, or from top to bottom in a side view. Boxes are given as u0, u1, v0, v1.
///
/// A sketch never changes. Another frame, fill or pen is another sketch, as in `s.Mirrored().Front().Rect(...)`, and
/// is selected only while a shape is drawn: no symbol can leave the stacks of the context out of balance.
class CVxSketch {
public:
    class Path;
    using Points = std::initializer_list<CVxPoint>;

    /// The most points that a polygon or polyline may have; they are mapped without allocating.
    static constexpr int kMaxPoints = 32;

    CVxSketch(const CVxSymbolSubject& subject, const CVxCorners& corners) : m_subject(&subject), m_corners(corners) {}

    [[nodiscard]] const CVxSymbolSubject& Subject() const { return *m_subject; }
    [[nodiscard]] const CVxPart& Part() const { return m_subject->Part; }
    /// The `Width` and `Height` of the whole part in pixels, whatever the frame.
    [[nodiscard]] double PartWidth() const;
    [[nodiscard]] double PartHeight() const;
    [[nodiscard]] double ShorterSide() const;
    /// `Height` / `Width`, which turns a length in v into the same length in u; 0 for a part without width.
    [[nodiscard]] double DepthPerWidth() const;
    /// The other way round; 0 for a part without depth.
    [[nodiscard]] double WidthPerDepth() const;
    [[nodiscard]] CVxIntPoint At(double u, double v) const;

    // Other frames

    [[nodiscard]] CVxSketch Within(double u0, double u1, double v0, double v1) const;
    [[nodiscard]] CVxSketch Inset(double du, double dv) const { return Within(du, 1 - du, dv, 1 - dv); }
    [[nodiscard]] CVxSketch Inset(double fraction) const { return Inset(fraction, fraction); }
    /// Left and right exchanged.
    [[nodiscard]] CVxSketch Mirrored() const { return Reordered(1, 0, 3, 2); }
    /// Back and front, or top and bottom, exchanged.
    [[nodiscard]] CVxSketch Flipped() const { return Reordered(3, 2, 1, 0); }
    /// u and v exchanged.
    [[nodiscard]] CVxSketch Transposed() const { return Reordered(0, 3, 2, 1); }
    /// Turned clockwise about the middle, as if the frame were a square.
    [[nodiscard]] CVxSketch Turned(double degrees) const;
    /// For drawing one half of a symmetric symbol twice.
    [[nodiscard]] std::array<CVxSketch, 2> LeftAndRight() const { return {*this, Mirrored()}; }
    [[nodiscard]] std::array<CVxSketch, 2> BackAndFront() const { return {*this, Flipped()}; }

    // Other fills and pens

    [[nodiscard]] CVxSketch Filled(uint32_t color, uint8_t alpha = kOpaque) const;
    [[nodiscard]] CVxSketch Black() const { return Filled(kColorBlack); }
    [[nodiscard]] CVxSketch Hollow() const;
    /// Filled with the part's front colour when that is in use, otherwise as before.
    [[nodiscard]] CVxSketch Front() const;
    [[nodiscard]] CVxSketch WithPen(uint32_t color, int width = 1, EVxPenStyle style = EVxPenStyle::Solid,
                                    uint8_t alpha = kOpaque) const;
    /// For edges that are hidden below the top of the object.
    [[nodiscard]] CVxSketch Dotted() const;

    // Filled shapes

    void Outline() const;
    void Rect(double u0, double u1, double v0, double v1) const { Within(u0, u1, v0, v1).Outline(); }
    void Rounded(double u0 = 0, double u1 = 1, double v0 = 0, double v1 = 1) const;
    /// An ellipse that turns and stretches with the frame.
    void Oval(double u0 = 0, double u1 = 1, double v0 = 0, double v1 = 1) const;
    /// The band between the frame's ellipse and one inset by `width`: one outline, with a seam at the left.
    void Ring(double width) const;
    /// Stays round in any frame. The radius is in pixels, counted from the centre pixel.
    void Circle(double u, double v, double radius) const;
    void Polygon(Points points) const { Polygon(points.begin(), int(points.size())); }
    void Polygon(const CVxPoint* points, int count) const;
    /// An upright ellipse, or a slice of it, in a rectangle of device pixels.
    void DeviceEllipse(double left, double top, double right, double bottom) const;
    void DevicePie(double left, double top, double right, double bottom, double start, double sweep) const;

    // Lines

    void Line(double u0, double v0, double u1, double v1) const;
    void LineAtU(double u, double v0 = 0, double v1 = 1) const { Line(u, v0, u, v1); }
    void LineAtV(double v, double u0 = 0, double u1 = 1) const { Line(u0, v, u1, v); }
    void Polyline(Points points) const;
    /// One cubic curve: its start, two control points and its end.
    void Curve(CVxPoint start, CVxPoint first, CVxPoint second, CVxPoint end) const;
    void Diagonals() const;
    /// The lines that divide the frame into equal cells.
    void Grid(int columns, int rows) const;

    /// Starts an outline, which is painted at the end of the statement: `s.From(0, 0).To(1, 0).Arc(1, 1, 0, 1);`.
    [[nodiscard]] Path From(double u, double v) const;

private:
    struct Pen {
        EVxPenStyle Style;
        int Width;
        uint32_t Color;
        uint8_t Alpha;
    };

    struct Brush {
        EVxBrushStyle Style;
        uint32_t Color;
        uint8_t Alpha;
    };

    /// Selects the sketch's own pen and brush, where it has them, for as long as it lives.
    class Selection {
    public:
        explicit Selection(const CVxSketch& sketch);
        ~Selection();
        Q_DISABLE_COPY_MOVE(Selection)

        [[nodiscard]] CVxDC& DC() const { return m_sketch.m_subject->DC; }

    private:
        const CVxSketch& m_sketch;
    };

    [[nodiscard]] CVxSketch InCorners(const CVxCorners& corners) const;
    [[nodiscard]] CVxSketch Reordered(int a, int b, int c, int d) const;
    [[nodiscard]] CVxIntCorners DeviceCorners() const;
    [[nodiscard]] std::array<CVxIntPoint, kMaxPoints> MapPoints(const CVxPoint* points, int count) const;

    const CVxSymbolSubject* m_subject;
    CVxCorners m_corners;
    std::optional<Pen> m_pen;
    std::optional<Brush> m_brush;
};

/// An outline of lines and curves. It is filled even-odd, and not closed unless it returns to its start.
class CVxSketch::Path {
public:
    Path(const CVxSketch& sketch, CVxPoint start);
    ~Path();
    Q_DISABLE_COPY_MOVE(Path)

    Path& To(double u, double v);
    Path& Curve(CVxPoint first, CVxPoint second, CVxPoint end);
    /// The quarter ellipse to (u, v) whose two tangents meet at the corner.
    Path& Arc(double cornerU, double cornerV, double u, double v);
    void Close() { To(m_start.x, m_start.y); }

private:
    CVxSketch m_sketch;
    Selection m_selection;
    CVxPoint m_start;
    CVxPoint m_position;
};
