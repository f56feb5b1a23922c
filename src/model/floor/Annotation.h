#pragma once

#include "foundation/geometry/Polygon.h"
#include "foundation/ini/ReadIniClient.h"

#include <cstdint>
#include <vector>

class CVxDC;
class CVxIniWriter;

/// One freehand line of a pen or the highlighter.
struct CVxAnnotationStroke {
    CVxPolygon Points; ///< An open line in plan coordinates; a single point is a dot.
    uint32_t Color = 0x0000FF;
    int Alpha = 255;
    double Width = 3; ///< In pixels, or in plan units with ScaleWithZoom.
    bool ScaleWithZoom = false;

    void Draw(CVxDC& dc, double zoom, int originX, int originY) const;
};

/// The strokes drawn over the plan of one floor.
class CVxAnnotation : public IVxReadIniClient {
public:
    /// A plan annotated by hand has hundreds of strokes. Each is drawn again whenever the plan is, and 100,000 left
    /// the window unanswering for seconds: a file of more is refused, and the pen draws no more.
    static constexpr size_t kMaxStrokes = 10'000;

    void Clear() { Strokes.clear(); }
    void RemoveStroke(int index);
    void Draw(CVxDC& dc, double zoom, int originX, int originY) const;

    void Shift(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(int degrees);

    /// Writes nothing, not even the header, without strokes.
    void WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const;
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    std::vector<CVxAnnotationStroke> Strokes;
};
