#include "model/floor/FloorPlanDef.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"

namespace {

constexpr int kFirstVersionWithMoldingSizes = 900;

void ReadRoomDetail(CVxRoomDef& room, const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    const std::pair<const char*, CVxAppearance*> appearances[] = {
        {"FloorAppear", &room.FloorAppear},          {"CeilingAppear", &room.CeilingAppear},
        {"WallsAppear", &room.WallsAppear},          {"BaseMoldAppear", &room.BaseMold.Appear},
        {"CrownMoldAppear", &room.CrownMold.Appear},
    };
    for (const auto& [prefix, appearance] : appearances) {
        if (key.StartsWith(prefix))
            appearance->FromString(value, &reader);
    }
    if (key.StartsWith("BaseMoldDef"))
        room.BaseMold.FromString(value);
    else if (key.StartsWith("CrownMoldDef"))
        room.CrownMold.FromString(value);
}

} // namespace

void CVxMoldingDef::SetUnitDefaults(EVxUnit unit)
{
    const bool inches = unit == EVxUnit::Inch;
    Thickness = inches ? 1 : ConvertUnits(2, EVxUnit::Centimetre, unit);
    Height = inches ? 2 : ConvertUnits(5, EVxUnit::Centimetre, unit);
}

void CVxMoldingDef::Scale(double sx, double /*sy*/, double sz)
{
    Thickness = RoundToHundredths(Thickness * sx);
    Height = RoundToHundredths(Height * sz);
}

CVxString CVxMoldingDef::ToString() const
{
    return CVxString::Formatted("%d|%s|%s|", int(On), DoubleToWStr(Height), DoubleToWStr(Thickness));
}

void CVxMoldingDef::FromString(const CVxString& text)
{
    CVxStringTokenizer fields(text, "|");
    if (fields.HasMoreTokens())
        On = fields.NextToken() == "1";
    for (double* size : {&Height, &Thickness}) {
        if (fields.HasMoreTokens())
            *size = fields.NextDouble();
    }
}

CVxString CVxRoomDef::ToString() const
{
    // The empty field held the floor texture before the appearances had keys of their own.
    return CVxString::Formatted("%s|%s|%s|%s|%s|%s|%s|%u||%d|", MaskFieldSeparators(Name),
                                FormatHex(FloorAppear.Main.Color, 6, true), FormatHex(WallsAppear.Main.Color, 6, true),
                                DoubleToWStr(EdgeStart.x), DoubleToWStr(EdgeStart.y), DoubleToWStr(EdgeEnd.x),
                                DoubleToWStr(EdgeEnd.y), static_cast<unsigned>(ExtraValue), int(IsOuter));
}

bool CVxRoomDef::FromString(const CVxString& text, CVxIniFileReader& reader)
{
    CVxStringTokenizer fields(text, "|");
    Name = fields.NextToken();
    for (uint32_t* color : {&FloorAppear.Main.Color, &WallsAppear.Main.Color})
        *color = fields.NextInt(*color);
    for (double* coordinate : {&EdgeStart.x, &EdgeStart.y, &EdgeEnd.x, &EdgeEnd.y})
        *coordinate = fields.NextDouble();
    ExtraValue = fields.NextInt();
    if (fields.HasMoreTokens())
        FloorAppear.Main.TexturePath = reader.ResolvePath(fields.NextToken());
    IsOuter = fields.NextToken().ToBool();
    return !EdgeStart.IsZero() || !EdgeEnd.IsZero();
}

void CVxFloorPlanDef::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    writer.BeginSection(section);
    int number = 0;
    for (const CVxRoomDef& room : Rooms) {
        const CVxStringA suffix(++number);
        writer.WriteString("Room" + suffix, room.ToString());
        writer.WriteString("FloorAppear" + suffix, room.FloorAppear.ToString(&writer));
        writer.WriteString("CeilingAppear" + suffix, room.CeilingAppear.ToString(&writer));
        writer.WriteString("WallsAppear" + suffix, room.WallsAppear.ToString(&writer));
        writer.WriteString("BaseMoldDef" + suffix, room.BaseMold.ToString());
        writer.WriteString("BaseMoldAppear" + suffix, room.BaseMold.Appear.ToString(&writer));
        writer.WriteString("CrownMoldDef" + suffix, room.CrownMold.ToString());
        writer.WriteString("CrownMoldAppear" + suffix, room.CrownMold.Appear.ToString(&writer));
    }
}

void CVxFloorPlanDef::ReadSection(CVxIniFileReader& reader)
{
    reader.ReadSection(this);
    if (reader.FileVersion >= kFirstVersionWithMoldingSizes)
        return;
    for (CVxRoomDef& room : Rooms) {
        room.BaseMold.SetUnitDefaults(reader.FileUnit);
        room.CrownMold.SetUnitDefaults(reader.FileUnit);
    }
}

void CVxFloorPlanDef::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (key.StartsWith("Room")) {
        if (CVxRoomDef room; room.FromString(value, reader))
            Rooms.push_back(std::move(room));
    } else if (!Rooms.empty()) {
        ReadRoomDetail(Rooms.back(), key, value, reader);
    }
}
