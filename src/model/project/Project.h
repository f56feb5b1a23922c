#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/graphics/Appearance.h"
#include "foundation/graphics/FontDef.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/text/Units.h"
#include "model/floor/Floor.h"
#include "model/project/Attachments.h"
#include "model/project/GlobalShadow.h"
#include "model/project/PicureResizeCache.h"
#include "model/project/ProjectBounds.h"
#include "model/project/Rounding.h"
#include "model/project/ViewpointSet.h"
#include "model/project/WorkFolder.h"
#include "model/terrain/Terrain.h"

#include <QHash>

#include <array>
#include <optional>
#include <vector>

enum class EVxGridLineStyle { Solid = 0, Dotted = 1, DashDot = 2 };

/// The margin that is drawn around the plan.
struct CVxSpaceAround {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;

    [[nodiscard]] static CVxSpaceAround Uniform(double size) { return {size, size, size, size}; }
};

/// The pixels per unit that count as 100 % in a new project of that unit.
[[nodiscard]] double GetDefaultBaseZoom(EVxUnit unit);
/// The unit in whose square the areas of such a project are shown.
[[nodiscard]] EVxUnit GetAreaUnitFor(EVxUnit unit);

/// The first section of a compressed project, which only says that entries follow.
bool WriteProjectContainerHeader(FILE* file);

/// A whole house with its settings: what a project file holds. Lengths are in the project's unit.
/// Besides the open project there are many others: undo snapshots, working copies, previews. A copy shares nothing
/// with its source but the work folder on the disk.
class CVxProject : public IVxReadIniClient {
public:
    static constexpr double kDefaultWidth = 500;
    static constexpr double kDefaultHeight = 300;

    CVxProject() { Reset(); }

    /// Makes this a new project of one floor. The work folder is forgotten, not deleted.
    void Reset();
    void CopyTo(CVxProject& target) const { target = *this; }
    [[nodiscard]] bool IsModified() const { return Modified; }

    // Floors

    [[nodiscard]] int GetFloorCount() const { return static_cast<int>(Floors.size()); }
    /// CurrentFloor, or 0 when that is out of range.
    [[nodiscard]] int GetCurrentFloorIndex() const { return HasFloor(CurrentFloor) ? CurrentFloor : 0; }
    CVxFloor& GetCurrentFloor() { return Floors[GetCurrentFloorIndex()]; }
    [[nodiscard]] const CVxFloor& GetCurrentFloor() const { return Floors[GetCurrentFloorIndex()]; }
    /// The current floor for an index out of range.
    CVxFloor& GetFloor(int index) { return HasFloor(index) ? Floors[index] : GetCurrentFloor(); }
    [[nodiscard]] const CVxFloor& GetFloor(int index) const
    {
        return HasFloor(index) ? Floors[index] : GetCurrentFloor();
    }
    /// The same storey as one of another copy of this project (see CVxFloor::GetIdentity), or null.
    CVxFloor* FindSameFloor(const CVxFloor& floor);
    [[nodiscard]] const CVxFloor* FindSameFloor(const CVxFloor& floor) const;
    /// Adds a storey with an identity of its own. References to the other floors do not survive the call.
    CVxFloor& InsertFloor(int index, CVxFloor floor);
    /// The height at which the floor starts; an index out of range counts as the nearest floor's.
    [[nodiscard]] double GetFloorElevation(int index) const;
    /// Gives a floor the defaults that old files keep in [Room].
    void CopyFloorDefaults(CVxFloor& floor) const;
    void RecalcWalls();
    void UpdateWallSnapping();

    // Units and precision

    /// Sets the zoom, grid, margins and wall sizes that suit the unit, but not Unit itself.
    void SetUnitDefaults(EVxUnit unit);
    [[nodiscard]] EVxUnit GetAreaUnit() const { return GetAreaUnitFor(Unit); }
    void RoundLength(double& value, EVxRoundKind kind) const;
    void RoundCoords(double& x, double& y, EVxRoundKind kind) const;
    void RoundPoint(CVxPoint& point, EVxRoundKind kind) const { RoundCoords(point.x, point.y, kind); }

    // Extent

    [[nodiscard]] double GetTotalWidth() const { return Width + SpaceAround.Left + SpaceAround.Right; }
    [[nodiscard]] double GetTotalHeight() const { return Height + SpaceAround.Top + SpaceAround.Bottom; }
    /// Around the walls of all floors. The plan stands in for a lowest floor without walls.
    [[nodiscard]] CVxRect GetWallsBounds() const;
    /// Around the plan with its margins, the objects shown in 3D and the terrain.
    [[nodiscard]] CVxRect GetSceneBounds() const;
    /// Grows the space around the plan until it holds every object, label and dimension line in use on any floor, so
    /// that a plan fitted to its walls leaves nothing beyond its edges, where it would not be drawn.
    void KeepPartsInPlan();
    /// The largest magnitude of the plan's size and of the walls' ends and the objects' positions and sizes, which a
    /// scale must keep within kLargestStoredLength.
    [[nodiscard]] double GetLargestLength() const;

    // Transformations of everything. The plan then ends where the walls end.

    void Shift(double dx, double dy, double dz);
    /// With contentOnly the grid, the margins and the default wall sizes stay.
    void Scale(double sx, double sy, double sz, bool contentOnly, bool scaleTextures);
    /// Rotate and Mirror end by moving the walls back to the origin.
    void Rotate(int degrees);
    void Mirror(bool vertical);

    // The 3D scene

    [[nodiscard]] bool HasSkyBox() const;
    /// Left, right, front, back, top, bottom.
    std::array<CVxString*, 6> GetSkyBoxPictures();
    [[nodiscard]] std::array<const CVxString*, 6> GetSkyBoxPictures() const;
    /// The first floor, ceiling, wall or object surface with that texture, or null.
    [[nodiscard]] const CVxAppearance* FindAppearanceByTexture(const CVxString& path) const;
    /// The unit vector towards the sun, by the given settings or the project's own. Settings whose day and time were
    /// never chosen are set to a spring morning.
    CVxPoint3D GetSunDirection(CVxGlobalShadow* settings = nullptr);
    /// The same for a day of the year and minutes of universal time. North is where the first compass points.
    [[nodiscard]] CVxPoint3D ComputeSunDirection(int day, int minutes, double latitude, double longitude) const;

    // Storage

    /// On failure the old file is untouched and the project stays modified. A project whose file Open would refuse
    /// is not written: GetSaveRefusal then names the bound.
    [[nodiscard]] bool SaveToFile(const CVxString& path, bool compressed = true);
    /// The bound of Open that the last SaveToFile would have passed, for which it wrote nothing; None otherwise.
    [[nodiscard]] EVxReadFailure GetSaveRefusal() const { return m_saveRefusal; }
    /// What the last SaveToFile wrote, as it stood before it took the file's name; none when it failed.
    [[nodiscard]] const std::optional<CVxFileSum>& GetSavedFile() const { return m_savedFile; }
    /// What a save would write now, as Open counts it. Writes the text into memory and embeds nothing.
    [[nodiscard]] CVxProjectExtent MeasureSavedExtent();
    /// Whether a save embeds the file at `path` rather than naming it.
    [[nodiscard]] bool IsEmbeddedFile(const CVxString& path) const;
    /// The bound of Open that a save would pass now, or None when its file would open again whole.
    [[nodiscard]] EVxReadFailure FindOpenBoundPassed() { return JudgeOpenBounds(MeasureSavedExtent()); }
    /// False for a file that is unreadable, damaged or no project; this is then a new project without a work folder.
    /// With keepFolder a plain file's own folder is the work folder. Any thread may load into a project of its own.
    /// `progress` is told how far it has come, in percent.
    [[nodiscard]] bool LoadFromFile(const CVxString& path, bool keepFolder = false, EVxLoadFlags flags = {},
                                    const std::function<void(int percent)>& progress = {});
    /// Lets the next load take over the files of that folder that it would unpack again, and the bitmaps already
    /// decoded from them, as a reopened project does from the folder of the project it replaces.
    void ReuseFilesOf(const CVxWorkFolder& folder) { m_donor = folder; }
    /// What a plain save would write, but for the file's header: two projects that give the same text are alike.
    [[nodiscard]] CVxStringA GetSavedText();
    /// Why the last LoadFromFile failed.
    [[nodiscard]] EVxReadFailure GetLoadFailure() const { return m_loadFailure; }
    /// The file as the last LoadFromFile read it, when its flags held SumsReadFile and it loaded; none otherwise, or
    /// when the file had already lost some of the bytes read from it. The pictures that it unpacked are summed on a
    /// thread of their own, from their copies.
    [[nodiscard]] const CVxFileSumLater& GetOpenedFile() const { return m_openedFile; }
    /// The pictures that the last load named and that no use decodes, for their header shows more pixels than the
    /// bound of pictures: the plan leaves them out. In the order first named, each once.
    [[nodiscard]] const std::vector<CVxString>& GetPicturesLeftOut() const { return m_picturesLeftOut; }
    /// As far as a quick look tells, why LoadFromFile would now fail: a container is listed and not unpacked, a plain
    /// text is read without its parts. CutShort for a file that another program is still writing.
    [[nodiscard]] static EVxReadFailure ProbeFile(const CVxString& path);
    void EnsureWorkFolder();
    /// The path under which the project keeps an outside file; the path itself when it cannot be copied.
    CVxString CopyIntoWorkFolder(const CVxString& path);
    /// Deletes the work folder on the disk, if this project or the one it is a copy of made it.
    void ClearWorkFolder() { WorkFolder.Delete(); }

    /// The project-wide data set that reads a section of that name, or null.
    IVxReadIniClient* FindDataSet(const CVxStringA& section);
    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;
    bool OnResolvePath(CVxString& path, const CVxString& stored, const CVxString& folder) override;

    std::vector<CVxFloor> Floors; ///< Lowest first; never empty.
    int CurrentFloor = 0;         ///< As read, so possibly out of range.
    CVxViewpointSet Viewpoints;
    CVxTerrain Terrain;
    CVxGlobalShadow GlobalShadow;
    CVxAttachments Attachments;
    CVxPicureResizeCache PictureResizeCache;
    CVxWorkFolder WorkFolder;
    bool Modified = false;

    double Width = 0;
    double Height = 0;
    CVxSpaceAround SpaceAround;
    uint32_t GridColor = 0;
    double GridSize = 0; ///< No grid is drawn unless it is above 0.
    EVxGridLineStyle GridLineStyle = EVxGridLineStyle::Solid;

    EVxUnit Unit{};
    bool SubUnitMoves = false; ///< Positions and sizes keep decimals.
    int DecimalPrecision = 0;  ///< 1 rounds to tenths, anything else to hundredths.
    int InchesPrecision = 0;   ///< 1 to 5: halves to thirty-seconds.
    double BaseZoom = 1;       ///< Pixels per unit at 100 %.
    bool UserCoord = false;    ///< Positions are shown from the floor's selected local origin.

    CVxString PrintSetup;
    CVxString PrintTitle;
    CVxString PrintNote1;
    CVxString PrintNote2;
    CVxString PrintTitleFont;
    CVxString PrintNotesFont;
    CVxFontDef CaptionFont;
    CVxFontDef CaptionPrintFont;
    CVxString Comments;

    double GroundPosZ = 0;
    CVxAppearance GroundAppear;
    uint32_t SkyColor = 0;
    CVxString SkyBoxLeft;
    CVxString SkyBoxRight;
    CVxString SkyBoxFront;
    CVxString SkyBoxBack;
    CVxString SkyBoxTop;
    CVxString SkyBoxBottom;

private:
    friend class CVxSavedExtentMeter;

    /// What [Room] said about the only floor before floors had a section. Read, never written.
    struct FloorDefaults {
        uint32_t FloorColor = 0;
        uint32_t WallsColor = 0;
        uint32_t WallsColor3D = 0;
        double WallThickness = 0;
        double WallZHeight = 0;
    };

    [[nodiscard]] bool HasFloor(int index) const { return index >= 0 && index < GetFloorCount(); }
    void FitPlanToWalls();
    void MoveWallsToOrigin();

    /// `writeFloor` writes each floor in its place, which CVxFloor::WriteToIni does by default.
    void WriteText(CVxIniWriter& writer, const std::function<void(CVxFloor& floor)>& writeFloor = {});
    /// The layers and strokes of the floors, the text and files left at 0.
    [[nodiscard]] CVxProjectExtent MeasurePlans() const;
    void WriteRoomSection(CVxIniWriter& writer) const;
    bool ReadPlainKey(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader);
    bool ReadSections(CVxIniFileReader& reader);
    void FinishRoomSection(const CVxIniFileReader& reader);
    bool LoadCompressed(CVxIniFileReader& reader, const std::function<void(int percent)>& progress);
    /// OnResolvePath without the memory of a load.
    CVxString ResolvePathOnce(const CVxString& stored, const CVxString& folder);

    FloorDefaults m_floorDefaults;
    bool m_compressed = false;        ///< The [Room] section just read is the header of a container.
    bool m_leaveFilesInPlace = false; ///< While loading: the files it refers to are not gathered.
    /// While loading: what each stored path and folder resolved to. A house names the same few textures at thousands
    /// of surfaces, and each resolution follows the links of every folder on the way.
    std::optional<QHash<QPair<CVxString, CVxString>, CVxString>> m_resolvedPaths;
    EVxReadFailure m_loadFailure = EVxReadFailure::None;
    EVxReadFailure m_saveRefusal = EVxReadFailure::None;
    std::optional<CVxFileSum> m_savedFile;
    CVxFileSumLater m_openedFile;
    std::vector<CVxString> m_picturesLeftOut;
    CVxWorkFolder m_donor; ///< Taken by the next load.
};
