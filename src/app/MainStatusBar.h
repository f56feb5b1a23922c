#pragma once

#include "foundation/text/String.h"

#include <QStatusBar>

class CVxAppDoc;

/// The size or rotation of the object whose handle is being dragged, or else a summary of the project and the zoom.
[[nodiscard]] CVxString GetAutomaticStatusText(const CVxAppDoc& doc);
/// A point in canvas pixels as the user counts it; empty left of and above the canvas.
[[nodiscard]] CVxString GetCoordinatesText(const CVxAppDoc& doc, QPoint point);

/// Shows a hint or a summary of the project on the left, and the cursor's coordinates on the right. Both are worked
/// out anew at each repaint.
class CVxMainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit CVxMainStatusBar(QWidget* parent) : QStatusBar(parent) {}

    CVxString HintText; ///< Replaces the automatic text from the next repaint on, unless empty.

protected:
    void paintEvent(QPaintEvent* event) override;
};
