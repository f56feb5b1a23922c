#include "support/WindowLayout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

/// Inside an area that scrolls, which may hold more than it shows.
bool IsScrolled(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    }
    return false;
}

} // namespace

std::vector<QWidget*> GetLeafWidgets(QWidget& window)
{
    std::vector<QWidget*> leaves;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const bool leaf = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                          qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                          qobject_cast<QListWidget*>(widget);
        // The parts of a combo box, a list, a spin box or a field, such as its clear button, are theirs to arrange.
        const bool inner = widget->parentWidget() && (qobject_cast<QComboBox*>(widget->parentWidget()) ||
                                                      qobject_cast<QAbstractScrollArea*>(widget->parentWidget()) ||
                                                      qobject_cast<QLineEdit*>(widget->parentWidget()));
        if (leaf && !inner && widget->isVisibleTo(&window) && widget->window() == &window)
            leaves.push_back(widget);
    }
    return leaves;
}

QString DescribeWidget(const QWidget* widget)
{
    return widget->objectName() + " " + widget->metaObject()->className();
}

void ExpectTidyLayout(QWidget& window)
{
    const std::vector<QWidget*> leaves = GetLeafWidgets(window);
    std::vector<QRect> places;
    for (QWidget* widget : leaves) {
        const std::string name = DescribeWidget(widget).toStdString();
        const bool caption = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget);
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool picture = label && (!label->pixmap(Qt::ReturnByValue).isNull() || label->text().isEmpty());
        // A button of a form's own fixed size that shows no text, such as the arrow of a menu, has nothing to cut.
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool fixedPicture = button && button->text().isEmpty() && button->minimumSize() == button->maximumSize();
        if (caption && !picture && !fixedPicture) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << name;
            EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << name;
        }
        if (const auto* list = qobject_cast<QListWidget*>(widget)) {
            EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << name;
        }
        if (IsScrolled(*widget, window)) {
            // Only the part that its area shows can lie on another widget.
            const QRect shown = widget->visibleRegion().boundingRect();
            places.emplace_back(widget->mapTo(&window, shown.topLeft()), shown.size());
        } else {
            places.emplace_back(widget->mapTo(&window, QPoint()), widget->size());
            EXPECT_TRUE(window.rect().contains(places.back())) << name << " lies outside its window";
        }
    }
    for (size_t a = 0; a < leaves.size(); ++a) {
        for (size_t b = a + 1; b < leaves.size(); ++b) {
            if (leaves[a]->isAncestorOf(leaves[b]) || leaves[b]->isAncestorOf(leaves[a]))
                continue;
            EXPECT_FALSE(places[a].intersects(places[b]))
                << DescribeWidget(leaves[a]).toStdString() << " and " << DescribeWidget(leaves[b]).toStdString();
        }
    }
}
