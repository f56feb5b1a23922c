#include "widgets/ThumbBorderWidget.h"

#include <QPainter>

CVxThumbBorderWidget::CVxThumbBorderWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CVxThumbBorderWidget::PlaceOver(const QWidget* reference, int x, int y, int width, int height)
{
    setGeometry(reference->x() + x, reference->y() + y, width, height);
}

void CVxThumbBorderWidget::SetBorderSides(EVxBorderSides sides)
{
    m_sides = sides;
    update();
}

void CVxThumbBorderWidget::paintEvent(QPaintEvent* /*event*/)
{
    const int right = width() - 2;
    const int bottom = height() - 2;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, m_sides ? 2 : 1));
    if (!m_sides)
        painter.drawRect(0, 0, right, bottom);

    const std::pair<EVxBorderSide, QLine> lines[] = {
        {EVxBorderSide::Left, {0, 0, 0, bottom}},
        {EVxBorderSide::Right, {right, 0, right, bottom}},
        {EVxBorderSide::Top, {0, 0, right, 0}},
        {EVxBorderSide::Bottom, {0, bottom, right, bottom}},
    };
    for (const auto& [side, line] : lines) {
        if (m_sides.testFlag(side))
            painter.drawLine(line);
    }
}
