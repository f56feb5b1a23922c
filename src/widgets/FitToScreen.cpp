#include "widgets/FitToScreen.h"

#include "foundation/graphics/UiScale.h"

#include <QScreen>
#include <QWidget>

void FitWidgetToScreen(QWidget* window)
{
    window->setGeometry(FitRectToArea(window->geometry(), window->screen()->availableGeometry()));
}
