#include "core/AppDoc.h"

#include "core/Messages.h"
#include "foundation/system/AtomicFile.h"
#include "foundation/system/GuiThread.h"
#include "foundation/system/Instance.h"
#include "foundation/system/Options.h"
#include "model/selection/HandleMetrics.h"

#include <clocale>

namespace {

CVxAppDoc* g_instance = nullptr;

void InstallInstance(CVxAppDoc* doc)
{
    g_instance = doc;
    SetDocumentFacts(doc);
    SetModelContext(doc);
}

/// A reset project has sizes that suit centimetres; they become the same sizes in the unit.
void ResetProject(CVxProject& project, EVxUnit unit)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    project.Reset();
    project.Unit = unit;
    project.SubUnitMoves = options.SubUnitMoves;
    project.DecimalPrecision = options.DecimalPrecision;
    project.InchesPrecision = options.InchesPrecision;
    project.SetUnitDefaults(unit);
    const double factor = 1 / project.BaseZoom;
    project.Scale(factor, factor, factor, true, true);
}

void MakeSingleRoom(CVxProject& project, double width, double height)
{
    project.Width = width;
    project.Height = height;
    constexpr double kWidthsPerSpaceAround = 10; ///< A tenth of the room's width on every side.
    if (const double space = RoundToInt(width / kWidthsPerSpaceAround); space > project.SpaceAround.Left)
        project.SpaceAround = CVxSpaceAround::Uniform(space);

    CVxFloor& floor = project.GetCurrentFloor();
    floor.Walls.SetRectangle(width, height, floor.WallThickness, floor.WallZHeight);
    floor.FloorPlanDef.Rooms.clear();
}

/// The autosave file and the samples stay untitled, so that saving asks for a name.
void AdoptOpenedFile(CVxAppDoc& doc, const CVxString& path)
{
    if (path == GetAutoSaveFileName())
        return;
    if (doc.IsSample(path)) {
        doc.AddRecentFile(path);
        doc.SetDefaultSkyBox();
        return;
    }
    doc.FilePath = path;
    doc.FileWatcher.Watch(path);
    CVxOptions::GetInstance()->LastOpenFolder = path.GetFolder();
    doc.AddRecentFile(path);
}

void ShowOpenedProject()
{
    IVxAppHelperCallback& helper = GetAppHelper();
    helper.RebuildLayerMenu(true);
    helper.UpdateFloorControls();
    helper.RefreshLibraryPanel(true);
    helper.UpdateUndoButtons();
    helper.UpdateAllCommands();
    helper.UpdateWindowTitle();
    helper.ShowProjectComments();
    helper.OnPlanSizeChanged(CVxOptions::GetInstance()->OpenInBestFit, true);
}

} // namespace

CVxAppDoc& CVxAppDoc::GetInstance()
{
    return g_instance ? *g_instance : *new CVxAppDoc;
}

CVxAppDoc::CVxAppDoc() : m_previousInstance(g_instance)
{
    std::setlocale(LC_NUMERIC, "C");
    UndoHistory.SetLimit(CVxUndoHistory::kUsualLimit);
    CVxHandleMetrics::Init();
    RegisterPartPayloads();
    InstallInstance(this);
}

CVxAppDoc::~CVxAppDoc()
{
    m_editors = {};
    InstallInstance(m_previousInstance);
}

void CVxAppDoc::Shutdown()
{
    Closing = true;
    m_pageLayout.reset();
    DeleteTemporaryFiles();
    ActiveEditor = nullptr;
    m_editors = {};
    RoomModel.Clear();
    UndoHistory.Reset();
    m_iconStripsLoading = {}; // Lets the decoding end before the process does.
}

void CVxAppDoc::DeleteTemporaryFiles()
{
    // A mode may have put a project of its own in place of the user's.
    if (ActiveEditor)
        ActiveEditor->GetSavedProject().ClearWorkFolder();
    Project.ClearWorkFolder();
    Library.DeleteUnpackFolders();
    DeleteTintedTextureImages();
}

void CVxAppDoc::NewProject()
{
    ResetProject(Project, UnitFromKey(CVxOptions::GetInstance()->DefaultUnit));
    RebuildRooms();
    View.Zoom = Project.BaseZoom;
}

void CVxAppDoc::CloseProject()
{
    FinishGesture();
    EndEditingMode(true, true);
    DeselectAll(false);
    Selection.Clear();
    FileWatcher.Unwatch();
    FileWatcher.ForgetKnownFile();
    FilePath.Empty();
    Project.ClearWorkFolder();
    UndoHistory.Reset();
    UndoStep = {};
}

void CVxAppDoc::StartNewProject(double width, double height, EVxUnit unit, bool openWallEditor)
{
    CloseProject();
    ResetProject(Project, unit);
    MakeSingleRoom(Project, width, height);
    RebuildRooms();
    GetFloor().UpdateWallSnapping(&RoomModel);
    ClearFloorPlanImage();
    SetDefaultSkyBox();
    View.Zoom = Project.BaseZoom;
    UpdateZoomScale();
    SetAppearanceTarget(EVxAppearanceTarget::None);

    IVxAppHelperCallback& helper = GetAppHelper();
    helper.UpdateFloorControls();
    helper.RefreshLayersPanel();
    helper.UpdateUndoButtons();
    helper.UpdateAllCommands();
    helper.OnPlanSizeChanged(true, true);
    helper.ShowProjectComments();

    if (openWallEditor && SetWallEditing(true))
        ExecuteCommand(EVxCommand::NewWall);
}

bool CVxAppDoc::OpenProject(const CVxString& path, bool atStartUp)
{
    // A reload passes FilePath, which closing empties.
    const CVxString file = path; // NOLINT(performance-unnecessary-copy-initialization)
    // Loaded aside, so that a file that is refused leaves the open project as it was.
    CVxProject opened;
    // Reopening unpacks beside the open project's folder, whose unchanged files and decoded pictures are still good.
    opened.ReuseFilesOf(Project.WorkFolder);
    IVxAppHelperCallback& helper = GetAppHelper();
    const bool loaded = opened.LoadFromFile(file, false, EVxLoadFlag::SumsReadFile,
                                            [&](int percent) { helper.ShowLoadProgress(percent); });
    helper.ShowLoadProgress(100);
    if (!loaded) {
        ReportOpenFailure(file, opened.GetLoadFailure());
        return false;
    }
    CloseProject();
    RemoveStaleTemporaryFiles(file.GetFolder());
    Project = std::move(opened);
    AdoptOpenedFile(*this, file);
    if (FilePath == file)
        FileWatcher.NoteKnownFile(file, Project.GetOpenedFile());

    Project.RecalcWalls();
    RebuildRooms();
    Project.UpdateWallSnapping();
    LoadFloorPlanImage();
    View.Zoom = Project.BaseZoom;
    UpdateZoomScale();
    SetAppearanceTarget(EVxAppearanceTarget::None);

    if (!atStartUp)
        ShowOpenedProject();
    ReportPicturesLeftOut(Project.GetPicturesLeftOut());
    return true;
}

void CVxAppDoc::OnWallsRearranged(const CVxFloor& floor)
{
    if (IsGuiThread() && &floor == &GetFloor())
        UpdateZoomScale();
}

EVxUnit CVxAppDoc::GetProjectUnit() const
{
    return IsGuiThread() ? Project.Unit : IVxDocumentFacts::GetProjectUnit();
}

int CVxAppDoc::GetInchesPrecision() const
{
    return IsGuiThread() ? Project.InchesPrecision : IVxDocumentFacts::GetInchesPrecision();
}

CVxBitmapRef CVxAppDoc::GetResizedPicture(const CVxString& path, int size) const
{
    // Filling the cache is no change of the project.
    return const_cast<CVxPicureResizeCache&>(Project.PictureResizeCache).GetResizedBitmap(path, size);
}

CVxResizedPicturePlan CVxAppDoc::PlanResizedPicture(const CVxString& path, int size) const
{
    return const_cast<CVxPicureResizeCache&>(Project.PictureResizeCache).PlanResized(path, size);
}

bool CVxAppDoc::AddResizedPicture(const CVxString& path, const CVxString& copy, QSize size) const
{
    return const_cast<CVxPicureResizeCache&>(Project.PictureResizeCache).AddCopy(path, copy, size);
}
