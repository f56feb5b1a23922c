#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QFontMetrics;
class QPainter;
class QToolBar;
class QWidget;

/// The label that the help overlay gives a tool button.
struct CVxToolBarHint {
    QString Text;
    QPoint Anchor;            ///< Near the button's centre, in the coordinates of its window.
    int Angle = 0;            ///< Degrees, clockwise.
    bool AfterAnchor = false; ///< The label starts at the anchor, instead of ending there.
    QRect Box;                ///< The label's frame, in the coordinates turned by the angle about the anchor.

    /// Where the label lies in the window.
    [[nodiscard]] QRect GetBounds() const;
};

/// For the bar's visible buttons that have a name. The labels slant away from the nearer end of a horizontal bar, and
/// stay inside the window: one that would leave it turns to the other side, and is cut short where that is not enough.
[[nodiscard]] std::vector<CVxToolBarHint> GetToolBarHints(const QToolBar& bar, const QWidget& window);
/// The label's frame for its text, angle and side; its text is shortened until the frame lies within `area`, where it
/// can.
void FitToolBarHint(CVxToolBarHint& hint, const QFontMetrics& metrics, const QRect& area);
/// The painter works in the coordinates of `window`.
void PaintToolBarHints(QPainter& painter, const QToolBar& bar, const QWidget& window);
