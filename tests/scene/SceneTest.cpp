#include "scene/SceneTest.h"

#include <Inventor/SoDB.h>
#include <Inventor/SoInput.h>
#include <Inventor/SoPrimitiveVertex.h>
#include <Inventor/VRMLnodes/SoVRMLGroup.h>
#include <Inventor/actions/SoCallbackAction.h>
#include <Inventor/errors/SoReadError.h>
#include <Inventor/fields/SoSFBool.h>
#include <Inventor/nodes/SoShape.h>
#include <QCoreApplication>
#include <QImage>

namespace {

constexpr float kSkyHeight = 100;

CVxStringA GetLibraryPath()
{
    return (QCoreApplication::applicationDirPath() + "/library.wrl").toUtf8().constData();
}

void NoteComplaint(const SoError* error, void* scene)
{
    // The reader takes no "file://" addresses, and the pictures are not looked at.
    if (const QString text = error->getDebugString().getString(); !text.contains("Could not read texture file"))
        static_cast<CVxReadScene*>(scene)->Complaints << text;
}

void NoteTriangle(void* scene, SoCallbackAction* action, const SoPrimitiveVertex* a, const SoPrimitiveVertex* b,
                  const SoPrimitiveVertex* c)
{
    const auto place = [action](const SoPrimitiveVertex* vertex) {
        SbVec3f point;
        action->getModelMatrix().multVecMatrix(vertex->getPoint(), point);
        return QVector3D(point[0], point[1], point[2]);
    };
    if (const auto* ccw = static_cast<const SoSFBool*>(action->getCurPathTail()->getField("ccw"));
        ccw && !ccw->getValue())
        std::swap(b, c);
    static_cast<CVxReadScene*>(scene)->Triangles.push_back({place(a), place(b), place(c)});
}

/// The reader goes through a whole file for each declaration, so every library object gets a file of its own.
QByteArray SplitLibrary(const QByteArray& scene, const CVxTestFolder& folder)
{
    const QByteArray path = GetLibraryPath().ToQByteArray();
    const QByteArray library = ReadFileBytes(QString(path));
    const QByteArray objectStart = "\nPROTO LibraryObject";
    const QByteArray standard =
        folder.Write("standard.wrl", library.left(library.indexOf(objectStart))).ToQString().toUtf8();
    QByteArray text;
    for (QByteArray line : scene.split('\n')) {
        if (line.startsWith("EXTERNPROTO LibraryObject")) {
            const QByteArray name = line.split(' ').at(1);
            const int start = library.indexOf("\nPROTO " + name + ' ');
            const QByteArray prototype = library.mid(start, library.indexOf(objectStart, start + 1) - start);
            line.replace(path,
                         folder.Write(QString(name + ".wrl"), "#VRML V2.0 utf8" + prototype).ToQString().toUtf8());
        }
        text += line.replace(path, standard) + '\n';
    }
    return text;
}

} // namespace

std::vector<int> CVxReadScene::Hits(const QVector3D& from, const QVector3D& direction) const
{
    std::vector<int> hits;
    for (const auto& [a, b, c] : Triangles) {
        const auto passes = [&](const QVector3D& start, const QVector3D& end) {
            return QVector3D::dotProduct(QVector3D::crossProduct(start - from, end - start), direction) < 0;
        };
        if (passes(a, b) && passes(b, c) && passes(c, a)) {
            const QVector3D normal = QVector3D::crossProduct(b - a, c - a);
            const float distance = QVector3D::dotProduct(a - from, normal) / QVector3D::dotProduct(direction, normal);
            if (distance > 0)
                hits.push_back(qRound(distance * 1000));
        }
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

std::vector<int> CVxReadScene::Tops(float x, float z) const
{
    std::vector<int> heights = Hits({x, kSkyHeight, z}, {0, -1, 0});
    for (int& height : heights)
        height = qRound(kSkyHeight * 1000) - height;
    return heights;
}

std::vector<int> CVxReadScene::Undersides(float x, float z) const
{
    std::vector<int> heights = Hits({x, -kSkyHeight, z}, {0, 1, 0});
    for (int& height : heights)
        height -= qRound(kSkyHeight * 1000);
    return heights;
}

QByteArray CVxSceneTest::Export(bool pluginVariant)
{
    doc.RebuildRooms();
    EXPECT_TRUE(doc.ExportVrmlScene(scenePath, GetLibraryPath(), pluginVariant, true));
    return ReadFileBytes(scenePath);
}

CVxReadScene CVxSceneTest::ExportAndRead()
{
    const QByteArray text = SplitLibrary(Export(), folder);
    CVxReadScene scene;
    SoDB::init();
    SoReadError::setHandlerCallback(NoteComplaint, &scene);
    SoInput input;
    input.setBuffer(text.constData(), text.size());
    if (SoVRMLGroup* root = SoDB::readAllVRML(&input)) {
        root->ref();
        SoCallbackAction action;
        action.addTriangleCallback(SoShape::getClassTypeId(), NoteTriangle, &scene);
        action.apply(root);
        root->unref();
    }
    SoReadError::setHandlerCallback(nullptr, nullptr);
    EXPECT_EQ(scene.Complaints.join('\n').toStdString(), "");
    EXPECT_FALSE(scene.Triangles.empty());
    return scene;
}

CVxString CVxSceneTest::WritePicture(const CVxString& name) const
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    EXPECT_TRUE(picture.save(folder.Path(name).ToQString()));
    return folder.Path(name);
}

void CVxSceneTest::AddToWall(CVxPart part, double bottom, double height)
{
    part.SnapsToWall = true;
    part.PosZ = bottom;
    part.ZHeight = height;
    AddPart(part);
    doc.GetFloor().UpdateWallSnapping();
}
