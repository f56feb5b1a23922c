#pragma once

#include "foundation/system/Command.h"

#include <QIcon>
#include <QPixmap>

class QAbstractButton;
class QAction;
class QWidget;

/// A picture that is sharp on this screen. An SVG is fitted to a square of `size` logical pixels (0: 25); any other
/// file keeps its size and gives way to its "@2x." companion on dense screens. Results are cached.
[[nodiscard]] QPixmap LoadIconPixmap(const QString& path, int size = 0);
/// The icon of `LoadIconPixmap`, whose picture is made when it is first drawn or measured, so that the buttons of
/// hidden bars and the entries of closed menus cost nothing at the start.
[[nodiscard]] QIcon LoadDeferredIcon(const QString& path, int size = 0);

// For arrows in right-to-left languages.

void MirrorButtonIcon(QAbstractButton* button);
void MirrorActionIcon(QAction* action, const QSize& size);

/// Gives the window the icon of the command's action, if there is one.
void SetWindowIconFromCommand(QWidget* window, EVxCommand command);
