#pragma once

#include "foundation/text/Localize.h"

class QWidget;

// What the 3D windows tell and ask the user.

/// `detail`, such as a path, stands in a paragraph of its own.
void ReportViewerError(QWidget* parent, const CVxString& text, const CVxString& detail = {});
void ReportMissingOpenGL(QWidget* parent);
void ReportUnwrittenFile(QWidget* parent, const CVxString& path);
/// The models that the scene names and that the engine leaves out, each once, for they have more triangles than
/// `triangleBound`.
void ReportModelsLeftOut(QWidget* parent, const QStringList& models, int triangleBound);

/// Empty when cancelled.
CVxString AskForSnapshotFile(QWidget* parent);
[[nodiscard]] bool AskForViewpointName(QWidget* parent, CVxString& name);
