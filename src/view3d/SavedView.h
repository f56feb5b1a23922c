#pragma once

#include "model/project/ViewpointSet.h"

#include <QVector3D>

class CVxProject;
class GLWidget;

/// A camera and its way of moving, in scene coordinates.
struct CVx3dSavedView {
    /// Does nothing unless the widget exists and its engine runs.
    void Save(const GLWidget* widget);
    /// Uses the record up. False when there is nothing to restore, or no engine to do it.
    bool Restore(const GLWidget* widget, bool animated);

    QVector3D Position;
    QVector3D Direction;
    QVector3D Up;
    QVector3D GravityUp;
    int NavigationType = 0;
    bool Valid = false;
};

/// The scene's metres per unit of the project.
[[nodiscard]] double GetSceneScale(const CVxProject& project);

/// The viewpoint of the project that the next scene shows as this view.
[[nodiscard]] CVxViewpoint MakeViewpoint(const CVx3dSavedView& view, const CVxProject& project, const CVxString& name);
