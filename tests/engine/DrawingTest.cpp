#include "EngineFixture.h"

#include <QElapsedTimer>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QRandomGenerator>

#include <algorithm>

namespace {

class EngineDrawing : public CVxEngineTest {
protected:
    QRgb Middle() const { return Picture().pixel(kMiddle, kMiddle); }

    /// Red and green above, blue and nothing below.
    void WriteQuarters(const QString& name) const
    {
        QImage image(2, 2, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgb(255, 0, 0));
        image.setPixel(1, 0, qRgb(0, 255, 0));
        image.setPixel(0, 1, qRgb(0, 0, 255));
        image.setPixel(1, 1, 0);
        ASSERT_TRUE(image.scaled(64, 64).save(m_folder.filePath(name)));
    }

    std::array<QRgb, 4> Quarters() const
    {
        const QImage picture = Picture();
        constexpr int kLow = kMiddle - 16;
        constexpr int kHigh = kMiddle + 16;
        return {picture.pixel(kLow, kLow), picture.pixel(kHigh, kLow), picture.pixel(kLow, kHigh),
                picture.pixel(kHigh, kHigh)};
    }

    const QByteArray m_square = "IndexedFaceSet {coord Coordinate {point [-1 -1 0, 1 -1 0, 1 1 0, -1 1 0]} "
                                "coordIndex [0 1 2 3] texCoord TextureCoordinate {point [0 0, 1 0, 1 1, 0 1]}}";
};

TEST_F(EngineDrawing, EveryKindOfGeometryShowsItsLitOutside)
{
    const QByteArray points = "coord Coordinate {point [-1 1 -1, -1 1 1, 1 1 1, 1 1 -1]} ";
    const std::tuple<const char*, QByteArray, int> cases[] = {
        {"", "Box {}", 128},
        {"", "Sphere {}", 128},
        {"", "Cylinder {}", 128},
        {"", "Extrusion {}", 128},
        {"", "Extrusion {crossSection [-1 -1, 1 -1, 1 1, -1 1, -1 -1] convex FALSE ccw FALSE}", 128},
        {"translation -.5 0 -.5", "ElevationGrid {xDimension 2 zDimension 2 height [0 0 0 0]}", 128},
        {"", "IndexedFaceSet {" + points + "coordIndex [0 1 2 3]}", 128},
        {"", "IndexedFaceSet {" + points + "coordIndex [3 2 1 0]}", 0},
        {"", "IndexedFaceSet {" + points + "coordIndex [3 2 1 0] ccw FALSE}", 128},
        {"", "IndexedFaceSet {" + points + "coordIndex [3 2 1 0] solid FALSE}", 128},
        {"scale -1 1 1", "IndexedFaceSet {" + points + "coordIndex [0 1 2 3]}", 128},
        {"scale 1 0 1", "Box {}", 128},
    };
    for (const auto& [placement, geometry, grey] : cases) {
        SCOPED_TRACE(placement + geometry.toStdString());
        Load(QByteArray("Transform {") + placement +
             " children Shape {appearance Appearance {material Material {diffuseColor .5 .5 .5}} geometry " + geometry +
             "}}");
        Look({0, 6, 0}, {0, -1, 0});
        EXPECT_THAT(Middle(), IsColor(grey, grey, grey));
    }
}

TEST_F(EngineDrawing, AConcaveFaceKeepsItsHole)
{
    Load("Shape {geometry IndexedFaceSet {convex FALSE coordIndex [0 1 2 3 0 4 5 6 7 4] coord Coordinate {point "
         "[-1 -1 0, 1 -1 0, 1 1 0, -1 1 0, -.2 -.2 0, -.2 .2 0, .2 .2 0, .2 -.2 0]}}}");
    Look({0, 0, 5}, {0, 0, -1});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
    EXPECT_THAT(Quarters(), testing::Each(IsColor(255, 255, 255)));
}

TEST_F(EngineDrawing, AWallWithTwoOpeningsLosesNothingElse)
{
    Load("Shape {geometry IndexedFaceSet {convex FALSE solid FALSE coordIndex [0 1 2 3 4 5 6 3 2 7 0 8 9 10 11 8]"
         " coord Coordinate {point [1.9 2 0, 1 2 0, 1 0 0, 0 -.3 0, 0 2.65 0, 5 2.65 0, 5 -.3 0, 1.9 0 0,"
         " 3 2.1 0, 3 .9 0, 4 .9 0, 4 2.1 0]}}}");
    for (const float x : {0.5f, 1.4f, 2.4f, 3.4f, 4.5f}) {
        for (const float y : {-0.15f, 1.3f, 2.4f}) {
            const int shade = y == 1.3f && (x == 1.4f || x == 3.4f) ? 0 : 255;
            Look({x, y, 2}, {0, 0, -1});
            EXPECT_THAT(Middle(), IsColor(shade, shade, shade)) << x << ' ' << y;
        }
    }
}

TEST_F(EngineDrawing, ThinThingsFarAwayStayVisible)
{
    Load("Shape {geometry Cylinder {radius .1 height 9}}");
    for (const float distance : {3, 10, 20}) {
        Look({0, 0, distance}, {0, 0, -1});
        const QImage picture = Picture();
        EXPECT_GT(qRed(picture.pixel(kMiddle - 1, kMiddle)) + qRed(picture.pixel(kMiddle, kMiddle)), 250) << distance;
    }
}

TEST_F(EngineDrawing, PicturesStandUprightFollowTheirTransformAndTurnOnBillboards)
{
    WriteQuarters("a b.png");
    const auto shape = [this](const QByteArray& transform) {
        return "Shape {appearance Appearance {texture ImageTexture {url \"a%20b.png\"} textureTransform " + transform +
               "} geometry " + m_square + "}";
    };
    const auto red = IsColor(255, 0, 0);
    const auto green = IsColor(0, 255, 0);
    const auto blue = IsColor(0, 0, 255);
    const auto sky = IsColor(255, 255, 255);

    Load("Background {skyColor 1 1 1} Billboard {children " + shape("NULL") + "}");
    Look({5, 0, 0}, {-1, 0, 0});
    EXPECT_THAT(Quarters(), testing::ElementsAre(red, green, blue, sky));

    Load("Background {skyColor 1 1 1} " + shape("TextureTransform {translation .5 0 scale -1 1 rotation 3.1416}"));
    Look({0, 0, 5}, {0, 0, -1});
    EXPECT_THAT(Quarters(), testing::ElementsAre(sky, blue, green, red));
}

TEST_F(EngineDrawing, GlassBlendsFromFarToNear)
{
    Load(Block({-1, -1, 1}, {1, 1, 1.1f}, Glowing("1 0 0", "transparency .5")) +
         Block({-1, -1, -1.1f}, {1, 1, -1}, Glowing("0 0 1", "transparency .5")) + "Background {skyColor 0 1 0}");
    Look({0, 0, 5}, {0, 0, -1});
    EXPECT_THAT(Middle(), IsColor(128, 64, 64));
    Look({0, 0, -5}, {0, 0, 1});
    EXPECT_THAT(Middle(), IsColor(64, 64, 128));

    CGE_SetVariableInt(kEngineVariableTransparentBackground, 1);
    EXPECT_NEAR(qAlpha(Middle()), 191, 2);
    EXPECT_EQ(qAlpha(Picture().pixel(0, 0)), 0);
}

TEST_F(EngineDrawing, TheSkyBoxCoversSkyAndGround)
{
    WriteQuarters("face.png");
    const std::pair<const char*, QVector3D> faces[] = {
        {"left", {-1, 0, 0}}, {"right", {1, 0, 0}}, {"front", {0, 0, -1}}, {"back", {0, 0, 1}}, {"bottom", {0, -1, 0}}};
    for (const auto& [face, direction] : faces) {
        SCOPED_TRACE(face);
        Load(QByteArray("Background {skyColor 1 1 1 groundColor [1 1 0, 1 1 0] groundAngle 1.57 ") + face +
             "Url \"face.png\"}");
        Look({7, 8, 9}, direction);
        EXPECT_THAT(Quarters(), testing::ElementsAre(IsColor(255, 0, 0), IsColor(0, 255, 0), IsColor(0, 0, 255),
                                                     IsColor(255, 255, 0)));
        Look({7, 8, 9}, {0, 1, 0});
        EXPECT_THAT(Middle(), IsColor(255, 255, 255));
    }
}

TEST_F(EngineDrawing, ShadowsFollowTheSunAndPassThroughGlass)
{
    const auto scene = [](const QByteArray& roof) {
        return "NavigationInfo {headlight FALSE} DEF SUN DirectionalLight {direction 0 -1 0 shadows TRUE}" +
               Block({-9, -1, -9}, {9, 0, 9}, "Appearance {material Material {diffuseColor .8 .8 .8}}") +
               Block({-1, 3, -1}, {1, 3.1f, 1}, roof);
    };
    Load(scene("NULL"));
    Look({0, 2, 0}, {0, -1, 0});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0));
    CGE_SetNodeFieldValue("SUN", "direction", 0.8f, -0.6f, 0, 0);
    EXPECT_THAT(Middle(), IsColor(122, 122, 122));

    CGE_SetNodeFieldValue("SUN", "direction", 0, 1, 0, 0);
    Look({0, -3, 0}, {0, 1, 0});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0)) << "The sun has set";

    for (const char* roof : {"Appearance {shadowCaster FALSE}", "Appearance {material Material {transparency .75}}"}) {
        Load(scene(roof));
        Look({0, 2, 0}, {0, -1, 0});
        EXPECT_THAT(Middle(), IsColor(204, 204, 204)) << roof;
    }
    Load(scene("Appearance {material Material {transparency .75} shadowCaster TRUE}"));
    Look({0, 2, 0}, {0, -1, 0});
    EXPECT_THAT(Middle(), IsColor(0, 0, 0)) << "Tinted glass that the scene marks keeps the sun out";
}

TEST_F(EngineDrawing, CullingDoesNotChangeThePicture)
{
    QByteArray scene = Block({-9, 0, 0}, {-0.5f, 3, 0.2f}) + Block({0.5f, 0, 0}, {9, 3, 0.2f}) +
                       Block({-9, 0, 1}, {9, 3, 1.1f}, Glowing("0 0 1", "transparency .8"));
    for (int i = 0; i < 100; ++i) {
        const QVector3D corner(i % 10 - 5, i % 4, i / 10 - 8);
        scene += Block(corner, corner + QVector3D(0.4f, 0.4f, 0.4f), Glowing("1 0 0"));
    }
    Load(scene);
    for (const QVector3D& eye : {QVector3D(0, 1.6f, 5), {3, 1.6f, 2}, {-1, 7, 4}, {0.6f, 1, 0.4f}, {2, 1, -9}}) {
        Look(eye, QVector3D(0, 1, -1) - eye);
        CGE_SetVariableInt(kEngineVariableOcclusionCulling, 0);
        const QImage everything = Picture();
        CGE_SetVariableInt(kEngineVariableOcclusionCulling, 1);
        EXPECT_TRUE(Picture() == everything) << "from z = " << eye.z();
    }
}

TEST_F(EngineDrawing, StripsSideBySideMakeThePictureOfOnePiece)
{
    WriteQuarters("leaf.png");
    QByteArray scene = "Background {skyColor [0 0 1, 1 1 1] skyAngle 1.5 groundColor [0 1 0, 0 .5 0] groundAngle 1.5} "
                       "NavigationInfo {headlight FALSE} DEF SUN DirectionalLight {direction .3 -1 .2 shadows TRUE} "
                       "Billboard {children Shape {appearance Appearance {texture ImageTexture {url \"leaf.png\"}} "
                       "geometry " +
                       m_square + "}}" + Block({-9, -1, -9}, {9, 0, 9}, "Appearance {material Material {}}") +
                       Block({-3, 0, 2}, {3, 2, 2.1f}, Glowing("0 0 1", "transparency .6"));
    for (int i = 0; i < 40; ++i) {
        const QVector3D corner(i % 8 - 4, i % 3 * 0.7f, i / 8 - 4);
        scene += Block(corner, corner + QVector3D(0.5f, 0.3f + i % 5 * 0.2f, 0.4f),
                       "Appearance {material Material {diffuseColor " + QByteArray::number(i % 7 / 7.0) +
                           " .5 .8 specularColor .6 .6 .6}}");
    }

    // The screenshots of a context with sample buffers are smoothed by drawing twice as large.
    for (const int samples : {0, 4}) {
        SCOPED_TRACE(samples);
        CGE_Close();
        QSurfaceFormat format;
        format.setSamples(samples);
        m_context.setFormat(format);
        ASSERT_TRUE(m_context.create() && m_context.makeCurrent(&m_surface));
        ASSERT_TRUE(CGE_Open(kEngineOpenForDrawing, kSide, kSide, ""));
        Load(scene);
        const QVector3D eyes[] = {{0, 1.6f, 8}, {6, 5, 6}, {-2, 0.5f, -1}};
        const auto pictures = [&] {
            std::vector<QImage> taken;
            for (const QVector3D& eye : eyes) {
                Look(eye, -eye);
                taken.push_back(Picture());
            }
            Look({6, 5, 6}, {-6, -5, -6});
            CGE_SetNodeFieldValue("SUN", "direction", -0.5f, -1, 0, 0);
            taken.push_back(Picture());
            CGE_SetNodeFieldValue("SUN", "direction", 0.3f, -1, 0.2f, 0);
            return taken;
        };
        CGE_SetVariableInt(kEngineVariableDrawingThreads, 1);
        const std::vector<QImage> whole = pictures();
        for (const int strips : {2, 5}) {
            CGE_SetVariableInt(kEngineVariableDrawingThreads, strips);
            const std::vector<QImage> parts = pictures();
            for (size_t i = 0; i < whole.size(); ++i)
                EXPECT_TRUE(parts[i] == whole[i]) << strips << " strips, picture " << i;
        }
    }
}

TEST_F(EngineDrawing, PicturesGoOnInOnePieceWhileTheStripsMakeTheirRenderers)
{
    // Every renderer decodes and uploads the scene's pictures, which takes far longer than drawing a frame of it.
    QRandomGenerator noise(7);
    const auto textured = [](int i, const QString& picture) {
        return Block({i - 4.0f, 0, 0}, {i - 3.5f, 1, 1},
                     "Appearance {texture ImageTexture {url \"" + picture.toUtf8() + "\"}}");
    };
    QByteArray scene;
    for (int i = 0; i < 8; ++i) {
        QImage image(1024, 1024, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            std::generate_n(reinterpret_cast<quint32*>(image.scanLine(y)), image.width(), [&] { return noise(); });
        const QString name = QStringLiteral("noise%1.png").arg(i);
        ASSERT_TRUE(image.save(m_folder.filePath(name)));
        scene += textured(i, name);
    }
    CGE_SetVariableInt(kEngineVariableDrawingThreads, 2);
    QOpenGLFramebufferObject target(QSize(kSide, kSide), QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(target.bind());
    const auto timedFrame = [] {
        QElapsedTimer timer;
        timer.start();
        CGE_Render();
        QOpenGLContext::currentContext()->functions()->glFinish();
        return timer.elapsed();
    };
    // The first frame of all compiles the shaders.
    ASSERT_TRUE(Load(textured(0, "noise0.png")));
    timedFrame();

    QElapsedTimer loading;
    loading.start();
    ASSERT_TRUE(Load(scene));
    // Loading made the renderer that draws until the strips have theirs.
    const qint64 loadingTime = loading.elapsed();
    Look({0, 0.5f, 6}, {0, 0, -1});
    const qint64 first = timedFrame();
    const qint64 second = timedFrame();
    EXPECT_LT(std::max(first, second) * 4, loadingTime)
        << "frames of " << first << " and " << second << " ms after loading for " << loadingTime << " ms";
}

TEST_F(EngineDrawing, ScreenshotsNeedNoCurrentContextAndReportFailure)
{
    m_context.doneCurrent();
    Load("Background {skyColor 1 0 0}");
    const QString path = m_folder.filePath("3D.jpg");
    ASSERT_TRUE(CGE_SaveScreenshotToFile(qUtf8Printable(path)));
    EXPECT_THAT(QImage(path, "JPEG").pixel(kSide - 1, kSide - 1), IsColor(255, 0, 0));
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
    EXPECT_FALSE(CGE_SaveScreenshotToFile(qUtf8Printable(m_folder.filePath("missing/3D.jpg"))));
}

} // namespace
