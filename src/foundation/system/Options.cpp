#include "foundation/system/Options.h"

#include "foundation/geometry/Numeric.h"
#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Folders.h"
#include "foundation/text/Password.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <new>
#include <tuple>
#include <variant>

namespace {

enum class EStorage {
    Plain,
    WriteOnly,
    Path,           ///< With backslashes in the file.
    WholeNumber,    ///< A double without its fraction.
    WindowGeometry, ///< Not written while the main window is maximised.
    UnlessEmpty,    ///< A text that is written only when there is one.
    /// Read as stored, so that the start can tell an older program's file, but always written as this program's
    /// version: a file written while the program runs must not pass for an old one after a crash.
    WriterVersion,
};

struct Option {
    const char* key;
    std::variant<int CVxOptions::*, uint32_t CVxOptions::*, bool CVxOptions::*, double CVxOptions::*,
                 CVxString CVxOptions::*, CVxStringA CVxOptions::*>
        field;
    EStorage storage = EStorage::Plain;
};

// In file order. The lists of libraries and recent files stand between the two tables.
const std::vector<Option> kLeadingOptions = {
    {"DefLineColor", &CVxOptions::DefLineColor},
    {"DefFillColor", &CVxOptions::DefFillColor},
    {"DefTextColor", &CVxOptions::DefTextColor},
    {"DefWallColor", &CVxOptions::DefWallColor},
    {"FloorAppear", &CVxOptions::FloorAppear},
    {"DefFillStyle", &CVxOptions::DefFillStyle},
    {"DefWallFillStyle", &CVxOptions::DefWallFillStyle},
    {"DefMeasLineEnds", &CVxOptions::DefMeasLineEnds},
    {"LastLibraryPage", &CVxOptions::LastLibraryPage, EStorage::WriteOnly},
    {"LabelFont", &CVxOptions::LabelFont},
    {"LastOpenFolder", &CVxOptions::LastOpenFolder, EStorage::Path},
    {"Autosize", &CVxOptions::Autosize},
    {"OpenInBestFit", &CVxOptions::OpenInBestFit},
    {"AutoOpenLastProject", &CVxOptions::AutoOpenLastProject},
    {"DefPrintTitleFont", &CVxOptions::DefPrintTitleFont},
    {"DefPrintNoteFont", &CVxOptions::DefPrintNoteFont},
    {"DefCaptionFont", &CVxOptions::DefCaptionFont},
    {"DefCaptionPrintFont", &CVxOptions::DefCaptionPrintFont},
    {"DefaultUnit", &CVxOptions::DefaultUnit},
    {"AlignWithRespectToRoom", &CVxOptions::AlignWithRespectToRoom},
    {"AlignWithRespectToDrawing", &CVxOptions::AlignWithRespectToDrawing},
    {"ExpIn100", &CVxOptions::ExpIn100},
    {"ExpAddText", &CVxOptions::ExpAddText},
    {"PrintMethod", &CVxOptions::PrintMethod},
    {"PaperOrientation", &CVxOptions::PaperOrientation},
    {"PageBorder", &CVxOptions::PageBorder},
    {"PrintPaperSize", &CVxOptions::PrintPaperSize},
    {"PrintScale", &CVxOptions::PrintScale},
    {"PrintToPDF", &CVxOptions::PrintToPDF},
    {"PrintCustomLayout", &CVxOptions::PrintCustomLayout},
    {"PrintCustomLayoutFile", &CVxOptions::PrintCustomLayoutFile},
    {"3DWallsTransp", &CVxOptions::View3DWallsTransp},
    {"3DZoom", &CVxOptions::View3DZoom},
    {"3DAvatarHeight", &CVxOptions::View3DAvatarHeight, EStorage::WholeNumber},
    {"3DFieldOfView", &CVxOptions::View3DFieldOfView},
    {"3DViewRotatedDown", &CVxOptions::View3DRotatedDown},
    {"3DExportFileLinks", &CVxOptions::View3DExportFileLinks},
    {"MoveNonSelected", &CVxOptions::MoveNonSelected},
    {"SubUnitMoves", &CVxOptions::SubUnitMoves},
    {"DecimalPrecision", &CVxOptions::DecimalPrecision},
    {"InchesPrecision", &CVxOptions::InchesPrecision},
    {"AreaLabelsDecimalPrec", &CVxOptions::AreaLabelsDecimalPrec},
    {"FeetConvX", &CVxOptions::FeetConvX},
    {"FeetConvY", &CVxOptions::FeetConvY},
    {"AlignPaletteX", &CVxOptions::AlignPaletteX},
    {"AlignPaletteY", &CVxOptions::AlignPaletteY},
    {"ShowAlignPalette", &CVxOptions::ShowAlignPalette},
    {"AlignPaletteDock", &CVxOptions::AlignPaletteDock},
    {"ShowUserLibCaptions", &CVxOptions::ShowUserLibCaptions},
    {"RotatedMeasLineCaption", &CVxOptions::RotatedMeasLineCaption},
    {"TextureLibOptions", &CVxOptions::TextureLibOptions},
    {"ListExportOptions", &CVxOptions::ListExportOptions},
    {"PartListingOptions", &CVxOptions::PartListingOptions},
    {"ShowPartListing", &CVxOptions::ShowPartListing},
    {"PartListingDocked", &CVxOptions::PartListingDocked},
    {"LayerFormOptions", &CVxOptions::LayerFormOptions},
    {"LayerFormDocked", &CVxOptions::LayerFormDocked},
    {"CommentsFormVisible", &CVxOptions::CommentsFormVisible},
    {"CommentsFormOptions", &CVxOptions::CommentsFormOptions},
    {"ExportHTMLOptions", &CVxOptions::ExportHTMLOptions},
    {"SwatchOptions", &CVxOptions::SwatchOptions},
    {"RoomMngFormOptions", &CVxOptions::RoomMngFormOptions},
    {"View3DFormOptions", &CVxOptions::View3DFormOptions},
    {"View3DFormSize", &CVxOptions::View3DFormSize},
    {"3DViewerOptions", &CVxOptions::Viewer3DOptions},
    {"3DViewerWndSize", &CVxOptions::Viewer3DWndSize},
    {"ShadowTimeZone", &CVxOptions::ShadowTimeZone},
    {"ShadowDaylightSaving", &CVxOptions::ShadowDaylightSaving},
    {"ShadowLatitude", &CVxOptions::ShadowLatitude},
    {"ShadowLongitude", &CVxOptions::ShadowLongitude},
    {"VideoCodec", &CVxOptions::VideoCodec},
    {"RoomStatUnit", &CVxOptions::RoomStatUnit},
    {"NewProjectsWithWizard", &CVxOptions::NewProjectsWithWizard},
    {"MainWndBackground", &CVxOptions::MainWndBackground},
    {"UseIntegratedCalc", &CVxOptions::UseIntegratedCalc},
    {"ConvertFeetInEdit", &CVxOptions::ConvertFeetInEdit},
    {"AntiAliasing", &CVxOptions::AntiAliasing},
    {"Open3DViewMode", &CVxOptions::Open3DViewMode},
    {"AutoSaveInterval", &CVxOptions::AutoSaveInterval},
    {"AutoCheckVersionInterval", &CVxOptions::AutoCheckVersionInterval},
    {"AutoCheckNewVersionLast", &CVxOptions::AutoCheckNewVersionLast},
    {"DownLibCheckedDate", &CVxOptions::DownLibCheckedDate},
    {"DownLibCheckedCount", &CVxOptions::DownLibCheckedCount},
    {"PropFormShowExtInfo", &CVxOptions::PropFormShowExtInfo},
    {"AutoSaveFileWasModified", &CVxOptions::AutoSaveFileWasModified},
    {"AutoSaveFileRevision", &CVxOptions::AutoSaveFileRevision},
    {"CrashWhileAppStart", &CVxOptions::CrashWhileAppStart},
};

const std::vector<Option> kTrailingOptions = {
    {"DrawFloorTextures", &CVxOptions::DrawFloorTextures},
    {"ShowGrid", &CVxOptions::ShowGrid},
    {"ShowGridLabels", &CVxOptions::ShowGridLabels},
    {"ShowCaptions", &CVxOptions::ShowCaptions},
    {"Lib3DChecked", &CVxOptions::Lib3DChecked},
    {"ShowLibTab", &CVxOptions::ShowLibTab},
    {"WallEditShowObjects", &CVxOptions::WallEditShowObjects},
    {"PolyEditShowObjects", &CVxOptions::PolyEditShowObjects},
    {"TerrEditShowObjects", &CVxOptions::TerrEditShowObjects},
    {"LastVersion", &CVxOptions::LastVersion, EStorage::WriterVersion},
    {"Language", &CVxOptions::Language},
    {"Country", &CVxOptions::Country},
    {"MainWndMax", &CVxOptions::MainWndMax},
    {"MainWndLeft", &CVxOptions::MainWndLeft, EStorage::WindowGeometry},
    {"MainWndTop", &CVxOptions::MainWndTop, EStorage::WindowGeometry},
    {"MainWndWidth", &CVxOptions::MainWndWidth, EStorage::WindowGeometry},
    {"MainWndHeight", &CVxOptions::MainWndHeight, EStorage::WindowGeometry},
    {"MainWndLeftDockHeight", &CVxOptions::MainWndLeftDockHeight},
    {"LeftDockWidth", &CVxOptions::LeftDockWidth},
    {"RightDockWidth", &CVxOptions::RightDockWidth},
    {"CalcNotFeetConv", &CVxOptions::CalcNotFeetConv},
    {"HomeHideBuildSection", &CVxOptions::HomeHideBuildSection},
    {"HomeHideEditSection", &CVxOptions::HomeHideEditSection},
    {"TouchInterface", &CVxOptions::TouchInterface},
    {"AppUseCustomOpenSaveDlg", &CVxOptions::AppUseCustomOpenSaveDlg},
    {"MasterUnlockDigest", &CVxOptions::MasterUnlockDigest, EStorage::UnlessEmpty},
};

constexpr char kLibAddKey[] = "LibAddLib";
constexpr char kExtLibKey[] = "ExtLibOpt";
constexpr char kRecentKey[] = "Recent";
constexpr char kExtLibCountKey[] = "ExtLibOptCount";

[[nodiscard]] CVxString GetOptionsFilePath()
{
    return GetRoamingAppDataPath() + "config.ini";
}

[[nodiscard]] CVxStringA NumberedKey(const char* prefix, size_t number)
{
    return prefix + CVxStringA(static_cast<int>(number));
}

[[nodiscard]] CVxString ToBackslashes(const CVxString& path)
{
    return path.ReplaceAll("/", "\\");
}

[[nodiscard]] const Option* FindOption(const CVxStringA& key)
{
    for (const auto* table : {&kLeadingOptions, &kTrailingOptions}) {
        for (const Option& option : *table) {
            if (key == option.key)
                return &option;
        }
    }
    return nullptr;
}

struct ValueReader {
    const CVxString& text;
    EStorage storage;

    void operator()(int& field) const { field = ParseIniInt(text, field); }
    void operator()(uint32_t& field) const { field = ParseIniInt(text, static_cast<int>(field)); }
    void operator()(bool& field) const { field = ParseIniBool(text, field); }
    void operator()(CVxString& field) const { field = storage == EStorage::Path ? text.ToForwardSlashes() : text; }
    void operator()(CVxStringA& field) const { field = CVxStringA(text); }
    void operator()(double& field) const
    {
        field = storage == EStorage::WholeNumber ? ParseIniInt(text, ClampToInt(field)) : ParseIniDouble(text, field);
    }
};

struct ValueWriter {
    CVxIniWriter& writer;
    const char* key;
    EStorage storage;

    void operator()(int value) const
    {
        writer.WriteInt(key, storage == EStorage::WriterVersion ? kFileVersion : value);
    }
    void operator()(uint32_t value) const { writer.WriteInt(key, static_cast<int>(value)); }
    void operator()(bool value) const { writer.WriteBool(key, value); }
    void operator()(const CVxStringA& value) const { writer.WriteString(key, CVxString(value)); }
    void operator()(const CVxString& value) const
    {
        if (storage != EStorage::UnlessEmpty || !value.IsEmpty())
            writer.WriteString(key, storage == EStorage::Path ? ToBackslashes(value) : value);
    }
    void operator()(double value) const
    {
        writer.WriteDouble(key, storage == EStorage::WholeNumber ? ClampToInt(value) : value);
    }
};

void WriteTable(CVxIniWriter& writer, const CVxOptions& options, const std::vector<Option>& table)
{
    for (const Option& option : table) {
        if (option.storage == EStorage::WindowGeometry && options.MainWndMax)
            continue;
        std::visit([&](auto field) { ValueWriter{writer, option.key, option.storage}(options.*field); }, option.field);
    }
}

void WriteLists(CVxIniWriter& writer, const CVxOptions& options)
{
    writer.WriteInt("LibAddCount", static_cast<int>(options.LibAdd.size()));
    for (size_t i = 0; i < options.LibAdd.size(); ++i)
        writer.WriteString(NumberedKey(kLibAddKey, i), ToBackslashes(options.LibAdd[i]));

    const auto& libraries = options.ExtLibOpt.Entries;
    writer.WriteInt(kExtLibCountKey, static_cast<int>(libraries.size()));
    for (size_t i = 0; i < libraries.size(); ++i)
        writer.WriteString(NumberedKey(kExtLibKey, i), libraries[i].ToString());

    for (size_t i = 0; i < options.Recent.size(); ++i)
        writer.WriteString(NumberedKey(kRecentKey, i), ToBackslashes(options.Recent[i]));
}

/// The numbers only order the entries, so gaps close up.
void ReadLibraryPath(std::vector<CVxString>& paths, const CVxStringA& key, const CVxString& value)
{
    const int index = key.Mid(CVxStringA(kLibAddKey).GetLength()).ToInt(-1);
    if (index >= 0 && index < static_cast<int>(paths.size()))
        paths[index] = value.ToForwardSlashes();
    else
        paths.push_back(value.ToForwardSlashes());
}

void ReadListEntry(CVxOptions& options, const CVxStringA& key, const CVxString& value)
{
    if (key.StartsWith(kLibAddKey) && key != kLibAddKey) {
        ReadLibraryPath(options.LibAdd, key, value);
    } else if (key.StartsWith(kExtLibKey) && key != kExtLibKey && key != kExtLibCountKey) {
        CVxExtLibraryOption entry;
        entry.FromString(value);
        options.ExtLibOpt.Add(std::move(entry));
    }
    for (size_t i = 0; i < options.Recent.size(); ++i) {
        if (key == NumberedKey(kRecentKey, i))
            options.Recent[i] = value.ToForwardSlashes();
    }
}

constexpr char kSetAsideSuffix[] = " (set aside)";
/// How long a write waits for another copy's write to end. The file is written all the same then: a copy that hangs
/// while it holds the lock must not keep the others' choices out.
constexpr int kLockWaitMs = 2000;

using RecentFiles = std::array<CVxString, CVxOptions::kRecentFileCount>;

[[nodiscard]] int FindRecentFile(const RecentFiles& files, const CVxString& path)
{
    const auto found =
        std::find_if(files.begin(), files.end(), [&](const CVxString& file) { return file.EqualsNoCase(path); });
    return found == files.end() ? -1 : int(found - files.begin());
}

/// The files that this copy opened since `known` lead, in its order; those that it removed go. The rest keep the
/// order in which the file has them, which another copy may have changed meanwhile.
[[nodiscard]] RecentFiles MergeRecentFiles(const RecentFiles& ours, const RecentFiles& known, const RecentFiles& stored)
{
    if (ours == known)
        return stored;
    std::vector<CVxString> merged;
    for (int i = 0; i < int(ours.size()); ++i) {
        const int before = FindRecentFile(known, ours[i]);
        if (!ours[i].IsEmpty() && (before < 0 || before > i))
            merged.push_back(ours[i]);
    }
    for (const CVxString& path : stored) {
        const bool removedHere = FindRecentFile(known, path) >= 0 && FindRecentFile(ours, path) < 0;
        const bool listed =
            std::any_of(merged.begin(), merged.end(), [&](const CVxString& file) { return file.EqualsNoCase(path); });
        if (!path.IsEmpty() && !removedHere && !listed)
            merged.push_back(path);
    }
    RecentFiles result;
    std::copy_n(merged.begin(), std::min(merged.size(), result.size()), result.begin());
    return result;
}

[[nodiscard]] std::vector<CVxString> ToTexts(const CVxExtLibraryOptionList& libraries)
{
    std::vector<CVxString> texts;
    for (const CVxExtLibraryOption& entry : libraries.Entries)
        texts.push_back(entry.ToString());
    return texts;
}

} // namespace

CVxOptions* CVxOptions::GetInstance()
{
    static auto* const instance = new CVxOptions;
    return instance;
}

void CVxOptions::Load()
{
    const CVxString path = GetOptionsFilePath();
    if (!ReadFrom(path)) {
        // What was read of it may be anything: the defaults are the settings the user can trust.
        *this = CVxOptions();
        SetAsideFile = MakeUniqueFileName(path.GetFolder() + path.GetFileTitle() + kSetAsideSuffix + ".ini");
        if (!GetAppHelper().MoveFile(path, SetAsideFile))
            SetAsideFile = path;
    }
    // What the file holds: the defaults below are this copy's changes.
    m_known.reset();
    m_known = std::make_shared<const CVxOptions>(*this);

    if (DefCaptionFont.IsEmpty())
        DefCaptionFont = "Tahoma|8|238|0|0";
    if (DefCaptionPrintFont.IsEmpty())
        DefCaptionPrintFont = "Tahoma|12|238|0|0";
    for (const CVxString& path : LibAdd)
        ExtLibOpt.FindOrAdd(path, true);
}

bool CVxOptions::ReadFrom(const CVxString& path)
{
    CVxIniFileReader reader(path, kCodePageUtf8, kFileCeiling);
    try {
        if (reader.IsOpen()) {
            reader.SkipToFirstSection();
            reader.ReadSection(this);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return reader.Failure == EVxReadFailure::None;
}

bool CVxOptions::Save() const
{
    return Store(*this);
}

bool CVxOptions::SaveRecentFiles() const
{
    const CVxString path = GetOptionsFilePath();
    // Then the next start has nothing else to begin with.
    if (!QFileInfo::exists(path.ToQString()))
        return Save();
    CVxOptions values;
    if (m_known)
        values = *m_known;
    else
        std::ignore = values.ReadFrom(path);
    values.Recent = Recent;
    values.LastOpenFolder = LastOpenFolder;
    return Store(values);
}

bool CVxOptions::Store(const CVxOptions& values) const
{
    const CVxString path = GetOptionsFilePath();
    // Else a copy that reads the file while another writes it would write its own changes over the other's.
    QLockFile lock(path.ToQString() + ".lock");
    std::ignore = lock.tryLock(kLockWaitMs);
    CVxOptions stored;
    if (m_known && QFileInfo(path.ToQString()).isReadable() && stored.ReadFrom(path))
        stored.TakeChanges(values, *m_known);
    else
        stored = values;

    CVxIniWriter writer(path);
    writer.BeginSection("Options");
    stored.WriteKeys(writer);
    if (!writer.Close())
        return false;
    auto known = std::make_shared<CVxOptions>(values);
    known->m_known.reset();
    // The file has no window place while the window is maximised: the place that it is made normal at is a change.
    if (stored.MainWndMax) {
        const CVxOptions absent;
        for (const Option& option : kTrailingOptions) {
            if (option.storage == EStorage::WindowGeometry)
                std::visit([&](auto field) { known.get()->*field = absent.*field; }, option.field);
        }
    }
    m_known = std::move(known);
    return true;
}

void CVxOptions::TakeChanges(const CVxOptions& values, const CVxOptions& known)
{
    for (const auto* table : {&kLeadingOptions, &kTrailingOptions}) {
        for (const Option& option : *table) {
            std::visit(
                [&](auto field) {
                    if (!(values.*field == known.*field))
                        this->*field = values.*field;
                },
                option.field);
        }
    }
    if (values.LibAdd != known.LibAdd)
        LibAdd = values.LibAdd;
    if (ToTexts(values.ExtLibOpt) != ToTexts(known.ExtLibOpt))
        ExtLibOpt = values.ExtLibOpt;
    Recent = MergeRecentFiles(values.Recent, known.Recent, Recent);
}

void CVxOptions::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader&)
{
    if (const Option* option = FindOption(key)) {
        if (option->storage != EStorage::WriteOnly)
            std::visit([&](auto field) { ValueReader{value, option->storage}(this->*field); }, option->field);
    } else if (key == "FavColors") {
        FavColors = value;
    } else if (key == "MasterUnlockText") {
        // Earlier versions kept the text itself; from now on the file holds only its digest.
        if (!value.IsEmpty() && MasterUnlockDigest.IsEmpty())
            MasterUnlockDigest = HashPassword(value);
    } else {
        ReadListEntry(*this, key, value);
    }
}

void CVxOptions::WriteKeys(CVxIniWriter& writer) const
{
    WriteTable(writer, *this, kLeadingOptions);
    WriteLists(writer, *this);
    WriteTable(writer, *this, kTrailingOptions);
}
