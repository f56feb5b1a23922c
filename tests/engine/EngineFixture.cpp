#include "EngineFixture.h"

#include <QFile>

namespace {

QByteArray ToText(const QVector3D& vector)
{
    return QStringLiteral("%1 %2 %3").arg(vector.x()).arg(vector.y()).arg(vector.z()).toUtf8();
}

std::array<QVector3D, 4> ViewCoords()
{
    std::array<QVector3D, 4> v;
    CGE_GetViewCoords(&v[0][0], &v[0][1], &v[0][2], &v[1][0], &v[1][1], &v[1][2], &v[2][0], &v[2][1], &v[2][2],
                      &v[3][0], &v[3][1], &v[3][2]);
    return v;
}

} // namespace

void CVxEngineTest::SetUp()
{
    m_surface.create();
    ASSERT_TRUE(m_context.create() && m_context.makeCurrent(&m_surface)) << "These tests need a display";
    ASSERT_TRUE(CGE_Open(kEngineOpenWithWarnings | kEngineOpenForDrawing, kSide, kSide, ""));
    m_events.clear();
    CGE_SetLibraryCallbackProc([](int code, int first, int, const char* text) {
        m_events.push_back({code, first, QString::fromUtf8(text)});
        return 1;
    });
}

void CVxEngineTest::TearDown()
{
    CGE_Close();
}

QString CVxEngineTest::Write(const QString& name, const QByteArray& content) const
{
    QFile file(m_folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return file.fileName();
}

bool CVxEngineTest::Load(const QByteArray& statements) const
{
    return CGE_LoadSceneFromFile(qUtf8Printable(Write("scene.wrl", "#VRML V2.0 utf8\r\n" + statements)));
}

QImage CVxEngineTest::Picture() const
{
    const QString path = m_folder.filePath("picture.png");
    EXPECT_TRUE(CGE_SaveScreenshotToFile(qUtf8Printable(path)));
    return QImage(path);
}

QByteArray CVxEngineTest::Block(const QVector3D& low, const QVector3D& high, const QByteArray& appearance)
{
    return "Transform {translation " + ToText((low + high) / 2) + " children Shape {appearance " + appearance +
           " geometry Box {size " + ToText(high - low) + "}}}\n";
}

QByteArray CVxEngineTest::Glowing(const QByteArray& color, const QByteArray& moreMaterial)
{
    return "Appearance {material Material {diffuseColor 0 0 0 emissiveColor " + color + ' ' + moreMaterial + "}}";
}

void CVxEngineTest::Look(const QVector3D& eye, const QVector3D& direction)
{
    CGE_MoveViewToCoords(eye.x(), eye.y(), eye.z(), direction.x(), direction.y(), direction.z(), 0, 0, -1, 0, 1, 0, 0);
}

QVector3D CVxEngineTest::Eye()
{
    return ViewCoords()[0];
}

QVector3D CVxEngineTest::Direction()
{
    return ViewCoords()[1];
}

std::vector<float> CVxEngineTest::Bounds()
{
    std::vector<float> b(6);
    return CGE_GetBoundingBox(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) ? b : std::vector<float>();
}

std::vector<CVxEngineTest::CEvent> CVxEngineTest::TakeEvents(EVxEngineEvent code)
{
    const auto wanted = std::stable_partition(m_events.begin(), m_events.end(),
                                              [code](const CEvent& event) { return event.Code != code; });
    const std::vector<CEvent> taken(wanted, m_events.end());
    m_events.erase(wanted, m_events.end());
    return taken;
}

std::string CVxEngineTest::TakeWarnings()
{
    std::string text;
    for (const CEvent& event : TakeEvents(kEngineEventWarning))
        text += event.Text.toStdString() + '\n';
    return text;
}
