#pragma once

#include <QAbstractScrollArea>

/// The central widget. It keeps its scroll bars in step with the offset of the main window's render area, which always
/// covers its viewport, and it takes the keyboard for the plan.
class CVxMainScrollArea : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CVxMainScrollArea(QWidget* parent);

    /// Centres a plan that is smaller than the viewport, and keeps a larger one from leaving it.
    void AdjustScrollOffset();
    /// Shows or hides the bars and sets their ranges and values from the plan's extent and the offset.
    void UpdateScrollBars();
};
