#pragma once

#include <QPoint>
#include <QString>

#include <vector>

class QPainter;
class QToolBar;
class QWidget;

/// The label that the help overlay gives a tool button.
struct CVxToolBarHint {
    QString Text;
    QPoint Anchor;            ///< Near the button's centre, in the coordinates of its window.
    int Angle = 0;            ///< Degrees, clockwise.
    bool AfterAnchor = false; ///< The label starts at the anchor, instead of ending there.
};

/// For the bar's visible buttons that have a name. The labels slant away from the nearer end of a horizontal bar.
[[nodiscard]] std::vector<CVxToolBarHint> GetToolBarHints(const QToolBar& bar, const QWidget& window);
/// The painter works in the coordinates of `window`.
void PaintToolBarHints(QPainter& painter, const QToolBar& bar, const QWidget& window);
