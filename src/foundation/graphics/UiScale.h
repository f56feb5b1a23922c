#pragma once

#include <QRect>

void SetUiScale(double factor);
/// A size in pixels at the user interface's scale. Factors up to 1.1 change nothing.
[[nodiscard]] int ScaleForUi(int pixels);

/// The window cut to the size of `available` and brought inside it.
[[nodiscard]] QRect FitRectToArea(QRect window, const QRect& available);
