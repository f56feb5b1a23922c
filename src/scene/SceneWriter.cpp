#include "scene/SceneWriter.h"

#include "foundation/graphics/PictureCopies.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Options.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallSideAppearances.h"
#include "model/vrml/VrmlContext.h"
#include "model/vrml/VrmlExportState.h"
#include "model/vrml/VrmlUrl.h"
#include "scene/Environment.h"
#include "scene/Prototypes.h"
#include "scene/ViewpointVrml.h"

#include <QIODevice>

#include <algorithm>

#include <string>

namespace {

/// In percent; at this zoom the scene is in metres.
constexpr int kLifeSize = 100;

[[nodiscard]] CVxVrmlContext MakeContext(const CVxProject& project, const CVxSceneSettings& settings)
{
    const int zoom = CVxOptions::GetInstance()->View3DZoom;
    CVxVrmlContext context;
    context.PrototypePrefix = EncodeVrmlPath(settings.LibraryAddress) + "#";
    context.TextureFolder = settings.TextureFolder;
    context.Scale =
        (zoom > 0 ? zoom : kLifeSize) * ConvertUnits(1, project.Unit, EVxUnit::Centimetre) / (kLifeSize * 100);
    context.Unit = project.Unit;
    context.PluginVariant = settings.PluginVariant;
    context.ShadedFloors = project.GlobalShadow.Enabled && !settings.PluginVariant;
    if (!project.WorkFolder.GetPath().IsEmpty()) {
        context.ConversionFolder = project.WorkFolder.GetPath() + "tmp";
        GetAppHelper().CreateFolderPath(context.ConversionFolder);
    }
    return context;
}

/// Hands the text on to the file in pieces of a size that stays in the processor's cache: a large scene is never held
/// whole, whose buffer the allocator would otherwise map afresh, page by page, at every scene.
class CFileSink : public QIODevice {
public:
    explicit CFileSink(FILE* file) : m_file(file)
    {
        m_pending.reserve(kPiece);
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~CFileSink() override { Flush(); }
    CFileSink(const CFileSink&) = delete;
    CFileSink& operator=(const CFileSink&) = delete;

    /// The file remembers a failure, which closing it reports.
    void Flush()
    {
        FilePutBytes(m_file, m_pending.data(), static_cast<qint64>(m_pending.size()));
        m_pending.clear();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_pending.append(data, static_cast<size_t>(size));
        if (m_pending.size() >= kPiece)
            Flush();
        return size;
    }

private:
    static constexpr size_t kPiece = 256 * 1024;

    FILE* m_file;
    std::string m_pending;
};

class CVxSceneWriter {
public:
    CVxSceneWriter(CVxVrmlContext& context, CVxProject& project, CVxRoomModel& rooms)
        : m_context(context),
          m_project(project),
          m_rooms(rooms),
          m_allFloors(project.Viewpoints.AllFloors && project.GetFloorCount() > 1),
          m_firstFloor(m_allFloors ? 0 : project.GetCurrentFloorIndex()),
          m_lastFloor(m_allFloors ? project.GetFloorCount() - 1 : m_firstFloor)
    {
        for (int i = m_firstFloor; i < m_lastFloor; ++i) {
            const double storey = project.Floors[i].Walls.GetMaxHeight() + project.Floors[i + 1].FloorThickness;
            m_bases.push_back(m_bases.back() + storey * context.Scale);
        }
    }

    void Write(const CVxSceneSettings& settings)
    {
        if (m_allFloors) {
            for (CVxFloor& floor : m_project.Floors)
                floor.Walls.UpdateCorners();
        }
        const double top = m_bases.back() + m_project.Floors[m_lastFloor].GetMaxHeight() * m_context.Scale;
        WriteVrmlBackground(m_context, m_project);
        m_project.Terrain.WriteVrml(m_context, m_project, m_bases, top);
        if (settings.SavedViewpoints)
            WriteSavedViewpoints(settings);
        if (m_project.Viewpoints.IncludeStd)
            WriteVrmlStandardViewpoints(m_context, m_project, top);
        WriteVrmlLights(m_context, m_project, top);
        DeclareVrmlStandardPrototypes(m_context);
        // An invisible speck that gives viewers headroom, since they go by the scene's bounding box.
        m_context.WriteFormatted("Transform {translation 0 %.2f 0 scale .01 .01 .01 children Rectangle"
                                 " {appearance Appearance {material Material {transparency 1}}}}\r\n",
                                 top + 2);
        for (int i = m_firstFloor; i <= m_lastFloor; ++i)
            ForEachShownPart(m_project.Floors[i],
                             [this](const CVxPart& part) { part.DeclareVrmlPrototypes(m_context); });
        for (int i = m_firstFloor; i <= m_lastFloor; ++i)
            WriteFloor(i);
        m_context.Write(GetVrmlSceneTail());
    }

private:
    template <typename Visit>
    static void ForEachShownPart(const CVxFloor& floor, Visit visit)
    {
        for (const CVxPart& part : floor.Parts) {
            if (floor.Layers.IsVisibleIn3D(part.Layer))
                visit(part);
        }
    }

    [[nodiscard]] bool IsShown(int floor) const { return floor >= m_firstFloor && floor <= m_lastFloor; }
    [[nodiscard]] double GetBase(int floor) const { return IsShown(floor) ? m_bases[floor - m_firstFloor] : 0; }

    void WriteSavedViewpoints(const CVxSceneSettings& settings)
    {
        int number = 0;
        for (const CVxViewpoint& viewpoint : m_project.Viewpoints.Items) {
            ++number;
            if (m_allFloors || IsShown(viewpoint.Floor)) {
                WriteVrmlViewpoint(m_context, viewpoint, number,
                                   GetBase(viewpoint.Floor) + settings.GetFootHeight(viewpoint) * m_context.Scale);
            }
        }
    }

    void WriteFloor(int index)
    {
        CVxFloor& floor = m_project.Floors[index];
        CVxRoomModel ownRooms;
        CVxRoomModel& rooms = m_allFloors ? ownRooms : m_rooms;
        if (m_allFloors)
            rooms.Rebuild(floor, m_project.Unit);
        if (FillMissingWallSideAppearances(floor, rooms)) {
            floor.UpdateWallSnapping(&rooms);
            if (m_allFloors && index == m_project.GetCurrentFloorIndex())
                m_rooms.Rebuild(floor, m_project.Unit);
        }

        const double base = GetBase(index);
        if (base > 0)
            m_context.WriteFormatted("\r\n#next floor\r\nTransform {translation 0 %.3f 0 children [\r\n", base);
        if (CVxOptions::GetInstance()->View3DWallsTransp == 0)
            floor.Walls.WriteVrml(m_context, floor, true, false, floor.FloorThickness, 0);
        rooms.WriteVrml(m_context, floor,
                        index + 1 < m_project.GetFloorCount() ? &m_project.Floors[index + 1].Walls : nullptr);
        ForEachShownPart(floor, [&](const CVxPart& part) { part.WriteVrml(m_context, floor.Walls); });
        if (base > 0)
            m_context.Write("]}\r\n");
    }

    CVxVrmlContext& m_context;
    CVxProject& m_project;
    CVxRoomModel& m_rooms;
    const bool m_allFloors;
    const int m_firstFloor;
    const int m_lastFloor;
    std::vector<double> m_bases{0}; ///< The heights of the floors that are shown, in scene units.
};

} // namespace

namespace {

/// `texturesUnderWay` receives the copies of large pictures still being written beside the GUI thread, when the scene
/// may name them before they are there; null writes each copy before naming it.
bool WriteScene(const CVxString& path, CVxProject& project, CVxRoomModel& rooms, const CVxSceneSettings& settings,
                std::vector<CVxString>* texturesUnderWay)
{
    CVxFileStream file(GetAppHelper().OpenFile(path, true));
    if (!file)
        return false;
    CVxVrmlContext context = MakeContext(project, settings);
    {
        CFileSink text(file.get());
        context.File = &text;
        ResetVrmlExportState();
        GetVrmlExportState().WritesTexturesAside = texturesUnderWay != nullptr;
        CVxSceneWriter(context, project, rooms).Write(settings);
        if (texturesUnderWay) {
            const QHash<CVxString, CVxString>& copies = GetVrmlExportState().TexturesUnderWay;
            texturesUnderWay->assign(copies.cbegin(), copies.cend());
        }
        ResetVrmlExportState();
        context.File = nullptr;
    }
    return CloseFile(std::move(file)) && !context.Failed;
}

} // namespace

bool WriteVrmlScene(const CVxString& path, CVxProject& project, CVxRoomModel& rooms, const CVxSceneSettings& settings)
{
    // The textures are resampled beside the window while the scene is written, several at once, and the scene waits
    // only for those it names.
    std::vector<CVxString> texturesUnderWay;
    const bool isWritten = WriteScene(path, project, rooms, settings, &texturesUnderWay);
    WaitForPictureCopies(texturesUnderWay);
    const auto isMissing = [](const CVxString& copy) { return !GetAppHelper().FileExists(copy); };
    if (!isWritten || std::none_of(texturesUnderWay.begin(), texturesUnderWay.end(), isMissing))
        return isWritten;
    // A copy that could not be written is named by no scene: this one names the pictures as before.
    return WriteScene(path, project, rooms, settings, nullptr);
}
