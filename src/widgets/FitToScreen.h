#pragma once

class QSize;
class QWidget;

/// Shrinks and moves a top-level window so that it lies on its screen with its frame, clear of the task bars.
void FitWidgetToScreen(QWidget* window);
/// The largest size that the window may take on its screen with its frame, clear of the task bars.
[[nodiscard]] QSize GetRoomOnScreen(const QWidget* window);
