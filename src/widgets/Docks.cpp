#include "widgets/Docks.h"

#include "foundation/graphics/UiScale.h"
#include "widgets/Shell.h"

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

QDockWidget* CreateDockFor(QWidget* form, Qt::DockWidgetAreas allowedAreas, Qt::DockWidgetArea area)
{
    auto* dock = new QDockWidget(form->windowTitle());
    dock->setWidget(form);
    dock->setAllowedAreas(allowedAreas);
    dock->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(form, &QWidget::windowTitleChanged, dock, &QWidget::setWindowTitle);
    if (QMainWindow* window = GetShell().GetMainWindow())
        window->addDockWidget(area, dock);
    return dock;
}

void FloatDockOf(QWidget* form, const QPoint& position)
{
    if (QDockWidget* dock = GetDockOf(form)) {
        dock->setFloating(true);
        dock->move(FitRectToScreen({position, dock->size()}).topLeft());
    }
}

void FloatAtSavedSize(QWidget& form, QPoint position)
{
    QDockWidget* dock = GetDockOf(&form);
    if (!dock)
        return;
    const QSize size = form.size();
    dock->setFloating(true);
    dock->layout()->activate();
    dock->resize(size + dock->size() - form.size());
    dock->move(position);
}

QDockWidget* GetDockOf(const QWidget* form)
{
    return qobject_cast<QDockWidget*>(form->parentWidget());
}

EVxDockPlace GetDockPlace(const QWidget* form)
{
    QDockWidget* dock = GetDockOf(form);
    if (dock && dock->isFloating())
        return EVxDockPlace::Floating;
    const auto* window = dock ? qobject_cast<QMainWindow*>(dock->parentWidget()) : nullptr;
    return window && window->dockWidgetArea(dock) == Qt::RightDockWidgetArea ? EVxDockPlace::Right : EVxDockPlace::Left;
}

EVxDockPlace GetDockPlace(const QWidget* form, QPoint& floatingPosition)
{
    const EVxDockPlace place = GetDockPlace(form);
    if (place == EVxDockPlace::Floating)
        floatingPosition = GetDockOf(form)->pos();
    return place;
}

bool IsDockOfVisible(const QWidget* form)
{
    const QDockWidget* dock = GetDockOf(form);
    return dock && !dock->isHidden();
}

void ShowDockOf(QWidget* form, bool show)
{
    if (QDockWidget* dock = GetDockOf(form)) {
        dock->setVisible(show);
        if (show)
            dock->raise();
    }
}

QPoint PullOntoScreen(QPoint position, QSize size)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    const QRect area = screen->availableGeometry();
    if (position.x() + size.width() > area.x() + area.width())
        position.setX(area.x() + area.width() - size.width());
    if (position.y() + size.height() > area.y() + area.height())
        position.setY(area.y() + area.height() - size.height());
    return position;
}

QRect FitRectToScreen(const QRect& window)
{
    const QScreen* screen = QApplication::screenAt(window.topLeft());
    if (!screen)
        screen = QApplication::primaryScreen();
    return screen ? FitRectToArea(window, screen->availableGeometry()) : window;
}

CVxStringA FormatStateText(const std::vector<int>& numbers)
{
    CVxStringA text;
    for (const int number : numbers)
        text += CVxStringA(number) + '~';
    return text;
}

std::vector<int> ParseStateText(const CVxStringA& text)
{
    std::vector<int> numbers;
    for (const QByteArray& field : text.ToQByteArray().split('~')) {
        bool readable = false;
        const int number = field.toInt(&readable);
        if (!readable)
            break;
        numbers.push_back(number);
    }
    return numbers;
}
