#include "widgets/DraggableListWidget.h"

#include <QDragMoveEvent>

void CVxDraggableListWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->ignore();
}
