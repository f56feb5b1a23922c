#pragma once

#include "foundation/text/Units.h"

#include <vector>

class CVxFloor;
class CVxRoom;
class CVxRoomModel;

/// What the user sees as one wall of a room: consecutive edges with one run number. In the project's unit.
struct CVxWallRun {
    int LastEdge = 0;
    int AppearanceIndex = -1; ///< Of the side that faces the room along the last edge.
    double Length = 0;
    double Height = 0; ///< The greatest.
    double WallArea = 0;
    double DoorsAndWindows = 0;
    double Openings = 0;

    [[nodiscard]] double GetUsefulArea() const { return WallArea - DoorsAndWindows - Openings; }
};

enum class EVxRoomReportForm { LabelledBlock = 0, TabSeparated = 1 };

inline constexpr int kAllRuns = -1;

/// The numbers behind FormatRoomReport, for those who calculate with them.
[[nodiscard]] std::vector<CVxWallRun> MeasureWallRuns(const CVxFloor& floor, const CVxRoom& room,
                                                      int runNumber = kAllRuns);

/// The sizes and areas of the room's walls, or of one of them. Lines end in CR LF, but not the last of a single block.
[[nodiscard]] CVxString FormatRoomReport(const CVxFloor& floor, const CVxRoom& room, EVxRoomReportForm form,
                                         EVxUnit modelUnit, EVxUnit displayUnit, int runNumber = kAllRuns);

/// All rooms with their walls and totals, tab-separated for a spreadsheet. A room's name is a cell as MakeTableCell
/// makes it.
[[nodiscard]] CVxString FormatRoomListing(const CVxFloor& floor, const CVxRoomModel& rooms, EVxUnit modelUnit,
                                          EVxUnit displayUnit);

/// The floor's two totals, given in square model units, and the measures of `room`, which may be null.
[[nodiscard]] CVxString FormatRoomAreaText(const CVxRoom* room, EVxUnit modelUnit, EVxUnit lengthUnit, EVxUnit areaUnit,
                                           double totalUsefulArea, double builtUpArea);
