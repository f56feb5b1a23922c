#pragma once

class QWidget;

/// Shrinks and moves a top-level window so that it lies on its screen with its frame, clear of the task bars.
void FitWidgetToScreen(QWidget* window);
