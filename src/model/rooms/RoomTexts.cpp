#include "model/rooms/RoomTexts.h"

#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "foundation/text/TableCells.h"
#include "model/floor/Floor.h"
#include "model/parts/PartWallFitting.h"
#include "model/rooms/RoomModel.h"
#include "model/rooms/WallSideAppearances.h"
#include "model/walls/WallPoints.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace {

/// Less than this counts as no door, window or opening.
constexpr double kNegligibleArea = 1e-5;

/// The labels in the current language.
struct Labels {
    QString Length = LocalizeQ("EditWallsDlg", 16, "Length:");
    QString Height = LocalizeQ("ObjectPropertiesDlg", 26, "Height:");
    QString Width = LocalizeQ("ObjectPropertiesDlg", 5, "Width:");
    QString SelectedRoom = LocalizeQ("RoomMngDlg", 3, "Selected Room");
    QString Dimensions = LocalizeQ("RoomMngDlg", 5, "Dimensions:");
    QString Perimeter = LocalizeQ("RoomMngDlg", 6, "Perimeter:");
    QString Area = LocalizeQ("RoomMngDlg", 7, "Area:");
    QString UsefulArea = LocalizeQ("RoomMngDlg", 8, "Total useful area:");
    QString Room = LocalizeQ("RoomMngDlg", 9, "Room");
    QString BuiltUpArea = LocalizeQ("RoomMngDlg", 14, "Built-up area:");
    QString Openings = LocalizeQ("RoomMngDlg", 16, "Floor and wall openings");
    QString Totals = LocalizeQ("RoomMngDlg", 17, "Totals");
    QString DoorsAndWindows = LocalizeQ("Library", 14, "Doors and Windows");
    QString Id = LocalizeQ("PartsListDlg", 13, "ID");
    QString Wall = LocalizeQ("Messages", 129, "Wall");
};

/// Writes measures of the model in a display unit.
class UnitWriter {
public:
    UnitWriter(EVxUnit modelUnit, EVxUnit displayUnit, EVxLengthStyle lengthStyle = EVxLengthStyle::Decimal)
        : m_unit(displayUnit), m_lengthStyle(lengthStyle), m_factor(ConvertUnits(1, modelUnit, displayUnit))
    {}

    [[nodiscard]] QString Length(double length) const { return Write(length * m_factor, m_lengthStyle); }
    [[nodiscard]] QString Area(double area) const { return Write(area * m_factor * m_factor, EVxLengthStyle::Decimal); }
    [[nodiscard]] QString LengthName() const { return GetUnitShortName(m_unit).ToQString(); }
    [[nodiscard]] QString AreaName() const { return GetUnitAreaName(m_unit).ToQString(); }
    [[nodiscard]] QString LengthLine(const QString& label, double length) const
    {
        return Line(label, Length(length), LengthName());
    }
    [[nodiscard]] QString AreaLine(const QString& label, double area) const
    {
        return Line(label, Area(area), AreaName());
    }

private:
    [[nodiscard]] static QString Line(const QString& label, const QString& number, const QString& unit)
    {
        return label + ' ' + number + ' ' + unit;
    }
    [[nodiscard]] QString Write(double value, EVxLengthStyle style) const
    {
        return FormatLength(RoundToHundredths(value), style, false, m_unit).ToQString();
    }

    EVxUnit m_unit;
    EVxLengthStyle m_lengthStyle;
    double m_factor;
};

/// The end of a snapped part that is nearer to the start of its wall.
[[nodiscard]] CVxPoint GetOpeningStart(const CVxPart& part)
{
    if (part.Type == EVxPartType::Door)
        return GetDoorwayStart(part);
    return part.GetWallSideCode() == 0 ? CVxPoint(part.PosX, part.PosY) : part.ComputeCorners()[2];
}

[[nodiscard]] bool LiesOnEdge(const CVxPart& part, const CVxRoom& room, int edge, double length)
{
    const int next = (edge + 1) % room.EdgeCount();
    const CVxPoint& end = room.Outline.vertices[next];
    const CVxPoint start = GetOpeningStart(part);
    double t = 0;
    const CVxPoint foot = ProjectPointOnLine(room.Outline.vertices[edge], end, start.x, start.y, &t);
    const bool againstWall = ComesBefore(room.Corners[next]->Point, room.Corners[edge]->Point);
    const double along = t * length - (againstWall ? part.Width : 0);
    return along - length <= kGeometryTolerance && foot.DistanceTo(end) - length <= kGeometryTolerance;
}

/// `counted` holds the parts that the run has already lost its area to; one may lie on the joint of two edges.
void AddEdgeToRun(CVxWallRun& run, std::set<const CVxPart*>& counted, const CVxFloor& floor, const CVxRoom& room,
                  int edge)
{
    const CVxWall& wall = floor.Walls.Walls[room.WallIndices[edge]];
    const auto heightAt = [&](int corner) {
        const double t = wall.From.DistanceTo(room.Corners[corner % room.EdgeCount()]->Point) / wall.Length;
        return (1 - t) * wall.HeightFrom + t * wall.HeightTo;
    };
    const double length = room.Outline.GetEdgeLength(edge);
    run.Length += length;
    run.Height = std::max({run.Height, heightAt(edge), heightAt(edge + 1)});
    run.WallArea += length * (heightAt(edge) + heightAt(edge + 1)) / 2;
    run.LastEdge = edge;
    run.AppearanceIndex = GetRoomWallSideAppearanceIndex(floor.Walls, room, edge);

    for (const CVxPart& part : floor.Parts) {
        if (IsPartOnRunOf(part, floor.Walls, wall) && LiesOnEdge(part, room, edge, length) &&
            counted.insert(&part).second)
            (part.LibObjID == LibObj::kWallOpening ? run.Openings : run.DoorsAndWindows) += part.Width * part.ZHeight;
    }
}

[[nodiscard]] QString Row(const QStringList& cells)
{
    return cells.join('\t') + "\r\n";
}

[[nodiscard]] QString WithoutColons(QString text)
{
    return text.remove(':');
}

[[nodiscard]] QStringList AreaCells(const CVxWallRun& run, const UnitWriter& unit)
{
    return {unit.Area(run.WallArea), unit.Area(run.DoorsAndWindows), unit.Area(run.Openings),
            unit.Area(run.GetUsefulArea())};
}

[[nodiscard]] QString FormatRunRow(const CVxWallRun& run, const Labels& labels, const UnitWriter& unit)
{
    return Row(QStringList{"", labels.Wall, "", unit.Length(run.Length), unit.Length(run.Height)} +
               AreaCells(run, unit));
}

[[nodiscard]] QString FormatRunBlock(const CVxWallRun& run, const Labels& labels, const UnitWriter& unit)
{
    QStringList lines{unit.LengthLine(labels.Length, run.Length), unit.LengthLine(labels.Height, run.Height),
                      unit.AreaLine(labels.Area, run.WallArea)};
    if (run.DoorsAndWindows > kNegligibleArea)
        lines << unit.AreaLine(labels.DoorsAndWindows + ':', run.DoorsAndWindows);
    if (run.Openings > kNegligibleArea)
        lines << unit.AreaLine(labels.Openings + ':', run.Openings);
    if (std::max(run.DoorsAndWindows, run.Openings) > kNegligibleArea)
        lines << unit.AreaLine(labels.UsefulArea, run.GetUsefulArea());
    return lines.join("\r\n") + "\r\n";
}

[[nodiscard]] QString FormatListingHeader(const Labels& labels, const UnitWriter& unit)
{
    QStringList cells{labels.Id};
    for (const QString& label : {labels.Width, labels.Length, labels.Height})
        cells << label + " [" + unit.LengthName() + ']';
    for (const QString& label : {labels.Area, labels.DoorsAndWindows, labels.Openings, labels.UsefulArea})
        cells << label + " [" + unit.AreaName() + ']';
    return labels.Room + '\t' + WithoutColons(Row(cells));
}

/// The floor counts as one more surface of the room, so the totals include it.
[[nodiscard]] QString FormatListedRoom(const CVxFloor& floor, const CVxRoom& room, const QString& name,
                                       const Labels& labels, const UnitWriter& unit)
{
    const QString width = unit.Length(room.GetBounds().Width());
    const QString depth = unit.Length(room.GetBounds().Height());
    CVxWallRun total;
    total.WallArea = room.Outline.GetArea();
    total.Openings = total.WallArea - room.GetFloorArea();

    QString text = Row({MakeTableCell(name, "\t").ToQString(), WithoutColons(labels.Dimensions), width, depth, "",
                        unit.Area(total.WallArea), "", unit.Area(total.Openings), unit.Area(room.GetFloorArea())});
    for (const CVxWallRun& run : MeasureWallRuns(floor, room)) {
        text += FormatRunRow(run, labels, unit);
        total.Height = std::max(total.Height, run.Height);
        total.WallArea += run.WallArea;
        total.DoorsAndWindows += run.DoorsAndWindows;
        total.Openings += run.Openings;
    }
    text += Row(QStringList{"", labels.Totals, width, depth, unit.Length(total.Height)} + AreaCells(total, unit));
    return text + Row({});
}

} // namespace

std::vector<CVxWallRun> MeasureWallRuns(const CVxFloor& floor, const CVxRoom& room, int runNumber)
{
    std::vector<CVxWallRun> runs;
    if (room.Outline.GetVertexCount() < room.EdgeCount())
        return runs;

    std::set<const CVxPart*> counted;
    for (int edge = 0; edge < room.EdgeCount(); ++edge) {
        const int number = room.RunNumbers[edge];
        if ((runNumber != kAllRuns && number != runNumber) || !floor.Walls.HasWall(room.WallIndices[edge]))
            continue;
        if (runs.empty() || room.RunNumbers[edge - 1] != number) {
            runs.emplace_back();
            counted.clear();
        }
        AddEdgeToRun(runs.back(), counted, floor, room, edge);
    }
    return runs;
}

CVxString FormatRoomReport(const CVxFloor& floor, const CVxRoom& room, EVxRoomReportForm form, EVxUnit modelUnit,
                           EVxUnit displayUnit, int runNumber)
{
    const Labels labels;
    const UnitWriter unit(modelUnit, displayUnit);
    const bool block = form == EVxRoomReportForm::LabelledBlock;
    QString text;
    for (const CVxWallRun& run : MeasureWallRuns(floor, room, runNumber))
        text += block ? FormatRunBlock(run, labels, unit) : FormatRunRow(run, labels, unit);
    if (block && runNumber != kAllRuns)
        text.chop(2);
    return text;
}

CVxString FormatRoomListing(const CVxFloor& floor, const CVxRoomModel& rooms, EVxUnit modelUnit, EVxUnit displayUnit)
{
    const Labels labels;
    const UnitWriter unit(modelUnit, displayUnit);
    QString text = FormatListingHeader(labels, unit);
    int number = 0;
    for (const CVxRoom& room : rooms.Rooms) {
        ++number;
        const QString name = room.Name.IsEmpty() ? labels.Room + ' ' + QString::number(number) : room.Name.ToQString();
        text += FormatListedRoom(floor, room, name, labels, unit);
    }
    return text;
}

CVxString FormatRoomAreaText(const CVxRoom* room, EVxUnit modelUnit, EVxUnit lengthUnit, EVxUnit areaUnit,
                             double totalUsefulArea, double builtUpArea)
{
    const Labels labels;
    const UnitWriter lengths(modelUnit, lengthUnit, EVxLengthStyle::FeetAndInchesCompact);
    const UnitWriter areas(modelUnit, areaUnit);
    const CVxRect bounds = room ? room->GetBounds() : CVxRect();
    const QString indent = "  ";
    const QStringList lines{
        areas.AreaLine(labels.UsefulArea, totalUsefulArea),
        areas.AreaLine(labels.BuiltUpArea, builtUpArea),
        labels.SelectedRoom + ':',
        indent + lengths.LengthLine(labels.Dimensions + ' ' + lengths.Length(bounds.Width()) + " x", bounds.Height()),
        indent + lengths.LengthLine(labels.Perimeter, room ? room->Outline.GetLength(false) : 0),
        indent + areas.AreaLine(labels.Area, room ? room->Outline.GetArea() : 0),
    };
    return QString(lines.join('\n') + '\n');
}
