#include "view3d/Viewer.h"
#include "foundation/system/Folders.h"
#include "support/ChildProcess.h"
#include "support/MainWindowTest.h"
#include "view3d/EngineLibrary.h"
#include "view3d/PrototypeBounds.h"
#include "view3d/SetupForm.h"
#include "view3d/ViewerWindows.h"
#include "view3d/ViewpointRuns.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QInputDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

using View = std::array<float, 12>;

View GetView()
{
    View view{};
    Engine().CGE_GetViewCoords(&view[0], &view[1], &view[2], &view[3], &view[4], &view[5], &view[6], &view[7], &view[8],
                               &view[9], &view[10], &view[11]);
    return view;
}

MATCHER_P(IsNearView, expected, "")
{
    for (size_t i = 0; i < expected.size(); ++i) {
        if (std::abs(arg[i] - expected[i]) > 0.01f)
            return false;
    }
    return true;
}

/// Lets the window's timers and the engine's camera moves run for a while.
void Wait(int milliseconds)
{
    QTest::qWait(milliseconds);
}

/// The mean difference of two pictures in grey levels.
double GetDifference(const QImage& first, const QImage& second)
{
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

/// The appearances of a saved project, each line with its key, in the order of the file.
QByteArrayList GetAppearanceLines(const CVxProject& project)
{
    QByteArrayList lines;
    for (const QByteArray& line : GetProjectText(project).split('\n')) {
        if (line.left(line.indexOf('=')).contains("Appear"))
            lines.append(line.trimmed());
    }
    return lines;
}

class Viewer : public CVxMainWindowTest {
protected:
    /// F5 on the furnished house.
    CVx3dViewer& Explore()
    {
        window->ProcessCommand(EVxCommand::Explore3D);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* viewer = qobject_cast<CVx3dViewer*>(widget); viewer && viewer->isVisible())
                return *viewer;
        }
        throw std::runtime_error("No 3D viewer");
    }

    void Click(const CVx3dViewer& viewer, const char* button) { Child<QToolButton>(viewer, button).click(); }

    /// The pictures from the first two viewpoints: kept while `first` has none, else within a grey level of them.
    void ExpectPicturesLike(std::vector<QImage>& first, CVx3dViewer& viewer) const
    {
        const bool keep = first.empty();
        for (const int viewpoint : {0, 1}) {
            viewer.MoveToViewpoint(viewpoint, false);
            const CVxString path = folder.Path(QStringLiteral("%1.png").arg(viewpoint));
            ASSERT_TRUE(viewer.SaveScreenshot(path));
            const QImage picture(path.ToQString());
            if (keep) {
                first.push_back(picture);
                continue;
            }
            ASSERT_EQ(picture.size(), first.at(viewpoint).size());
            EXPECT_LT(GetDifference(picture, first.at(viewpoint)), 1) << "from viewpoint " << viewpoint;
        }
    }

    void SetUp() override { StartWith(MakeFurnishedHouse()); }
};

TEST_F(Viewer, ShowsTheHouseAndStepsThroughItsViewpoints)
{
    CVx3dViewer& viewer = Explore();
    ASSERT_TRUE(Engine().ConfirmLoaded(nullptr));
    const int count = viewer.GetViewpointCount();
    ASSERT_GE(count, 3);
    EXPECT_EQ(GetSceneViewpointName(0), "Entrance");
    EXPECT_EQ(GetSceneViewpointName(1), "Front View");

    Click(viewer, "BtnViewPrev");
    EXPECT_EQ(viewer.GetCurrentViewpoint(), count - 1);
    Click(viewer, "BtnViewNext");
    EXPECT_EQ(viewer.GetCurrentViewpoint(), 0);

    viewer.MoveToViewpoint(1, false);
    const CVxString picture = folder.Path("house.png");
    ASSERT_TRUE(viewer.SaveScreenshot(picture));
    const QImage image(picture.ToQString());
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            colors.insert(image.pixel(x, y));
    }
    EXPECT_GT(colors.size(), 20) << "the house stands in a lit scene, not on a plain background";
}

TEST_F(Viewer, TheHouseLooksTheSameInEveryUnit)
{
    // A project in another unit has that unit's space around the plan, 60 cm, 40 in or 2 m, and the pictures differ
    // only where the ground ends.
    const CVxProject house = doc->Project;
    for (const bool sun : {false, true}) {
        std::vector<QImage> inCentimetres;
        for (const EVxUnit unit : {EVxUnit::Centimetre, EVxUnit::Millimetre, EVxUnit::Inch, EVxUnit::Metre}) {
            SCOPED_TRACE(testing::Message() << GetUnitKey(unit).c_str() << (sun ? " with the sun" : ""));
            CVxProject& project = doc->Project;
            project = house;
            project.Unit = unit; // Whose precision the scaling rounds to.
            project.SubUnitMoves = true;
            const double factor = ConvertUnits(1, EVxUnit::Centimetre, unit);
            project.Scale(factor, factor, factor, false, true);
            project.SetUnitDefaults(unit);
            project.GlobalShadow.Enabled = sun;
            doc->RebuildRooms();
            ExpectPicturesLike(inCentimetres, Explore());
        }
    }
}

TEST_F(Viewer, ConvertedUnitsKeepEveryTextureAsItLooks)
{
    // Checks of four colours, a tile of them on each kind of surface, in sizes that differ from kind to kind.
    QImage checks(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            checks.setPixel(x, y, (x / 16 + y / 16) % 2 ? qRgb(200, 40, 40) : qRgb(40, 40 + x * 2, 200));
    }
    const CVxString texture = folder.Path("checks.png");
    ASSERT_TRUE(checks.save(texture.ToQString()));
    const auto tiled = [&](double width) {
        CVxAppearance appearance(0xFFFFFF);
        appearance.Main.TexturePath = texture;
        appearance.Tiling = EVxTiling::On;
        appearance.TileWidth = width;
        appearance.TileHeight = width * 0.75;
        appearance.Offset = {width / 5, width / 7};
        return appearance;
    };
    CVxProject& project = doc->Project;
    project.GroundAppear = tiled(230);
    for (CVxFloor& floor : project.Floors) {
        floor.FloorAppear = tiled(80);
        floor.CeilingAppear = tiled(70);
        floor.Walls3DAppear = tiled(130);
        floor.WallExtAppear = tiled(110);
        const int inner = floor.Walls.AddAppearance(tiled(120));
        const int outer = floor.Walls.AddAppearance(tiled(90));
        for (CVxWall& wall : floor.Walls.Walls) {
            wall.AppearIndex1 = inner;
            wall.AppearIndex2 = outer;
        }
        for (CVxRoomDef& room : floor.FloorPlanDef.Rooms) {
            room.FloorAppear = tiled(180);
            room.CeilingAppear = tiled(60);
            room.WallsAppear = tiled(140);
            for (CVxMoldingDef* molding : {&room.BaseMold, &room.CrownMold}) {
                molding->On = true;
                molding->Appear = tiled(40);
            }
        }
        for (CVxPart& part : floor.Parts)
            part.AppearFill = part.AppearFront = tiled(50);
    }
    doc->RebuildRooms();
    const CVxProject textured = project;
    const QByteArrayList stored = GetAppearanceLines(textured);

    std::vector<QImage> inCentimetres;
    for (const EVxUnit unit : {EVxUnit::Centimetre, EVxUnit::Millimetre, EVxUnit::Inch, EVxUnit::Metre}) {
        SCOPED_TRACE(GetUnitKey(unit).c_str());
        project = textured;
        doc->RebuildRooms();
        ASSERT_TRUE(doc->ConvertProjectUnit(EVxUnit::Centimetre, unit));
        ExpectPicturesLike(inCentimetres, Explore());
        ASSERT_TRUE(doc->ConvertProjectUnit(unit, EVxUnit::Centimetre));
        EXPECT_EQ(GetAppearanceLines(project), stored);
    }
    // A scale makes the house larger, and its tiles stay as they are.
    ASSERT_TRUE(doc->ScaleProject(2));
    EXPECT_EQ(GetAppearanceLines(project), stored);
}

TEST_F(Viewer, ExamineThenWalkReturnsAndARefreshKeepsTheCamera)
{
    CVx3dViewer& viewer = Explore();
    Wait(500);
    const View entrance = GetView();
    Click(viewer, "BtnNavExamine");
    Wait(1500);
    EXPECT_TRUE(Child<QToolButton>(viewer, "BtnNavExamine").isChecked());
    const View overview = GetView();
    EXPECT_THAT(overview, testing::Not(IsNearView(entrance)));
    Click(viewer, "BtnNavWalk");
    Wait(1500);
    EXPECT_TRUE(Child<QToolButton>(viewer, "BtnNavWalk").isChecked());
    EXPECT_THAT(GetView(), IsNearView(entrance));
    Click(viewer, "BtnNavExamine");
    Wait(1500);
    Click(viewer, "BtnNavFly");
    Wait(500);
    EXPECT_THAT(GetView(), IsNearView(overview)) << "only Walk goes back";

    Click(viewer, "BtnViewNext");
    Wait(1500);
    const View front = GetView();
    window->ProcessCommand(EVxCommand::Explore3D);
    EXPECT_THAT(GetView(), IsNearView(front)) << "the same project keeps its camera";
}

TEST_F(Viewer, TakesItsOwnKeysAndLogsOnlyWarningsAboutTheProject)
{
    doc->Project.GlobalShadow.Enabled = false;
    CVx3dViewer& viewer = Explore();
    const CVxEngineLibrary& engine = Engine();
    EXPECT_FALSE(viewer.HandleKey(Qt::Key_H)) << "without the sun, H is the engine's";
    for (const int expected : {1, 0}) {
        EXPECT_TRUE(viewer.HandleKey(Qt::Key_L));
        EXPECT_EQ(engine.CGE_GetVariableInt(kEngineVariableStoredToggle), expected);
    }
    EXPECT_TRUE(viewer.HandleKey(Qt::Key_O));
    EXPECT_FALSE(Child<QAction>(viewer, "MenuSoftShadows").isChecked());
    EXPECT_EQ(engine.CGE_GetVariableInt(kEngineVariableSoftShadows), 0);
    EXPECT_TRUE(viewer.HandleKey(Qt::Key_G));
    EXPECT_EQ(engine.CGE_GetVariableInt(kEngineVariableMouseLook), 1);
    EXPECT_EQ(engine.CGE_GetVariableInt(kEngineVariableAimAtCentre), 1);
    EXPECT_TRUE(viewer.HandleKey(Qt::Key_Escape)) << "it ends the game-like navigation";
    EXPECT_EQ(engine.CGE_GetVariableInt(kEngineVariableMouseLook), 0);
    EXPECT_FALSE(viewer.HandleKey(Qt::Key_Escape));

    for (const char* warning : {"Triangulator: a face without area", "TRIANGULATOR: another", "Remopoint twice",
                                "Triangulators: kept", "A Triangulator: kept"})
        viewer.AddLogText(warning);
    const auto* log = viewer.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(log);
    EXPECT_EQ(log->toPlainText(), "Triangulators: kept\nA Triangulator: kept");
}

TEST_F(Viewer, TellsOnceTheWindowStandsWhichModelsItLeavesOutForTheirBound)
{
    // A grid of 275 by 275 heights has 2 x 274 x 274 triangles, more than the bound of 150,000.
    QByteArray heights;
    for (int i = 0; i < 275 * 275; ++i)
        heights += "0 ";
    const CVxString model =
        folder.Write("grid.wrl", "#VRML V2.0 utf8\nPROTO Grid [] { Shape { geometry ElevationGrid { xDimension 275 "
                                 "zDimension 275 height [" +
                                     heights + "] } } }\n");
    for (CVxPart& part : doc->GetFloor().Parts) {
        if (part.Used && part.Caption == "Box") {
            part.WrlProto = model;
            part.WrlPrototype = "Grid";
        }
    }
    QString told;
    {
        const CVxDialogAnswers answers({[&](QDialog& box) {
            if (const auto* message = qobject_cast<QMessageBox*>(&box))
                told = message->text();
            box.accept();
        }});
        Explore();
        Wait(500);
    }
    EXPECT_TRUE(told.contains(QLocale().toString(150000) + " triangles")) << told.toStdString();
    EXPECT_TRUE(told.contains(model.ToQString() + "#Grid")) << told.toStdString();

    // Loaded again with the same models, it tells nothing more.
    window->ProcessCommand(EVxCommand::Explore3D);
    Wait(500);
}

TEST_F(Viewer, ClosingRefreshingOrChangingTheDrawingEndsATourOrARecording)
{
    enum class EStop { Close, Refresh, AntiAliasing, Escape };
    for (const bool recording : {false, true}) {
        for (const EStop stop : {EStop::Close, EStop::Refresh, EStop::AntiAliasing, EStop::Escape}) {
            SCOPED_TRACE(testing::Message() << "recording " << recording << ", stop " << int(stop));
            QPointer<CVx3dViewer> viewer = &Explore();
            const CVxString moviePath = folder.Path("movie.avi");
            QFile::remove(moviePath.ToQString());
            if (recording) {
                const CVxDialogAnswers answers({ChooseFile(moviePath)});
                Click(*viewer, "BtnVideo");
            } else {
                Click(*viewer, "BtnViewPlay");
            }
            ASSERT_TRUE(viewer->IsBusy());
            Wait(400);

            switch (stop) {
            case EStop::Close:
                viewer->close();
                break;
            case EStop::Refresh:
                window->ProcessCommand(EVxCommand::Explore3D);
                break;
            case EStop::AntiAliasing:
                viewer->findChild<QAction*>("MenuAntiAliasing")->trigger();
                break;
            case EStop::Escape:
                EXPECT_TRUE(viewer->HandleKey(Qt::Key_Escape));
                break;
            }
            Wait(200);
            if (stop == EStop::Close) {
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                EXPECT_TRUE(viewer.isNull());
            } else {
                ASSERT_FALSE(viewer.isNull());
                EXPECT_FALSE(viewer->IsBusy());
                EXPECT_FALSE(viewer->HandleKey(Qt::Key_Escape)) << "idle, Escape is the engine's";
            }
            if (recording) {
                const QByteArray movie = ReadFileBytes(moviePath);
                EXPECT_TRUE(movie.startsWith("RIFF")) << "the frames so far make a movie";
                EXPECT_TRUE(movie.contains("idx1"));
            }
            EXPECT_FALSE(QFile::exists(GetFramePicturePath().ToQString()));
            if (viewer)
                viewer->close();
        }
    }
}

TEST_F(Viewer, AWindowDestroyedFromOutsideClosesAndTheNextExploreOpensANewOne)
{
    // As a window manager may do. Drawing on into the window that is gone takes the graphics driver down.
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs windows of an X server";
    QPointer<CVx3dViewer> viewer = &Explore();
    viewer->MoveToViewpoint(1, true); // The engine goes on drawing while the camera moves.
    Wait(100);
    ASSERT_EQ(QProcess::execute("xdotool", {"windowclose", QString::number(viewer->winId())}), 0);
    for (QDeadlineTimer deadline(10000); viewer && !deadline.hasExpired();) {
        Wait(20);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(viewer.isNull());

    viewer = &Explore();
    Wait(300);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->SaveScreenshot(folder.Path("again.png")));
}

TEST_F(Viewer, ASnapshotThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    CVx3dViewer& viewer = Explore();
    const CVxString written = folder.Path("3D.jpg");
    const CVxString unwritable = folder.Path("missing/3D.jpg");
    {
        const CVxDialogAnswers answers({ChooseFile(written)});
        Click(viewer, "BtnSnapshot");
    }
    EXPECT_FALSE(QImage(written.ToQString()).isNull());
    {
        const CVxDialogAnswers answers(
            {ChooseFile(unwritable), AnswerMessage("could not be written", QMessageBox::Ok)});
        Click(viewer, "BtnSnapshot");
    }
    EXPECT_FALSE(QFile::exists(unwritable.ToQString()));
    EXPECT_TRUE(GetFramePicturePath().StartsWith(GetPrivateTempPath()));
}

TEST_F(Viewer, MeasuresAPrototypeByItsEscapedAddressAndFailsWithoutOne)
{
    const char* chair = "[] { Transform { translation 0 0.5 0 children Shape { geometry Box { size 1 1 2 } } } }\n";
    const CVxString model = folder.Write("my models #1/chair model.wrl", QString("#VRML V2.0 utf8\nPROTO Chair %1"
                                                                                 "PROTO Stühl(2) %1")
                                                                             .arg(chair)
                                                                             .toUtf8());
    folder.Write("broken.wrl", "#VRML V2.0 utf8\nPROTO Chair [] { Shape { geometry Box { size 1 1");
    struct CCase {
        CVxString Path;
        CVxString Prototype;
        bool Measured;
    };
    for (const CCase& test : {CCase{model, "Chair", true}, CCase{model, "Stühl(2)", true},
                              CCase{model, "Chair\" ] \"x", false}, CCase{model, "Chair\\", false},
                              CCase{model, "Table", false}, CCase{folder.Path("broken.wrl"), "Chair", false},
                              CCase{folder.Path("missing.wrl"), "Chair", false}, CCase{{}, "Chair", false}}) {
        float box[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(GetVrmlPrototypeBoundingBox(test.Path, test.Prototype, false, box[0], box[1], box[2], box[3], box[4],
                                              box[5]),
                  test.Measured)
            << test.Path << " " << test.Prototype;
        if (test.Measured)
            EXPECT_THAT(box, testing::Pointwise(testing::FloatNear(0.01f), {-0.5f, 0.5f, 0.f, 1.f, -1.f, 1.f}));
        else
            EXPECT_THAT(box, testing::Each(7.f)) << "the caller's fields stay";
    }
    EXPECT_FALSE(QFile::exists((GetPrivateTempPath() + "Vintor_ProtoTest.wrl").ToQString()));
}

TEST_F(Viewer, TheSetupPanelKeepsNumbersThatMakeNoSense)
{
    auto* panel = window->GetPanels().FindForm<CVx3dSetupForm>(EVxPanel::Setup3D);
    struct CCase {
        const char* Zoom;
        const char* Eye;
        const char* Field;
        int StoredZoom;
        double StoredEye;
        double StoredField;
    };
    for (const CCase& test : {CCase{"150.7", "0.5", "5", 150, 1, 10}, CCase{"0", "", "200", 150, 1, 180},
                              CCase{"-20", "170", "60", 150, 170, 60}, CCase{"inf", "x", "nan", 150, 170, 60},
                              CCase{"nan", "-3", "45", 150, 1, 45}, CCase{"80", "160", "45", 80, 160, 45}}) {
        panel->ShowDock(true);
        TypeInto(*panel, "EdZoom", test.Zoom);
        TypeInto(*panel, "EdAvatarHeight", test.Eye);
        TypeInto(*panel, "EdFieldOfView", test.Field);
        panel->ShowDock(false);
        EXPECT_EQ(options.View3DZoom, test.StoredZoom) << test.Zoom;
        EXPECT_EQ(options.View3DAvatarHeight, test.StoredEye) << test.Eye;
        EXPECT_EQ(options.View3DFieldOfView, test.StoredField) << test.Field;
    }
}

TEST_F(Viewer, TheSetupPanelListsTheViewpointsAndAddsAndRemovesThem)
{
    ASSERT_TRUE(doc->SetViewpointEditing(true));
    auto* panel = window->GetPanels().FindForm<CVx3dSetupForm>(EVxPanel::Setup3D);
    panel->ShowDock(true);
    auto& list = Child<QListWidget>(*panel, "LsCoords");
    const int count = list.count();
    ASSERT_EQ(count, int(doc->Project.Viewpoints.Items.size()));
    const auto trigger = [panel](const char* action) { Child<QAction>(*panel, action).trigger(); };
    {
        const CVxDialogAnswers answers({[](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue("Garden");
            dialog.accept();
        }});
        trigger("BtnItemAdd");
    }
    ASSERT_EQ(list.count(), count + 1);
    EXPECT_THAT(list.item(count)->text().toStdString(), testing::HasSubstr("Garden"));
    EXPECT_EQ(list.currentRow(), count);
    const CVxViewpoint& added = doc->Project.Viewpoints.Items.back();
    EXPECT_TRUE(added.AutoHeight);
    EXPECT_EQ(added.Floor, doc->Project.GetCurrentFloorIndex());
    EXPECT_EQ(added.Position, CVxPoint(doc->Project.Width, doc->Project.Height) / 2);

    panel->RefreshViewpointList(CVx3dSetupForm::kKeepRow);
    EXPECT_EQ(list.currentRow(), count);
    trigger("BtnItemUp");
    EXPECT_EQ(doc->Project.Viewpoints.Items[count - 1].Name, "Garden");
    EXPECT_EQ(list.currentRow(), count - 1);
    panel->RefreshViewpointList(-1);
    EXPECT_EQ(list.currentRow(), -1);
    trigger("BtnItemRemove");
    EXPECT_EQ(list.count(), count + 1) << "nothing is selected";
    list.setCurrentRow(count - 1);
    trigger("BtnItemRemove");
    EXPECT_EQ(list.count(), count);
    EXPECT_EQ(int(doc->Project.Viewpoints.Items.size()), count);
    panel->ShowDock(false);
}

TEST_F(Viewer, ComesBackWithItsSwitchesAndOnTheScreen)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QString right = QString::number(free.right() - 100);
    const QString bottom = QString::number(free.bottom() - 100);
    struct CCase {
        QString Place;
        const char* Switches;
        bool Maximized;
        std::vector<bool> Checked; ///< Pause, soft shadows, anti-aliasing, walking, Save CPU, occlusion.
    };
    for (const CCase& test :
         {CCase{"40~30~100~300~", "1|0|0|0|1|0|0|", true, {false, false, false, true, false, false}},
          CCase{"-50~-60~500~300~", "0|1|1|x|0|1|", false, {true, true, false, false, true, true}},
          CCase{right + "~" + bottom + "~100~300~", "", false, {true, true, true, false, true, true}},
          CCase{"0~0~500~" + QString::number(free.height() * 2) + "~",
                "0|",
                false,
                {true, true, true, false, true, true}}}) {
        SCOPED_TRACE(test.Place.toStdString() + " " + test.Switches);
        options.Viewer3DWndSize = CVxStringA(CVxString(test.Place));
        options.Viewer3DOptions = test.Switches;
        QPointer<CVx3dViewer> viewer = new CVx3dViewer;
        viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer));
        EXPECT_EQ(viewer->windowState().testFlag(Qt::WindowMaximized), test.Maximized);
        std::vector<bool> checked;
        for (const char* name : {"MenuPauseMovie", "MenuSoftShadows", "MenuAntiAliasing", "MenuWalkingEffect",
                                 "MenuSaveCPU", "MenuOcclusionQuery"})
            checked.push_back(Child<QAction>(*viewer, name).isChecked());
        EXPECT_EQ(checked, test.Checked);
        if (!test.Maximized) {
            EXPECT_GE(viewer->width(), 174);
            EXPECT_TRUE(free.contains(QRect(viewer->pos(), viewer->size()))) << viewer->x() << " " << viewer->y();
        }
        viewer->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(ViewerWindows, AWindowWithoutAStoredPlaceFitsOnTheScreenAndIsCentred)
{
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize& designed : {QSize(300, 200), free.size() * 2}) {
        QWidget window;
        window.resize(designed);
        RestoreWindowPlace(window, "");
        EXPECT_TRUE(free.contains(window.geometry())) << designed.width();
        EXPECT_LE(std::abs(window.geometry().center().x() - free.center().x()), 1) << designed.width();
        EXPECT_LE(std::abs(window.geometry().center().y() - free.center().y()), 1) << designed.width();
        if (designed.width() < free.width() / 2) {
            EXPECT_EQ(window.size(), designed);
        }
    }
}

} // namespace

namespace {

using SampleHouse = CVxMainWindowTest;

TEST_F(SampleHouse, WalksUpTheStairsOntoTheLandingAndStopsAtItsWall)
{
    Start({QCoreApplication::applicationDirPath() + "/samples/House with Garden.vnp"});
    window->ProcessCommand(EVxCommand::Explore3D);
    const CVxEngineLibrary& engine = Engine();
    ASSERT_TRUE(engine.ConfirmLoaded(nullptr));
    // The flight rises eastwards against the back wall of the hall, from x = 1.2 m to 4.2 m, to a floor 2.95 m up.
    engine.CGE_SetNavigationType(kEngineNavigationWalk);
    engine.CGE_MoveViewToCoords(0.7f, 1.6f, 7.35f, 1, 0, 0, 0, 1, 0, 0, 1, 0, false);
    engine.CGE_KeyDown(kEngineKeyUp);
    for (int frame = 0; frame < 40; ++frame)
        engine.CGE_IncreaseSceneTime(0.2f);
    engine.CGE_KeyUp(kEngineKeyUp);
    const View view = GetView();
    EXPECT_NEAR(view[1], 2.95f + 1.6f, 0.05f) << "standing on the landing";
    EXPECT_GT(view[0], 4.2f);
    EXPECT_LT(view[0], 6.44f) << "the wall between landing and bathroom stands at 6.5 m";
}

using WithoutOpenGL = CVxMainWindowTest;
using ViewerWithout = CVxMainWindowTest;

/// Run by the test below in a process whose display offers no OpenGL.
TEST_F(WithoutOpenGL, DISABLED_ExploreIn3D)
{
    StartWith(MakeFurnishedHouse());
    for (int time = 0; time < 2; ++time) {
        const CVxDialogAnswers answers({AnswerMessage("needs OpenGL", QMessageBox::Ok)});
        window->ProcessCommand(EVxCommand::Explore3D);
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<CVx3dViewer*>(widget) && widget->isVisible());
    const int parts = doc->Project.GetCurrentFloor().Parts.GetUsedCount();
    AddBox();
    EXPECT_EQ(doc->Project.GetCurrentFloor().Parts.GetUsedCount(), parts + 1) << "the plan goes on working";
}

TEST_F(ViewerWithout, OpenGLSaysSoEachTimeAndThePlanStaysUsable)
{
    CVxChildProcess child("WithoutOpenGL.DISABLED_ExploreIn3D", {"QT_XCB_GL_INTEGRATION=none"});
    EXPECT_TRUE(child.WaitForSuccess());
}

TEST_F(ViewerWithout, TheEngineLibraryItsBindingSaysWhyAndAnswersTheDefaults)
{
    Start();
    const CVxEngineLibrary missing(folder.Path("").ToQString());
    {
        const CVxDialogAnswers answers({AnswerMessage("The 3D engine could not be loaded.", QMessageBox::Ok)});
        EXPECT_FALSE(missing.ConfirmLoaded(nullptr));
    }
    {
        const CVxDialogAnswers none(std::deque<CVxDialogAnswers::Answer>{});
        EXPECT_FALSE(missing.ConfirmLoaded(nullptr)) << "said once";
    }
    {
        const CVxDialogAnswers answers({AnswerMessage("The 3D engine could not be loaded.", QMessageBox::Ok)});
        EXPECT_FALSE(missing.ConfirmLoaded(nullptr, CVxEngineLibrary::EReport::EveryTime));
    }
    EXPECT_EQ(missing.CGE_GetViewpointsCount(), 0);
    EXPECT_EQ(missing.CGE_GetNavigationType(), 0);
    EXPECT_EQ(missing.CGE_GetVariableInt(kEngineVariableCameraMoving), -1);
    float box[6] = {7, 7, 7, 7, 7, 7};
    missing.CGE_GetBoundingBox(&box[0], &box[1], &box[2], &box[3], &box[4], &box[5]);
    EXPECT_THAT(box, testing::Each(7.f));
}

} // namespace
