#include "model/project/Attachments.h"

#include "foundation/ini/IniFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/text/NumberText.h"
#include "model/project/Rounding.h"

bool CVxAttachment::operator==(const CVxAttachment& other) const
{
    return Path == other.Path && Position == other.Position && Angle == other.Angle && Floor == other.Floor &&
           Caption == other.Caption;
}

void CVxAttachments::Shift(double dx, double dy)
{
    for (CVxAttachment& item : Items) {
        if (item.IsPlaced())
            item.Position = RoundPosition(item.Position + CVxPoint(dx, dy));
    }
}

void CVxAttachments::Scale(double sx, double sy)
{
    for (CVxAttachment& item : Items)
        item.Position = RoundPosition({item.Position.x * sx, item.Position.y * sy});
}

void CVxAttachments::Rotate(int degrees)
{
    for (CVxAttachment& item : Items) {
        item.Position = RoundPosition(item.Position.Rotated(degrees));
        item.Angle = TurnWholeDegrees(item.Angle, degrees);
    }
}

void CVxAttachments::Mirror(bool vertical)
{
    const CVxPoint flip = GetMirrorFactors(vertical);
    Scale(flip.x, flip.y);
    for (CVxAttachment& item : Items)
        item.Angle = NormalizeAngle(MirrorAngle(item.Angle, vertical));
}

void CVxAttachments::WriteToIni(CVxIniWriter& writer, const CVxStringA& section) const
{
    if (Items.empty())
        return;
    writer.BeginSection(section);
    int index = 0;
    for (const CVxAttachment& item : Items) {
        writer.WriteString(CVxStringA::Formatted("Item%d", index++),
                           CVxString::Formatted("%s|%s|%s|%s|%s|%u", writer.MakePathRef(item.Path),
                                                MaskFieldSeparators(item.Caption), DoubleToWStr(item.Position.x),
                                                DoubleToWStr(item.Position.y), DoubleToWStr(item.Angle),
                                                static_cast<unsigned>(item.Floor)));
    }
}

void CVxAttachments::OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader)
{
    if (!key.StartsWith("Item"))
        return;
    CVxStringTokenizer fields(value, "|");
    CVxAttachment& item = Items.emplace_back();
    item.Path = reader.ResolvePath(fields.NextToken());
    item.Caption = fields.NextToken();
    for (double* number : {&item.Position.x, &item.Position.y, &item.Angle})
        *number = fields.NextDouble();
    item.Floor = fields.NextInt();
}
