#pragma once

#include "foundation/graphics/DrawStyles.h"

#include <QImage>
#include <QRegion>
#include <QTransform>

#include <functional>

class CVxDC;
class CVxFloor;

/// The guide drawing of another floor, kept as a translucent picture for as long as it stays valid, so that each
/// repaint of a drag composes the picture instead of stroking every wall of that floor again at each stage.
///
/// The picture is drawn as the context would draw it, with the same clipping and hints, and composed onto the plan
/// pixel for pixel; only where two of its own lines cross can the blend round differently, by one level. A repaint of
/// part of the plan composes the part of the picture within its clip.
class CVxGuideLayer {
public:
    /// Draws the guide through `draw`, once into the picture while `keep` is set and the view is unchanged.
    void Paint(CVxDC& dc, const CVxFloor& floor, double scale, int originX, int originY, bool keep,
               const std::function<void(CVxDC&)>& draw);
    void Clear();

private:
    /// All that the picture depends on besides the floor, which does not change while it is kept.
    struct View {
        /// The picture drawn for this view serves the other: the same but for a clip within this one's, as a repaint
        /// of part of the plan has.
        [[nodiscard]] bool Covers(const View& other) const;

        const CVxFloor* Floor = nullptr;
        double Scale = 0;
        int OriginX = 0;
        int OriginY = 0;
        QSize Size;
        QPoint Offset;
        QRegion Clip;
        int Hints = 0;
        int BackgroundMode = 0;
        EVxColorMode ColorMode = EVxColorMode::Unchanged;
    };

    void Render(CVxDC& dc, const View& view, const std::function<void(CVxDC&)>& draw);

    View m_view;
    QImage m_picture;
    QRect m_painted; ///< Outside it the picture is clear.
};
