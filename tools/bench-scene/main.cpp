// Writes the scenes by which the 3D view's speed and sunlight are judged: bench-scene --help

#include "model/parts/LibraryObjectIds.h"
#include "model/payloads/PartPayload.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "scene/SceneWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

const QCommandLineOption kObjects("objects", "Catalogue objects on the floor of the hall.", "count", "1000");
const QCommandLineOption kRoom("room", "Write a furnished room with a window in each wall in place of the hall.");
const QCommandLineOption kNoSun("no-sun", "Leave the sun's shadows off.");
const QCommandLineOption kTime("time", "Local time of the sun, on the longest day.", "HH:MM", "10:00");
const QCommandLineOption kProject("project", "Also save the project, to open it in the program.", "file.vnp");
const QCommandLineOption
    kLibrary("library", "The prototype library the scene refers to; by default the one beside this tool.", "file");

/// Furniture of the catalogue, without stairs and the objects that belong in a wall.
bool IsFurniture(int id)
{
    constexpr int kNoModel = 84;
    return id >= 20 && id <= 92 && id != LibObj::kStairs && id != kNoModel;
}

CVxWall& AddWall(CVxFloor& floor, const CVxPoint& from, const CVxPoint& to)
{
    CVxWall& wall = floor.Walls.AddWall();
    wall.Set(from.x, from.y, to.x, to.y, EVxWallAlignment::Centre, CVxFloor::kDefaultWallThickness,
             CVxFloor::kDefaultWallHeight, CVxFloor::kDefaultWallHeight);
    return wall;
}

void SetOutline(CVxFloor& floor, double width, double depth)
{
    const std::vector<CVxPoint> corners{{0, 0}, {width, 0}, {width, depth}, {0, depth}};
    floor.Walls.Walls.clear();
    floor.Walls.IsDefaultRectangle = false;
    for (size_t i = 0; i < corners.size(); ++i)
        AddWall(floor, corners[i], corners[(i + 1) % corners.size()]);
    floor.Walls.UpdateCorners();
}

CVxPart MakePart(EVxPartType type, const CVxRect& place, double posZ, double zHeight)
{
    CVxPart part;
    part.Used = true;
    part.Type = type;
    part.SetPlanRect(place);
    part.PosZ = posZ;
    part.ZHeight = zHeight;
    return part;
}

CVxPart MakeFurniture(int id, const CVxRect& place)
{
    CVxPart part = MakePart(EVxPartType::LibraryObject, place, 0, 80);
    part.LibObjID = id;
    part.Payload = CVxPartPayload::CreateById(id);
    return part;
}

CVxPart MakeWindow(const CVxRect& place)
{
    CVxPart part = MakePart(EVxPartType::Window, place, 80, 130);
    part.SnapsToWall = true;
    part.FrontColorEnable = part.IsOfKind(EVxPartKind::AlwaysHasFront);
    return part;
}

/// A hall just large enough for the objects in rows, seen from one corner.
void FurnishHall(CVxProject& project, int count)
{
    constexpr double kSpacing = 120;
    constexpr double kSize = 80;
    const int perRow = std::max(1, int(std::ceil(std::sqrt(count))));
    const double side = perRow * kSpacing + kSpacing / 2;
    CVxFloor& floor = project.GetCurrentFloor();
    SetOutline(floor, side, side);

    int id = 20;
    for (int i = 0; i < count; ++i) {
        while (!IsFurniture(id))
            id = id > 92 ? 20 : id + 1;
        const double x = kSpacing / 2 + (i % perRow) * kSpacing;
        const double y = kSpacing / 2 + (i / perRow) * kSpacing;
        floor.AddPart(MakeFurniture(id++, {x, y, x + kSize, y + kSize}));
    }
    project.Viewpoints.Items.emplace_back(CVxPoint(40, 40), 135, 0, true, EVxViewpointMode::Walk, 0, "Corner");
}

/// A room of 500 x 400 with a window in the middle of each wall, a table and a sofa, seen from a corner.
void FurnishRoom(CVxProject& project)
{
    CVxFloor& floor = project.GetCurrentFloor();
    SetOutline(floor, 500, 400);
    floor.AddPart(MakeWindow({190, -5, 310, 5}));
    floor.AddPart(MakeWindow({190, 395, 310, 405}));
    floor.AddPart(MakeWindow({-5, 140, 5, 260}));
    floor.AddPart(MakeWindow({495, 140, 505, 260}));
    floor.AddPart(MakeFurniture(37, {300, 250, 440, 330}));
    floor.AddPart(MakeFurniture(30, {40, 300, 200, 385}));
    project.Viewpoints.Items.emplace_back(CVxPoint(30, 30), 135, 0, true, EVxViewpointMode::Walk, 0, "Corner");
}

void SetSun(CVxProject& project, bool enabled, const QString& time)
{
    constexpr int kLongestDay = 171;
    CVxGlobalShadow& sun = project.GlobalShadow;
    sun.Enabled = enabled;
    sun.Day = kLongestDay;
    sun.Time = time.section(':', 0, 0).toInt() * 60 + time.section(':', 1).toInt();
    sun.TimeZone = 1;
    sun.DaylightSaving = true;
    sun.Latitude = 50;
    sun.Longitude = 10;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser options;
    options.setApplicationDescription("Writes a scene for timing the 3D view or for looking at sunlight in a room.");
    options.addHelpOption();
    options.addOptions({kObjects, kRoom, kNoSun, kTime, kProject, kLibrary});
    options.addPositionalArgument("scene", "The VRML file to write.", "scene.wrl");
    options.process(application);
    if (options.positionalArguments().size() != 1)
        options.showHelp(EXIT_FAILURE);

    RegisterPartPayloads();
    CVxProject project;
    if (options.isSet(kRoom))
        FurnishRoom(project);
    else
        FurnishHall(project, options.value(kObjects).toInt());
    SetSun(project, !options.isSet(kNoSun), options.value(kTime));
    project.UpdateWallSnapping();
    project.RecalcWalls();

    if (options.isSet(kProject) && !project.SaveToFile(CVxString(qUtf8Printable(options.value(kProject))))) {
        std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(options.value(kProject)));
        return EXIT_FAILURE;
    }

    CVxRoomModel rooms;
    rooms.Rebuild(project.GetCurrentFloor(), project.Unit);
    CVxSceneSettings settings;
    const QString library =
        options.isSet(kLibrary) ? options.value(kLibrary) : QCoreApplication::applicationDirPath() + "/library_cs.wrl";
    settings.LibraryAddress = ("file://" + QDir(library).absolutePath()).toUtf8().constData();
    settings.GetFootHeight = [](const CVxViewpoint& viewpoint) { return viewpoint.AutoHeight ? 0 : viewpoint.Height; };
    const QString path = options.positionalArguments().constFirst();
    if (!WriteVrmlScene(CVxString(qUtf8Printable(path)), project, rooms, settings)) {
        std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(path));
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
