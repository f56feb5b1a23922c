#pragma once

class QDialog;
class QSize;
class QWidget;

/// Shrinks and moves a top-level window so that it lies on its screen with its frame, clear of the task bars.
void FitWidgetToScreen(QWidget* window);
/// The largest size that the window may take on its screen with its frame, clear of the task bars.
[[nodiscard]] QSize GetRoomOnScreen(const QWidget* window);
/// At its first showing, after its own show handling has placed it (Qt centres it over its parent), moves the dialog
/// only as far as it must be to lie on its screen, shrunk to fit; one that cannot shrink so far scrolls.
void KeepDialogOnScreen(QDialog* dialog);
