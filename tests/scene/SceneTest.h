#pragma once

#include "support/DocumentTest.h"
#include "support/TestFiles.h"

#include <QVector3D>

/// A scene as a reader that is not ours understands it.
struct CVxReadScene {
    using Triangle = std::array<QVector3D, 3>;

    /// Sorted, in millimetres: how far along the ray it meets faces that are turned towards it.
    std::vector<int> Hits(const QVector3D& from, const QVector3D& direction) const;
    /// The heights in millimetres of the faces that look up, or down, at the plan point (x, z).
    std::vector<int> Tops(float x, float z) const;
    std::vector<int> Undersides(float x, float z) const;

    QStringList Complaints;
    std::vector<Triangle> Triangles; ///< Anticlockwise from their visible side.
};

class CVxSceneTest : public CVxDocumentTest {
protected:
    /// The text of the open project's scene.
    QByteArray Export(bool pluginVariant = true);
    /// Exports the open project and reads it back, which must go without complaint.
    CVxReadScene ExportAndRead();
    CVxString WritePicture(const CVxString& name) const;
    /// Puts a door or window into the wall next to it.
    void AddToWall(CVxPart part, double bottom, double height);

    CVxTestFolder folder;
    const CVxString scenePath = folder.Path("scene.wrl");
};
