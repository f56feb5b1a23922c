#pragma once

#include <QString>

class QWidget;

/// Whether this display can give an OpenGL context at all.
[[nodiscard]] bool IsOpenGLAvailable();
/// False only when the current context is the software renderer that Windows uses without a graphics driver.
[[nodiscard]] bool IsAcceleratedOpenGL();

/// Modal.
void ShowOpenGLInfoDialog(const QString& text, QWidget* parent);
/// Shows what Qt finds out about OpenGL, without the 3D engine.
void ShowQtOpenGLInformation(QWidget* parent);
