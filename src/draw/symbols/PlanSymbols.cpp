#include "draw/symbols/DoorSymbols.h"
#include "draw/symbols/SymbolPictures.h"
#include "draw/symbols/Themes.h"
#include "foundation/geometry/CornerMapping.h"
#include "foundation/graphics/DC.h"
#include "model/parts/Part.h"

namespace {

[[nodiscard]] CVxSymbolTable MakePlanSymbols()
{
    CVxSymbolTable table;
    for (const auto addTheme :
         {AddBathroomSymbols, AddDeviceSymbols, AddFittingSymbols, AddFurnitureSymbols, AddKitchenSymbols,
          AddOutdoorSymbols, AddSeatingSymbols, AddSolidSymbols, AddStairSymbols, AddUnitSymbols})
        addTheme(table);
    return table;
}

} // namespace

bool CVxPart::DrawLibraryPlanSymbol(CVxDC& dc, int libObjId, EVxUnit unit, int originX, int originY, double zoom,
                                    EVxDrawFlags flags, const CVxFloor* floor) const
{
    static const CVxSymbolTable symbols = MakePlanSymbols();

    const bool isGreyPrint = flags.testFlag(EVxDrawFlag::BlackAndWhite) && dc.ColorMode == EVxColorMode::Grey;
    const CVxSymbolSubject subject{dc, *this, zoom, FrontColorEnable && !isGreyPrint, flags};
    CVxCorners exactCorners;
    const CVxIntCorners corners = GetScreenCorners(originX, originY, zoom, &exactCorners);
    if (Payload && Payload->DrawPlan(*this, dc, corners, exactCorners, subject.UseFrontColor))
        return true;

    if (IsLibraryDoor(libObjId) || libObjId == LibObj::kWallOpening) {
        DrawDoorSymbol(subject, libObjId, unit, corners, exactCorners, floor);
        return true;
    }
    const CVxSketch sketch(subject, ToPlanCorners(corners));
    const CVxPoint origin(originX, originY);
    if (libObjId == LibObj::kFlatPicture)
        return DrawFlatPicture(sketch, origin);
    if (libObjId == LibObj::kPictureBoard) {
        DrawPictureBoard(sketch, origin);
        return true;
    }
    return symbols.Draw(libObjId, sketch);
}
