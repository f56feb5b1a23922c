#include "model/floor/Floor.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"
#include "model/KeyBinding.h"
#include "model/ModelContext.h"
#include "model/parts/PartLoader.h"
#include "model/project/Project.h"
#include "model/rooms/WallSideAppearances.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kFirstVersionWithPartMaterials = 400;
constexpr int kFirstVersionWithWallSides = 500;

/// A section that only a floor has.
[[nodiscard]] bool IsFloorSection(const CVxStringA& section)
{
    constexpr const char* kFloorSections[] = {"Floor",        "RoomWalls",   "ViewLayers",
                                              "FloorPlanDef", "LocalCoords", "Annotations"};
    return section.StartsWith("Part") || std::any_of(std::begin(kFloorSections), std::end(kFloorSections),
                                                     [&](const char* name) { return section == name; });
}

[[nodiscard]] CVxString RectToText(const CVxRect& rect)
{
    return CVxString::Formatted("%s|%s|%s|%s", DoubleToWStr(rect.left), DoubleToWStr(rect.top),
                                DoubleToWStr(rect.right), DoubleToWStr(rect.bottom));
}

void ReadPrintArea(CVxFloor& floor, const CVxString& value)
{
    CVxRect area;
    int on = 0;
    if (ScanWideText(value, "%lf|%lf|%lf|%lf|%d", &area.left, &area.top, &area.right, &area.bottom, &on) == 5) {
        floor.PrintArea = area;
        floor.PrintAreaOn = on > 0;
    }
}

void ReadBackgroundImage(CVxFloor& floor, const CVxString& value, CVxIniFileReader& reader)
{
    CVxStringTokenizer fields(value, "|");
    CVxRect& rect = floor.BkgScanRect;
    for (double* edge : {&rect.left, &rect.top, &rect.right, &rect.bottom}) {
        if (fields.HasMoreTokens())
            *edge = fields.NextDouble();
    }
    if (fields.HasMoreTokens())
        floor.BkgScan = reader.ResolvePath(fields.NextToken());
}

void TakeLibraryMaterial(CVxPart& part)
{
    const auto material = part.LibObjID > 0 ? GetModelContext().GetLibraryObjectMaterial(part.LibObjID) : std::nullopt;
    if (!material)
        return;
    if (part.AppearFill.Main.Transparency == 0)
        part.AppearFill.Main.Transparency = material->Transparency;
    if (part.EmissiveColor == 0)
        part.EmissiveColor = material->EmissiveColor;
}

CVxPart ReadPart(CVxIniFileReader& reader, const CVxViewLayers& layers)
{
    CVxPart part;
    part.ReadFromIni(reader);
    if (reader.FileVersion < kFirstVersionWithPartMaterials)
        TakeLibraryMaterial(part);
    if (!layers.Contains(part.Layer))
        part.Layer = 0;
    return part;
}

} // namespace

void CVxFloor::WriteToIni(CVxIniWriter& writer)
{
    writer.BeginSection("Floor");
    writer.WriteInt("PartCount", Parts.GetUsedCount());
    writer.WriteString("FloorAppear", FloorAppear.ToString(&writer));
    writer.WriteString("CeilingAppear", CeilingAppear.ToString(&writer));
    writer.WriteString("WallsColor", FormatHex(WallsColor, 6, true));
    writer.WriteString("WallsContour", FormatHex(WallsContour, 6, true));
    writer.WriteString("Walls3DAppear", Walls3DAppear.ToString(&writer));
    writer.WriteString("WallExtAppear", WallExtAppear.ToString(&writer));
    writer.WriteDouble("WallThickness", WallThickness);
    writer.WriteDouble("WallZHeight", WallZHeight);
    writer.WriteDouble("FloorThickness", FloorThickness);
    writer.WriteString("PrintArea", RectToText(PrintArea) + (PrintAreaOn ? "|1" : "|0"));
    if (!BkgScan.IsEmpty())
        writer.WriteString("BkgScan", RectToText(BkgScanRect) + "|" + writer.MakePathRef(BkgScan));

    Walls.Write(writer, "RoomWalls");
    FloorPlanDef.WriteToIni(writer, "FloorPlanDef");
    Layers.WriteToIni(writer, "ViewLayers");
    LocalCoords.WriteToIni(writer, "LocalCoords");
    Annotations.WriteToIni(writer, "Annotations");

    for (int index = 0; index < Parts.GetSlotCount(); ++index) {
        if (CVxPart* part = GetUsedPart(index)) {
            part->GroupID = part->IsComplexObject() ? index + 1 : 0;
            part->WriteToIni(writer, CVxStringA::Formatted("Part%d", index));
        }
    }
    writer.BeginSection("EndFloor");
}

bool CVxFloor::ReadFromIni(CVxIniFileReader& reader, CVxProject& project)
{
    Reset(&project);
    CVxPartLoader loader(Parts, reader.FileVersion);
    const bool withParts = !reader.LoadFlags.testFlag(EVxLoadFlag::SkipParts);
    bool ended = false;
    bool begun = false;
    bool hasContent = false;
    while (!ended && !reader.SectionName.IsEmpty()) {
        const CVxStringA section = reader.SectionName;
        ended = section == "EndFloor";
        begun = begun || section == "Floor";
        hasContent = hasContent || IsFloorSection(section);
        if (section == "Floor")
            ReadFloorSection(reader, project);
        else if (section == "RoomWalls")
            ReadWallsSection(reader);
        else if (section == "ViewLayers")
            Layers.ReadSection(reader);
        else if (section == "FloorPlanDef")
            FloorPlanDef.ReadSection(reader);
        else if (section == "LocalCoords")
            reader.ReadSection(&LocalCoords);
        else if (section == "Annotations")
            reader.ReadSection(&Annotations);
        else if (section.StartsWith("Part") && withParts)
            loader.AddPart(ReadPart(reader, Layers));
        else
            reader.ReadSection(project.FindDataSet(section));
    }
    loader.FinishParts();
    if (reader.FileVersion < kFirstVersionWithWallSides)
        ConvertWallAppearancesFromRooms(*this);
    // The oldest files have neither [Floor] nor [EndFloor]: their only floor runs to the end of the text. A text
    // without any floor ends before it.
    return ended || (!begun && hasContent);
}

void CVxFloor::ReadFloorSection(CVxIniFileReader& reader, const CVxProject& project)
{
    FloorThickness = -1;
    reader.ReadSection(this);
    if (FloorThickness < 0)
        FloorThickness = ConvertUnits(kDefaultFloorThickness, EVxUnit::Centimetre, project.Unit);
    Walls.SetRectangle(project.Width, project.Height, WallThickness, WallZHeight);
}

void CVxFloor::ReadWallsSection(CVxIniFileReader& reader)
{
    Walls.DefaultHeight = ClampToInt(WallZHeight);
    reader.ReadSection(&Walls);
    Walls.PruneAppearances();
}

void CVxFloor::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    const CVxKeyBindings bindings = {
        {"FloorAppear", &FloorAppear},
        {"CeilingAppear", &CeilingAppear},
        {"Walls3DAppear", &Walls3DAppear},
        {"WallExtAppear", &WallExtAppear},
        {"WallsColor", &WallsColor},
        {"WallsContour", &WallsContour},
        {"WallThickness", &WallThickness},
        {"WallZHeight", &WallZHeight},
        {"FloorThickness", &FloorThickness},
        // Only old files have these.
        {"Color", &FloorAppear.Main.Color},
        {"WallsColor3D", &Walls3DAppear.Main.Color},
        {"WallsExtColor", &WallExtAppear.Main.Color},
    };
    if (key == "PartCount")
        Parts.ReserveAnnounced(ParseIniInt(value, 0));
    else if (key == "PrintArea")
        ReadPrintArea(*this, value);
    else if (key == "BkgScan")
        ReadBackgroundImage(*this, value, reader);
    else
        ReadBoundKey(bindings, key, value, reader);
}
