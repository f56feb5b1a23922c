#include "widgets/ClickableLabel.h"

#include <QMouseEvent>

CVxClickableLabel::CVxClickableLabel(QWidget* parent) : CVxClickableLabel(QString(), parent) {}

CVxClickableLabel::CVxClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void CVxClickableLabel::mousePressEvent(QMouseEvent* event)
{
    // A label would pass the press on to its parent, which might start a drag of the window.
    event->accept();
}

void CVxClickableLabel::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    emit clicked();
}
