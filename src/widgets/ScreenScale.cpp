#include "widgets/ScreenScale.h"

#include "foundation/system/AppHelperCallback.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

double GetDpiScaleFactor()
{
    if (QApplication::testAttribute(Qt::AA_EnableHighDpiScaling))
        return 1;
    static const double factor = [] {
        const QScreen* screen = QApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInchY() / 96 : 1;
    }();
    return factor;
}

int ScaleToDpi(int pixels)
{
    return qRound(pixels * GetDpiScaleFactor());
}

void ScaleFixedSizeLabels(QWidget* root, double factor)
{
    if (std::abs(factor - 1) < 1e-7)
        return;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->minimumSize() == label->maximumSize())
            label->setFixedSize(label->maximumSize() * factor);
    }
}

void SetToolBarButtonSize(QToolBar* bar, int normalSize, int touchSize)
{
    const int side = static_cast<int>((GetAppHelper().IsTouchMode() ? touchSize : normalSize) * GetDpiScaleFactor());
    for (QAction* action : bar->actions()) {
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setFixedSize(side, side);
    }
}
