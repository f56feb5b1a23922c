#include "model/rooms/RoomModel.h"

#include "foundation/graphics/ShapeDrawing.h"
#include "model/project/ImagesInUse.h"
#include "model/walls/WallPoints.h"

namespace {

[[nodiscard]] const CVxPolygon* PolygonOf(const CVxRoom& room, EVxRoomPolygon kind, int index)
{
    if (kind != EVxRoomPolygon::Floor)
        return kind == EVxRoomPolygon::Outline ? &room.Outline : &room.OppositeOutline;
    return index >= 0 && index < static_cast<int>(room.FloorPolygons.size()) ? &room.FloorPolygons[index] : nullptr;
}

void PushFloorBrush(CVxDC& dc, const CVxRoom& room, const CVxPoint& origin, double scale, EVxDrawFlags flags)
{
    const CVxAppearance& floor = room.FloorAppear;
    const bool white = flags.testFlag(EVxDrawFlag::BlackAndWhite) && dc.ColorMode == EVxColorMode::Grey;
    const bool textured =
        floor.IsTiled() && flags.testFlag(EVxDrawFlag::Textures) && !room.IsOuter && !white && dc.TextureFillsAllowed;

    if (const CVxBitmapRef picture = textured ? MakeAppearanceFillBitmap(floor, true) : nullptr) {
        const double pictureScale = floor.TileWidth * floor.GetTilesPerPicture() * scale / picture->GetWidth();
        const CVxIntPoint anchor = origin.GetIntPoint();
        dc.PushTextureBrush(pictureScale, -double(floor.Rotation), anchor.x, anchor.y, picture);
        MarkImageInUse(picture);
    } else {
        dc.PushBrush(EVxBrushStyle::Solid, white ? kColorWhite : floor.Main.Color);
    }
}

} // namespace

CVxDevicePolygon CVxRoom::GetPolygonPoints(double originX, double originY, double scale, EVxRoomPolygon kind,
                                           int index) const
{
    CVxDevicePolygon devicePolygon;
    const auto convert = [=](const std::vector<CVxPoint>& plan, std::vector<CVxIntPoint>& device) {
        device.clear();
        for (const CVxPoint& point : plan)
            device.push_back(ToDevicePoint(point, originX, originY, scale));
    };
    if (const CVxPolygon* polygon = PolygonOf(*this, kind, index)) {
        convert(polygon->vertices, devicePolygon.Points);
        convert(polygon->controlPoints, devicePolygon.ControlPoints);
        devicePolygon.CurvedFlags = polygon->curvedFlags;
    }
    return devicePolygon;
}

void CVxRoom::Draw(CVxDC& dc, double originX, double originY, double scale, EVxDrawFlags flags) const
{
    PushFloorBrush(dc, *this, {originX, originY}, scale, flags);
    for (int index = 0; index < static_cast<int>(FloorPolygons.size()); ++index) {
        const CVxDevicePolygon piece = GetPolygonPoints(originX, originY, scale, EVxRoomPolygon::Floor, index);
        DrawCurvedPolygon(dc, piece.Points, piece.CurvedFlags, piece.ControlPoints, false);
    }
    dc.PopBrush();
}

void CVxRoomModel::Draw(CVxDC& dc, double originX, double originY, double scale, EVxDrawFlags flags) const
{
    for (const CVxRoom& room : Rooms)
        room.Draw(dc, originX, originY, scale, flags);
}
