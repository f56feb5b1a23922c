#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QTransform>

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
    /// From the coordinates of `Box` to those of the window.
    [[nodiscard]] QTransform GetTransform() const;
    /// Whether the two frames, turned as they are drawn, cover a pixel in common.
    [[nodiscard]] bool Overlaps(const CVxToolBarHint& other) const;
};

/// For the bar's visible buttons that have a name. The labels slant away from the nearer end of a horizontal bar, stay
/// inside the window and keep clear of each other and of those `placed` already: one that would not turns to the other
/// side, and is cut short where that is not enough. A button left without room gets no label.
[[nodiscard]] std::vector<CVxToolBarHint> GetToolBarHints(const QToolBar& bar, const QWidget& window,
                                                          std::vector<CVxToolBarHint> placed = {});
/// The label's frame for its text, angle and side, within `area` and clear of `placed`; its text is shortened where
/// that is needed. False when not even a shortened label finds room.
[[nodiscard]] bool FitToolBarHint(CVxToolBarHint& hint, const QFontMetrics& metrics, const QRect& area,
                                  const std::vector<CVxToolBarHint>& placed = {});
/// The painter works in the coordinates of `window`. The bar's labels keep clear of those `placed`, and join them.
void PaintToolBarHints(QPainter& painter, const QToolBar& bar, const QWidget& window,
                       std::vector<CVxToolBarHint>& placed);
