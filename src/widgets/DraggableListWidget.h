#pragma once

#include <QListWidget>

/// A list whose items can be dragged out, but not dropped back in.
class CVxDraggableListWidget : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void dragMoveEvent(QDragMoveEvent* event) override;
};
