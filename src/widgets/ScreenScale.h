#pragma once

class QToolBar;
class QWidget;

/// 1 when Qt scales the interface itself, as it does in the program; else the screen's logical DPI over 96.
[[nodiscard]] double GetDpiScaleFactor();
/// The size times the scale factor, rounded.
[[nodiscard]] int ScaleToDpi(int pixels);

/// Scales every label below `root` whose size is fixed.
void ScaleFixedSizeLabels(QWidget* root, double factor = GetDpiScaleFactor());

/// Makes the bar's buttons squares of the size that suits the present interface.
void SetToolBarButtonSize(QToolBar* bar, int normalSize, int touchSize);
