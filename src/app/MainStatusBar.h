#pragma once

#include "foundation/text/String.h"

#include <QRegion>
#include <QStatusBar>

#include <optional>

class CVxAppDoc;

/// The size or rotation of the object whose handle is being dragged, or else a summary of the project and the zoom.
[[nodiscard]] CVxString GetAutomaticStatusText(const CVxAppDoc& doc);
/// A point in canvas pixels as the user counts it; empty left of and above the canvas.
[[nodiscard]] CVxString GetCoordinatesText(const CVxAppDoc& doc, QPoint point);

/// Shows a hint or a summary of the project on the left, and the cursor's coordinates on the right. Both are worked
/// out anew at each repaint. A message of the base, such as the status tip of a menu entry, stands in their place while
/// it shows.
class CVxMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CVxMainStatusBar(QWidget* parent);

    CVxString HintText; ///< Replaces the automatic text from the next repaint on, unless empty.

    /// Repaints at once what would show otherwise than it does: nothing, the coordinates alone or the whole bar. The
    /// mouse asks for it at every move.
    void RepaintChanges();
    /// The hint and the coordinates, a tab apart, or the message in their place, as the bar shows them whole, in one
    /// paint or in several of the same texts; nothing while a part of it may show older ones.
    [[nodiscard]] std::optional<QString> GetShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// All that the bar's own texts depend on, laid out as a paint lays them out.
    struct Content {
        bool Closing = false;
        QRect Rect;
        QFont Font;
        int Dpi = 0;
        Qt::LayoutDirection Direction = Qt::LeftToRight;
        QString Message; ///< Shown instead of the hint and the coordinates.
        QString Hint;    ///< Cut to the room that the coordinates leave.
        int HintWidth = 0;
        QString Coordinates;
        int CoordinatesWidth = 0;

        [[nodiscard]] bool HasSameHint(const Content& other) const;
        [[nodiscard]] bool operator==(const Content& other) const;
    };

    [[nodiscard]] Content Compose();
    /// Where the texts go, clear of the size grip.
    [[nodiscard]] QRect GetRoom() const;
    /// Where the hint's glyphs may lie; all of the bar when that is not known.
    [[nodiscard]] QRect GetHintArea(const Content& content) const;
    /// Where coordinates of that width may lie, from their left end to the end of the bar.
    [[nodiscard]] QRect GetCoordinatesArea(int coordinatesWidth) const;

    /// What the bar shows whole, unless a paint of part of it left older texts in the rest.
    std::optional<Content> m_shown;
    /// The texts of the last paint, and the part of the bar that shows them: paints of the same texts add to it.
    std::optional<Content> m_lastPaint;
    QRegion m_lastPaintRegion;
    bool m_repaintingCoordinates = false;
    /// The last hint cut to its room, which stays the same while the mouse moves.
    struct {
        QString Text;
        int Room = -1;
        QFont Font;
        int Dpi = 0;
        QString Cut;
        int CutWidth = 0;
    } m_elided;
};
