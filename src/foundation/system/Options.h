#pragma once

#include "foundation/ini/ReadIniClient.h"
#include "foundation/system/ExtLibraryOptions.h"
#include "foundation/text/String.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CVxIniWriter;

/// The program's own settings, read from config.ini at start-up and written back at exit.
/// A field is named after its key in the file, except where the key begins with "3D".
///
/// Other copies of the program may share the file, each changing settings of its own while it runs. So a copy writes
/// only what it has changed: each write reads the file as it stands and sets in it the settings whose values differ
/// from those that this object last read from it or wrote into it.
class CVxOptions : public IVxReadIniClient {
public:
    static constexpr int kRecentFileCount = 4;
    /// A real options file holds a few kilobytes: some hundred keys, the recent files and the additional libraries.
    static constexpr qint64 kFileCeiling = qint64(1) << 20;

    [[nodiscard]] static CVxOptions* GetInstance();

    /// A missing file or an unreadable value leaves the present value. A file larger than any real one, or one that
    /// cannot be read for want of memory, is moved aside into SetAsideFile, and the defaults hold.
    void Load();
    /// Sets in the file the settings changed since the last Load or Save; all of them when this object has read or
    /// written none, or the file is missing or cannot be read. False when the file could not be written; the old one
    /// is then still whole.
    [[nodiscard]] bool Save() const;
    /// Sets the recent files and the last folder in the file at once, so that a crash loses none of them; the other
    /// changes wait for Save.
    [[nodiscard]] bool SaveRecentFiles() const;

    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;
    void WriteKeys(CVxIniWriter& writer) const;

    /// Where the last Load moved an options file that it refused; empty when it refused none. Never stored.
    CVxString SetAsideFile;

    // Defaults of new objects
    uint32_t DefLineColor = 0;
    uint32_t DefFillColor = 0xD9FFFF;
    uint32_t DefTextColor = 0;
    uint32_t DefWallColor = 0x808080;
    CVxString FloorAppear; ///< In the text form of an appearance.
    int DefFillStyle = 0;
    int DefWallFillStyle = 0;
    int DefMeasLineEnds = 0;
    int LastLibraryPage = 0; ///< Written, but never read back.
    CVxString LabelFont = "Tahoma|12|238|0|0";

    // Projects, fonts and alignment
    CVxString LastOpenFolder;
    bool Autosize = true;      ///< Fit the window to the plan when the plan's size changes.
    bool OpenInBestFit = true; ///< Zoom to fit after undo, redo, transformations and merging.
    bool AutoOpenLastProject = true;
    CVxString DefPrintTitleFont;
    CVxString DefPrintNoteFont;
    CVxString DefCaptionFont = "Tahoma|8|238|0|0";
    CVxString DefCaptionPrintFont = "Tahoma|10|238|0|0";
    CVxStringA DefaultUnit = "cm";
    bool AlignWithRespectToRoom = false;
    bool AlignWithRespectToDrawing = false;

    // Image export and printing
    bool ExpIn100 = true; ///< Export the plan image at 100 %.
    bool ExpAddText = false;
    int PrintMethod = 0;
    int PaperOrientation = 0;
    int PageBorder = 150;
    int PrintPaperSize = 0;
    bool PrintScale = true; ///< Print to a scale.
    bool PrintToPDF = false;
    bool PrintCustomLayout = false;
    CVxString PrintCustomLayoutFile;

    // 3D view
    int View3DWallsTransp = 0;
    int View3DZoom = 100;
    double View3DAvatarHeight = 160.0; ///< Eye height; stored as a whole number.
    double View3DFieldOfView = 100.0;
    bool View3DRotatedDown = true;
    bool View3DExportFileLinks = true;

    // Editing and precision
    bool MoveNonSelected = true; ///< Objects can be dragged without being selected first.
    bool SubUnitMoves = false;
    int DecimalPrecision = 2;
    int InchesPrecision = 3;
    int AreaLabelsDecimalPrec = -1; ///< Negative: automatic.

    // Panels and dialogs; the texts are theirs to interpret
    int FeetConvX = -1; ///< -1: no position remembered.
    int FeetConvY = -1;
    int AlignPaletteX = -1; ///< -1: no position remembered.
    int AlignPaletteY = -1;
    bool ShowAlignPalette = false;
    bool AlignPaletteDock = true;
    bool ShowUserLibCaptions = false; ///< Objects from the library keep a visible caption.
    bool RotatedMeasLineCaption = true;
    CVxStringA TextureLibOptions;
    CVxStringA ListExportOptions;
    CVxStringA PartListingOptions;
    bool ShowPartListing = false;
    bool PartListingDocked = true;
    CVxStringA LayerFormOptions;
    int LayerFormDocked = 1;
    bool CommentsFormVisible = false;
    CVxStringA CommentsFormOptions;
    CVxString ExportHTMLOptions;
    CVxString SwatchOptions;
    CVxString RoomMngFormOptions;
    CVxStringA View3DFormOptions;
    CVxStringA View3DFormSize;
    CVxString Viewer3DOptions;
    CVxStringA Viewer3DWndSize;

    // Sun position of new projects
    double ShadowTimeZone = 1.0;
    bool ShadowDaylightSaving = false;
    double ShadowLatitude = 50.0;
    double ShadowLongitude = 14.0;

    // Behaviour
    int VideoCodec = 0;
    CVxStringA RoomStatUnit; ///< The unit of areas, when set.
    bool NewProjectsWithWizard = true;
    bool MainWndBackground = true;
    bool UseIntegratedCalc = true;
    bool ConvertFeetInEdit = true; ///< Inch projects show and accept feet and inches.
    bool AntiAliasing = true;
    int Open3DViewMode = 0;

    // Autosave and update checks
    int AutoSaveInterval = 2;          ///< Minutes.
    int AutoCheckVersionInterval = 14; ///< Days.
    int AutoCheckNewVersionLast = 0;   ///< A day number.
    int DownLibCheckedDate = 0;        ///< A day number.
    int DownLibCheckedCount = 0;
    bool PropFormShowExtInfo = false;
    bool AutoSaveFileWasModified = false;
    CVxString AutoSaveFileRevision;
    bool CrashWhileAppStart = false;
    /// The digest (as `HashPassword` makes it) of the text that opens every password-locked group; none when
    /// empty. Only the digest is kept, so that the options file gives the text away to nobody.
    CVxString MasterUnlockDigest;

    // Libraries and recent files
    std::vector<CVxString> LibAdd; ///< Additional object library files.
    CVxExtLibraryOptionList ExtLibOpt;
    std::array<CVxString, kRecentFileCount> Recent; ///< Newest first.
    CVxString FavColors; ///< The older form of the favourite colours; read, but never written.

    // What the plan and the editing modes show
    bool DrawFloorTextures = true;
    bool ShowGrid = true;
    bool ShowGridLabels = false;
    bool ShowCaptions = true;
    bool Lib3DChecked = true;
    bool ShowLibTab = true;
    bool WallEditShowObjects = false;
    bool PolyEditShowObjects = true;
    bool TerrEditShowObjects = false;

    // The installation and the main window
    int LastVersion = 110; ///< Of the program that wrote the file.
    int Language = 1;      ///< The language file's id; 1 until one is chosen.
    CVxString Country;
    bool MainWndMax = true; ///< The geometry is stored only when this is false.
    int MainWndLeft = 0;
    int MainWndTop = 0;
    int MainWndWidth = 0;
    int MainWndHeight = 0;
    int MainWndLeftDockHeight = 0;
    int LeftDockWidth = 0;
    int RightDockWidth = 0;
    bool CalcNotFeetConv = true;
    bool HomeHideBuildSection = false;
    bool HomeHideEditSection = false;
    bool TouchInterface = false;
    bool AppUseCustomOpenSaveDlg = false;

private:
    /// False when the file must be set aside.
    [[nodiscard]] bool ReadFrom(const CVxString& path);
    /// Writes `values` into the file, only where they differ from what this object knows of it.
    [[nodiscard]] bool Store(const CVxOptions& values) const;
    /// Takes every setting whose value in `values` differs from that in `known`.
    void TakeChanges(const CVxOptions& values, const CVxOptions& known);

    /// The settings as this object last read them from the file or wrote them into it; none before that. Kept apart
    /// from the settings, which is why a const Save may renew it.
    mutable std::shared_ptr<const CVxOptions> m_known;
};
