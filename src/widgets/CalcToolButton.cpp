#include "widgets/CalcToolButton.h"

#include <QTimer>

CVxCalcToolButton::CVxCalcToolButton(QWidget* parent) : QToolButton(parent)
{
    setMinimumSize(27, 25);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setFocusPolicy(Qt::NoFocus);
}

void CVxCalcToolButton::Strike()
{
    click();
    setDown(true);
    QTimer::singleShot(std::chrono::milliseconds(100), this, &CVxCalcToolButton::raiseButton);
}
