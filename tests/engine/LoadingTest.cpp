#include "EngineFixture.h"
#include "support/PeakMemory.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>
#include <ctime>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using EngineLoading = CVxEngineTest;

const QByteArray kUnitCube = "Shape {geometry Box {size 1 1 1}}\n";

auto IsUnitCube()
{
    return ElementsAre(-0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f);
}

/// Nodes that each use the one before `uses` times.
QByteArray UseChain(int length, int uses, const QByteArray& first)
{
    QByteArray text = "Switch {choice [DEF n0 " + first;
    for (int i = 1; i <= length; ++i) {
        text += " DEF n" + QByteArray::number(i) + " Group {children [" +
                (" USE n" + QByteArray::number(i - 1)).repeated(uses) + "]}";
    }
    return text + "]} USE n" + QByteArray::number(length);
}

TEST_F(EngineLoading, MeasuresAnExternalPrototypeWithoutOpenGL)
{
    Write("my 100%41 #1.wrl", R"(#VRML V2.0 utf8
        PROTO Slab [field SFVec3f size 9 9 9 field SFVec3f at 10 0 0 eventIn SFBool unused] {
            Transform {translation IS at children Shape {geometry Box {size IS size}}} Shape {geometry Sphere {radius 99}}
        }
        PROTO Table [field SFVec3f top 1 1 1 field MFNode load []] {
            Group {children [Slab {size IS top} Transform {translation 10 5 0 children IS load}]}
        })");
    m_context.doneCurrent();
    EXPECT_FALSE(CGE_Open(kEngineOpenForDrawing, 256, 256, ""));
    EXPECT_EQ(CGE_GetVariableInt(kEngineVariableSoftShadows), -1);
    ASSERT_TRUE(CGE_Open(kEngineOpenWithWarnings, 256, 256, ""));

    const QByteArray address = "file://" + m_folder.path().toUtf8() + "/my%20100%41%20%231.wrl";
    EXPECT_TRUE(Load("EXTERNPROTO Model [field SFVec3f top field MFNode load] \"" + address +
                     "#Table\" Model {top 4 2 6 load " + kUnitCube + "}"));
    EXPECT_THAT(Bounds(), ElementsAre(8, 12, -1, 5.5f, -3, 3));

    Load("EXTERNPROTO Model [] \"" + address + "#Chair\" Model {}");
    EXPECT_THAT(Bounds(), testing::IsEmpty());
    EXPECT_FALSE(CGE_LoadSceneFromFile("/dev/zero"));
}

TEST_F(EngineLoading, TakesOnlyTheShapesOfAWrappedModel)
{
    Write("model.wrl", "#VRML V2.0 utf8\nPROTO Object[] { Group { children [\n#VRML V2.0 utf8\n"
                       "PROTO Inner [] {" +
                           kUnitCube +
                           "} DEF V Remopoint {position 1 2 3 odd [TRUE \"x\"]}\n"
                           "DEF S Script {field SFNode n NULL eventOut SFBool b url \"javascript: {\"} Viewpoint {}\n"
                           "Transform {novelty 1 2 children Inner {}} ROUTE S.b TO V.set_bind ]}}");
    EXPECT_TRUE(Load("EXTERNPROTO Model [] [\"http://vintora.example/a.wrl\" \"model.wrl\"] Model {}"));
    EXPECT_THAT(Bounds(), IsUnitCube());
    EXPECT_EQ(CGE_GetViewpointsCount(), 0);
    EXPECT_EQ(TakeWarnings(), "Nodes of the type \"Remopoint\" are unknown\n");
}

TEST_F(EngineLoading, ABadModelGivesAWarningAndTheRestShows)
{
    const auto model = [](const QByteArray& body) {
        return "PROTO M [field SFVec3f v 0 0 0] {Group {children [" + body + "]}}";
    };
    const auto faces = [&model](const QByteArray& fields) {
        return model("Shape {geometry IndexedFaceSet {coord Coordinate {point [0 0 0, .1 0 0, 0 .1 0]} " + fields +
                     "}}");
    };
    const QByteArray self = "EXTERNPROTO Self [] \"model.wrl#M\" ";
    const std::pair<QByteArray, const char*> cases[] = {
        {"PROTO M [] {Shape {geometry Box {size 9 9", "ends too early"},
        {"\x89PNG\r\n\x1a\n}}", "unexpected"},
        {"#VRML V1.0 ascii\nSeparator {}", "VRML 1.0"},
        {model(QByteArray("Group {children ").repeated(100000)), "too deeply"},
        {QByteArray("PROTO M [] {").repeated(100000), "too deeply"},
        {model(UseChain(100000, 1, "Transform {scale IS v}")), "too deeply"},
        {model(UseChain(60, 2, "Shape {geometry Sphere {}}")), "more than 150,000 triangles"},
        {model(UseChain(60, 2, "Group {}")), "too many"},
        {self + model("Self {}"), "too deeply"},
        {self + "PROTO M [] {Self {}}", "contains itself"},
        {"EXTERNPROTO M [] \"model.wrl#M\"", "refers to itself"},
        {model("Inline {url \"scene.wrl\"}"), "too deeply"},
        {model("Inline {url \"/dev/zero\"}"), "no local file"},
        {model("DEF A Group {children USE A}"), "no node is named"},
        {model("Transform {scale 1e38 1e38 1e38 children " + kUnitCube + "}"), "too far away"},
        {faces("coordIndex [0 1 3000000000]"), "coordIndex"},
        {faces("coordIndex [0 1 2] texCoord TextureCoordinate {point [0 0]}"), "texCoordIndex"},
        {faces("coordIndex [0 1 2] normal Normal {vector [0 0 1]} normalIndex [0 0]"), "normalIndex"},
        {faces("coordIndex [0 1 2] color Color {color [1 1 1]} colorPerVertex FALSE colorIndex [7]"), "colorIndex"},
        {model("Shape {geometry ElevationGrid {xDimension 99999 zDimension 99999 height [1]}}"), "ElevationGrid"},
        {model("Shape {geometry Extrusion {spine [0 0 0]}}"), "Extrusion"},
    };
    for (const auto& [text, warning] : cases) {
        SCOPED_TRACE(text.left(160).toStdString());
        Write("model.wrl", text);
        EXPECT_TRUE(Load("EXTERNPROTO Model [] \"model.wrl#M\" Group {children [Model {} " + kUnitCube + "]}"));
        EXPECT_THAT(TakeWarnings(), HasSubstr(warning));
        EXPECT_THAT(Bounds(), IsUnitCube());
    }
}

TEST_F(EngineLoading, AModelReachesOnlyBelowItsFolderAndAFaultQuotesLittleOfAFile)
{
    const QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath("shadow");
    QFile file(secret);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("root:$6$pepper$0123456789abcdefghij:20228:0:99999:7:::\ndaemon:*:20228:0:99999:7:::\n");
    file.close();
    const QString picture = elsewhere.filePath("photo.png");
    QImage photo(4, 4, QImage::Format_RGB32);
    photo.fill(Qt::red);
    ASSERT_TRUE(photo.save(picture));
    ASSERT_TRUE(QDir(m_folder.path()).mkpath("parts"));
    Write("parts/leg.wrl", "#VRML V2.0 utf8\n" + kUnitCube);
    ASSERT_TRUE(QFile::link(secret, m_folder.filePath("link.wrl")));

    const QByteArray outside = secret.toUtf8();
    const QByteArray references[] = {
        "Inline {url \"" + outside + "\"}",
        "Inline {url \"file://" + outside + "\"}",
        "Inline {url [\"link.wrl\" \"" + outside + "\"]}",
        "Inline {url \"../" + QFileInfo(elsewhere.path()).fileName().toUtf8() + "/shadow\"}",
        "Group {children [EXTERNPROTO X [] \"" + outside + "#X\" X {}]}",
        "Shape {appearance Appearance {texture ImageTexture {url \"" + picture.toUtf8() +
            "\"}} geometry Box {size 1 1 1}}",
    };
    for (const QByteArray& reference : references) {
        SCOPED_TRACE(reference.toStdString());
        Write("model.wrl",
              "#VRML V2.0 utf8\nPROTO M [] {Group {children [" + reference + " Inline {url \"parts/leg.wrl\"}]}}");
        EXPECT_TRUE(Load("EXTERNPROTO Model [] \"model.wrl#M\" Model {}"));
        const std::string warnings = TakeWarnings();
        EXPECT_THAT(warnings, HasSubstr("lies outside the folder"));
        EXPECT_THAT(warnings, testing::Not(HasSubstr("pepper")));
        EXPECT_THAT(warnings, testing::Not(HasSubstr("daemon")));
        EXPECT_THAT(Bounds(), IsUnitCube());
    }

    // The scene, which the program writes, may name any file; what a fault there quotes is a short token.
    EXPECT_TRUE(Load("Inline {url \"" + outside + "\"} " + kUnitCube));
    const std::string warnings = TakeWarnings();
    EXPECT_THAT(warnings, HasSubstr("unexpected \"daemon:*:20228:0..."));
    EXPECT_THAT(warnings, testing::Not(HasSubstr("99999")));
}

TEST_F(EngineLoading, SurvivesMangledScenes)
{
    const QStringList words = QString(R"(
        Background { skyColor [ 0 0 1 1 1 1 ] skyAngle [ 1 ] groundColor [ 0 1 0 ] groundAngle [ 1 ] }
        DirectionalLight { direction 0 -1 1 shadows TRUE projectionRectangle -9 -9 9 9 }
        Viewpoint { position 0 1 5 orientation 0 1 0 0 fieldOfView 1 } NavigationInfo { avatarSize [ 1 2 1 ] }
        PROTO P [ field SFNode g NULL ] { Billboard { axisOfRotation 0 1 0 children Shape { geometry IS g } } }
        P { g Cone { height 1 bottomRadius 1 } } P { g Cylinder { radius 1 height 1 } } P { g Sphere { radius 1 } }
        Shape { geometry Extrusion { crossSection [ 0 0 0 1 1 1 1 0 0 0 ] spine [ 0 0 0 0 1 0 1 2 0 ] convex FALSE
            scale [ 1 1 2 2 ] orientation [ 0 1 0 1 0 1 0 2 ] creaseAngle 1 } }
        Shape { geometry ElevationGrid { xDimension 2 zDimension 2 xSpacing 1 height [ 0 1 0 1 ] } }
        Transform { scale 1 1 1 rotation 0 1 0 1 children Shape {
            appearance Appearance { texture PixelTexture { image 2 1 3 0xFF 0xFF00 } }
            geometry IndexedFaceSet { convex FALSE solid FALSE creaseAngle 1 coordIndex [ 0 1 2 3 4 -1 0 2 3 ]
                coord Coordinate { point [ 0 0 0 2 0 0 2 2 0 1 1 0 0 2 0 ] } color Color { color [ 1 0 0 0 1 0 ] }
                colorPerVertex FALSE } } })")
                                  .split(QRegularExpression("\\s+"));
    const QStringList numbers = {"0", "0", "1", "2", "-1", "1e-30", "1e999", "-1e30", "4294967297", "", "1 1"};

    const QRegularExpression number("^-?\\d");
    QRandomGenerator random(1);
    for (int round = 0; round < 150; ++round) {
        QStringList mangled = words;
        for (QString& word : mangled) {
            if (word.contains(number) && random.bounded(8) == 0)
                word = numbers[random.bounded(numbers.size())];
            else if (random.bounded(600) == 0)
                word = words[random.bounded(words.size())];
        }
        Load(mangled.join(' ').toUtf8());
        CGE_MouseWheel(3);
        CGE_IncreaseSceneTime(0.1f);
        ASSERT_FALSE(Picture().isNull());
        ASSERT_TRUE(std::isfinite(Eye().length()));
    }
}

} // namespace

namespace {

/// Faces of `corners` corners each, stars that every cut must go round; `triangles` more single triangles follow.
QByteArray ConcaveFaces(int faces, int corners, int triangles = 0)
{
    QByteArray points, indices;
    for (int face = 0; face < faces; ++face) {
        for (int corner = 0; corner < corners; ++corner) {
            const double angle = 2 * M_PI * corner / corners;
            const double radius = corner % 2 == 0 ? 1 : 0.6;
            points += QByteArray::number(radius * std::cos(angle), 'f', 5) + ' ' +
                      QByteArray::number(radius * std::sin(angle), 'f', 5) + ' ' + QByteArray::number(face) + ",\n";
            indices += QByteArray::number(face * corners + corner) + ' ';
        }
        indices += "-1,\n";
    }
    for (int i = 0; i < triangles; ++i) {
        const int first = faces * corners + 3 * i;
        points +=
            QByteArray::number(i) + " 0 0, " + QByteArray::number(i) + " 1 0, " + QByteArray::number(i) + " 0 1,\n";
        indices += QByteArray::number(first) + ' ' + QByteArray::number(first + 1) + ' ' +
                   QByteArray::number(first + 2) + " -1,\n";
    }
    return "#VRML V2.0 utf8\nPROTO M [] {Shape {geometry IndexedFaceSet {convex FALSE coord Coordinate {point [" +
           points + "]} coordIndex [" + indices + "]}}}\n";
}

} // namespace

TEST_F(EngineLoading, AModelWithinItsBoundsLoadsSoonAndOneBeyondIsRefusedBeforeItIsCutUp)
{
    // The most triangles that one model may have, as faces of the most corners that a face may have.
    constexpr int kMostCorners = 4999;
    constexpr int kMostFaces = 150'000 / (kMostCorners - 2);
    constexpr int kTrianglesLeft = 150'000 - kMostFaces * (kMostCorners - 2);
    const std::pair<QByteArray, const char*> models[] = {
        {ConcaveFaces(kMostFaces, kMostCorners, kTrianglesLeft), nullptr},
        {ConcaveFaces(kMostFaces, kMostCorners, kTrianglesLeft + 1),
         "is left out: it has more than 150,000 triangles, the most that one model may have"},
        {ConcaveFaces(1, 3) + QByteArray(33 << 20, ' '), "more than 32 MiB"},
    };
    for (const auto& [model, refusal] : models) {
        SCOPED_TRACE(refusal ? refusal : "within the bounds");
        Write("model.wrl", model);
        ResetPeakMemory();
        const qint64 start = qint64(std::clock()) * 1000 / CLOCKS_PER_SEC;
        EXPECT_TRUE(Load("EXTERNPROTO Model [] \"model.wrl#M\" Group {children [Model {} " + kUnitCube + "]}"));
        EXPECT_LT(qint64(std::clock()) * 1000 / CLOCKS_PER_SEC - start, 5000);
        EXPECT_LT(GetPeakMemory(), 1536);
        const std::string warnings = TakeWarnings();
        if (refusal) {
            EXPECT_THAT(warnings, HasSubstr(refusal));
            EXPECT_THAT(Bounds(), IsUnitCube());
        } else {
            EXPECT_EQ(warnings, "");
            // The last single triangle lies farthest out.
            const std::vector<float> bounds = Bounds();
            ASSERT_FALSE(bounds.empty());
            EXPECT_EQ(*std::max_element(bounds.begin(), bounds.end()), kTrianglesLeft - 1);
        }
    }
}
