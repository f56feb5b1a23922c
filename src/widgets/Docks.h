#pragma once

#include "foundation/text/String.h"

#include <QRect>

#include <vector>

class QDockWidget;
class QWidget;

// A docked panel is a form that knows its dock only as its parent. Everything here accepts a form without a dock.

/// The options store these codes.
enum class EVxDockPlace { Floating = 0, Left = 1, Right = 2 };

/// Wraps the form in a dock with the form's title, which it keeps following, and without a context menu, and adds it
/// to the main window. Without a main window the caller owns the dock.
QDockWidget* CreateDockFor(QWidget* form, Qt::DockWidgetAreas allowedAreas, Qt::DockWidgetArea area);
/// Makes the form's dock a window of its own at that position, or as near as the screens allow.
void FloatDockOf(QWidget* form, const QPoint& position);
/// Makes the form's dock a window of its own at that position, which holds the form at the size that it has now.
/// Read a saved size into the form first and pull the position onto the screen by it (`PullOntoScreen`): the dock's
/// own size is still that of the dock area.
void FloatAtSavedSize(QWidget& form, QPoint position);

[[nodiscard]] QDockWidget* GetDockOf(const QWidget* form);
/// `Left` without a dock.
[[nodiscard]] EVxDockPlace GetDockPlace(const QWidget* form);
/// The same, and sets `floatingPosition` when the dock floats.
EVxDockPlace GetDockPlace(const QWidget* form, QPoint& floatingPosition);
/// Also true behind another tab, and before the main window is shown.
[[nodiscard]] bool IsDockOfVisible(const QWidget* form);
/// Shows and raises the dock, or hides it.
void ShowDockOf(QWidget* form, bool show);

/// Where a floating panel of that size shows whole on the screen that holds `position`, as far as it fits; a panel
/// larger than the screen keeps its place off the top or the left.
[[nodiscard]] QPoint PullOntoScreen(QPoint position, QSize size);
/// The window cut to and moved into the free area of the screen that holds its corner, or else of the primary one.
[[nodiscard]] QRect FitRectToScreen(const QRect& window);

/// The form in which the options keep the state of a window: "12~0~260~".
[[nodiscard]] CVxStringA FormatStateText(const std::vector<int>& numbers);
/// The numbers up to the first field that is none.
[[nodiscard]] std::vector<int> ParseStateText(const CVxStringA& text);
