#pragma once

#include "widgets/Docks.h"

#include <QApplication>
#include <QDockWidget>
#include <QPoint>
#include <QScreen>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

/// A floating panel's saved place and size, and where its dock must then stand.
struct CVxFloatingPanelCase {
    QPoint Saved;
    QSize Size;
    QPoint Shown;
};

/// Places inside the primary screen, across each of its edges and far beyond it, for a panel of `width` (and of
/// `widerWidth` across the right edge), each pulled onto the screen whole.
inline std::vector<CVxFloatingPanelCase> MakeFloatingPanelCases(int width, int widerWidth)
{
    const QPoint end = QApplication::primaryScreen()->availableGeometry().bottomRight() + QPoint(1, 1);
    return {
        {{100, 50}, {width, 300}, {100, 50}},
        {{-50, -20}, {width, 300}, {0, 0}},
        {end - QPoint(120, 100), {width, 300}, end - QPoint(width, 300)},
        {{end.x() - 20, 50}, {widerWidth, 200}, {end.x() - widerWidth, 50}},
        {{99999, 99999}, {width, 300}, end - QPoint(width, 300)},
    };
}

/// Shows the dock that holds `form` and checks that it floats where the case says, at the case's size. The dock goes
/// with the result.
inline std::unique_ptr<QDockWidget> ShowFloatingPanel(QWidget* form, const CVxFloatingPanelCase& row)
{
    std::unique_ptr<QDockWidget> dock(GetDockOf(form));
    dock->show();
    QApplication::processEvents();
    EXPECT_EQ(GetDockPlace(form), EVxDockPlace::Floating);
    EXPECT_EQ(dock->pos(), row.Shown);
    EXPECT_EQ(form->size(), row.Size);
    return dock;
}
