#include "model/project/Project.h"

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Localize.h"
#include "model/KeyBinding.h"

namespace {

constexpr int kLastVersionWithDottedGridOnly = 701;
constexpr int kFinestInchesPrecision = 5;
constexpr char kEncoding[] = "utf-8";
constexpr char kCompression[] = "zlib";

/// A text that is written only when it is not empty.
struct TextKey {
    const char* key;
    CVxString CVxProject::*member;
};

constexpr TextKey kSkyBoxKeys[] = {
    {"SkyBoxLeft", &CVxProject::SkyBoxLeft},   {"SkyBoxRight", &CVxProject::SkyBoxRight},
    {"SkyBoxFront", &CVxProject::SkyBoxFront}, {"SkyBoxBack", &CVxProject::SkyBoxBack},
    {"SkyBoxTop", &CVxProject::SkyBoxTop},     {"SkyBoxBottom", &CVxProject::SkyBoxBottom},
};

constexpr TextKey kPrintKeys[] = {
    {"PrintSetup", &CVxProject::PrintSetup},         {"PrintTitle", &CVxProject::PrintTitle},
    {"PrintNote1", &CVxProject::PrintNote1},         {"PrintNote2", &CVxProject::PrintNote2},
    {"PrintTitleFont", &CVxProject::PrintTitleFont}, {"PrintNotesFont", &CVxProject::PrintNotesFont},
};

CVxString* FindText(CVxProject& project, const TextKey (&keys)[6], const CVxStringA& key)
{
    for (const TextKey& text : keys) {
        if (key == text.key)
            return &(project.*text.member);
    }
    return nullptr;
}

void WarnAboutNewerVersion()
{
    const CVxLocalize& localize = CVxLocalize::GetInstance();
    GetAppHelper().PrepareForMessage();
    GetAppHelper().MessageBox(localize.GetMessageString(32, "The file was created using a higher version of Vintora.\n"
                                                            "The room and objects can be incorrect!"),
                              localize.GetMessageString(33, "Warning"), EVxMsgBox::Warning);
}

void ReadFileVersion(const CVxString& value, CVxIniFileReader& reader)
{
    const std::optional<int> version = ParseFileVersion(value);
    // Read as the newest that we know, the conversions of old files would spoil it.
    reader.FileVersion = version.value_or(kFileVersion);
    if ((!version || *version > kFileVersion) && !reader.LoadFlags.testFlag(EVxLoadFlag::NoVersionWarning))
        WarnAboutNewerVersion();
}

void ReadSpaceAround(CVxSpaceAround& space, const CVxString& value)
{
    if (ScanWideText(value, "%lf|%lf|%lf|%lf", &space.Left, &space.Top, &space.Right, &space.Bottom) < 4)
        space = CVxSpaceAround::Uniform(space.Left);
}

/// Old files have one start position in place of viewpoints.
void ReadStartViewpoint(CVxProject& project, const CVxString& value)
{
    CVxViewpoint start(CVxLocalize::GetInstance().GetMessageString(49, "Start"));
    if (ScanWideText(value, "%lf|%lf|%lf", &start.Position.x, &start.Position.y, &start.Heading) < 3)
        start.Position = {project.Width / 2, project.Height / 2};
    project.Viewpoints.Items.push_back(start);
}

} // namespace

bool WriteProjectContainerHeader(FILE* file)
{
    WriteIniSection(file, "Room");
    WriteIniInt(file, "FileVersion", kFileVersion);
    WriteIniString(file, "Encoding", kEncoding);
    WriteIniString(file, "Compression", kCompression);
    return true;
}

void CVxProject::WriteText(CVxIniWriter& writer, const std::function<void(CVxFloor& floor)>& writeFloor)
{
    PictureResizeCache.ClearUsedMarks();
    WriteRoomSection(writer);
    Viewpoints.WriteToIni(writer, "Viewpoints");
    Terrain.WriteSection(writer, "Terrain");
    GlobalShadow.WriteToIni(writer, "GlobalShadow");
    Attachments.WriteToIni(writer, "Attachments");
    for (CVxFloor& floor : Floors) {
        if (writeFloor)
            writeFloor(floor);
        else
            floor.WriteToIni(writer);
    }
    // Last, when every picture that the project refers to has been marked.
    PictureResizeCache.WriteSection(writer, "PictureResizeCache");
}

CVxStringA CVxProject::GetSavedText()
{
    CVxStringWriter writer;
    WriteText(writer);
    return writer.GetText();
}

void CVxProject::WriteRoomSection(CVxIniWriter& writer) const
{
    writer.BeginSection("Room");
    writer.WriteInt("FileVersion", kFileVersion);
    writer.WriteString("Encoding", kEncoding);
    writer.WriteDouble("Width", Width);
    writer.WriteDouble("Height", Height);
    writer.WriteString("GridColor", FormatHex(GridColor, 6, true));
    writer.WriteDouble("GridSize", GridSize);
    writer.WriteInt("GridLineStyle", static_cast<int>(GridLineStyle));
    writer.WriteDouble("GroundPosZ", GroundPosZ);
    writer.WriteString("GroundAppear", GroundAppear.ToString(&writer));
    writer.WriteString("SkyColor", FormatHex(SkyColor, 6, true));
    for (const auto& [key, picture] : kSkyBoxKeys) {
        if (!(this->*picture).IsEmpty())
            writer.WriteString(key, writer.MakePathRef(this->*picture));
    }
    writer.WriteBool("SubUnitMoves", SubUnitMoves);
    writer.WriteInt("DecimalPrecision", DecimalPrecision);
    writer.WriteInt("InchesPrecision", InchesPrecision);
    if (UserCoord)
        writer.WriteBool("UserCoord", true);
    writer.WriteString("Unit", CVxString(GetUnitKey(Unit)));
    if (BaseZoom != 1)
        writer.WriteDouble("BaseZoom", BaseZoom);
    writer.WriteString("SpaceAround", CVxString::Formatted(
                                          "%s|%s|%s|%s", DoubleToWStr(SpaceAround.Left), DoubleToWStr(SpaceAround.Top),
                                          DoubleToWStr(SpaceAround.Right), DoubleToWStr(SpaceAround.Bottom)));
    for (const auto& [key, text] : kPrintKeys) {
        if (!(this->*text).IsEmpty())
            writer.WriteString(key, this->*text);
    }
    writer.WriteString("CaptionFont", CaptionFont.ToString());
    writer.WriteString("CaptionPrintFont", CaptionPrintFont.ToString());
    writer.WriteString("Comments", EscapeLineBreaks(Comments));
    writer.WriteInt("CurrentFloor", CurrentFloor);
}

/// Stops after the header of a container. False for a text that holds no project.
bool CVxProject::ReadSections(CVxIniFileReader& reader)
{
    reader.LoadKind = EVxLoadKind::Project;
    reader.SetPathClient(this);
    reader.SkipToFirstSection();
    bool isProject = false;
    bool isWhole = true;
    while (!reader.SectionName.IsEmpty()) {
        if (reader.SectionName == "Room") {
            isProject = true;
            reader.ReadSection(this);
            if (m_compressed)
                break;
            // Plain text is read whole into memory, as a container's unpacked text is.
            if (reader.GetOffset() + reader.GetBytesLeft() > CVxUnpackLimits().TextCeiling) {
                reader.Failure = EVxReadFailure::FileTooLarge;
                return false;
            }
            FinishRoomSection(reader);
            // The oldest files have no [Floor]: whatever follows [Room] belongs to the first floor.
            isWhole = Floors.front().ReadFromIni(reader, *this) && isWhole;
        } else if (reader.SectionName == "Floor") {
            isProject = true;
            isWhole = Floors.emplace_back().ReadFromIni(reader, *this) && isWhole;
        } else {
            reader.ReadSection(reader.SectionName == "PictureResizeCache" ? &PictureResizeCache
                                                                          : FindDataSet(reader.SectionName));
        }
    }
    // Another program may still be writing it.
    if (!isWhole && reader.Failure == EVxReadFailure::None)
        reader.Failure = EVxReadFailure::CutShort;
    // A line too long for any real project ends the reading early.
    return isProject && reader.Failure == EVxReadFailure::None;
}

void CVxProject::FinishRoomSection(const CVxIniFileReader& reader)
{
    for (double* size : {&Width, &Height}) {
        if (*size <= 0)
            *size = 1;
    }
    if (reader.FileVersion <= kLastVersionWithDottedGridOnly)
        GridLineStyle = EVxGridLineStyle::Dotted;
}

IVxReadIniClient* CVxProject::FindDataSet(const CVxStringA& section)
{
    const std::pair<const char*, IVxReadIniClient*> dataSets[] = {
        {"Viewpoints", &Viewpoints},
        {"Terrain", &Terrain},
        {"GlobalShadow", &GlobalShadow},
        {"Attachments", &Attachments},
    };
    for (const auto& [name, dataSet] : dataSets) {
        if (section == name)
            return dataSet;
    }
    return nullptr;
}

bool CVxProject::ReadPlainKey(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    const CVxKeyBindings bindings = {
        {"Width", &Width},
        {"Height", &Height},
        {"GridColor", &GridColor},
        {"GridSize", &GridSize},
        {"GroundPosZ", &GroundPosZ},
        {"GroundAppear", &GroundAppear},
        {"SkyColor", &SkyColor},
        {"SubUnitMoves", &SubUnitMoves},
        {"DecimalPrecision", &DecimalPrecision},
        {"UserCoord", &UserCoord},
        {"CurrentFloor", &CurrentFloor},
        // Only old files have these.
        {"GroundColor", &GroundAppear.Main.Color},
        {"Color", &m_floorDefaults.FloorColor},
        {"WallsColor", &m_floorDefaults.WallsColor},
        {"WallsColor3D", &m_floorDefaults.WallsColor3D},
        {"WallThickness", &m_floorDefaults.WallThickness},
        {"WallZHeight", &m_floorDefaults.WallZHeight},
    };
    return ReadBoundKey(bindings, key, value, reader);
}

void CVxProject::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (ReadPlainKey(key, value, reader))
        return;
    if (CVxString* picture = FindText(*this, kSkyBoxKeys, key)) {
        *picture = reader.ResolvePath(value);
    } else if (CVxString* text = FindText(*this, kPrintKeys, key)) {
        *text = value;
    } else if (key == "FileVersion") {
        ReadFileVersion(value, reader);
    } else if (key == "Encoding") {
        reader.SetCodePage(GetCodePageFromEncoding(value));
    } else if (key == "Compression") {
        m_compressed = value == kCompression;
    } else if (key == "GridLineStyle") {
        GridLineStyle = static_cast<EVxGridLineStyle>(ParseIniInt(value, static_cast<int>(GridLineStyle)));
    } else if (key == "InchesPrecision") {
        if (const int precision = ParseIniInt(value); precision >= 1 && precision <= kFinestInchesPrecision)
            InchesPrecision = precision;
    } else if (key == "BaseZoom") {
        if (const double zoom = ParseIniDouble(value); zoom > 0)
            BaseZoom = zoom;
    } else if (key == "Unit") {
        Unit = reader.FileUnit = UnitFromKey(CVxStringA(value));
    } else if (key == "SpaceAround") {
        ReadSpaceAround(SpaceAround, value);
    } else if (key == "3DStart") {
        ReadStartViewpoint(*this, value);
    } else if (key == "CaptionFont") {
        CaptionFont.FromString(value);
        CaptionPrintFont = CaptionFont;
    } else if (key == "CaptionPrintFont") {
        CaptionPrintFont.FromString(value);
    } else if (key == "Comments") {
        Comments = UnescapeLineBreaks(value);
    }
}
