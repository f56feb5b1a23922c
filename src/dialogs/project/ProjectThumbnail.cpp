#include "dialogs/project/ProjectThumbnail.h"

#include "foundation/graphics/DC.h"
#include "foundation/graphics/DCScopes.h"
#include "model/project/Project.h"
#include "model/rooms/RoomModel.h"

#include <QFileInfo>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

constexpr QRgb kTransparentWhite = 0x00FFFFFF;
/// Plain colours only: the textures of a compressed project stay packed.
constexpr EVxDrawFlags kThumbnailDrawFlags;

[[nodiscard]] bool IsObjectFile(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("vno");
}

/// Of kThumbnailSize pixels across, each `ratio` device pixels.
[[nodiscard]] QImage MakeEmptyThumbnail(double ratio)
{
    const int side = std::max(1, qRound(kThumbnailSize * ratio));
    QImage image(side, side, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kTransparentWhite);
    return image;
}

/// More pixels than the screen shows would only cost time.
[[nodiscard]] bool IsDense(double ratio)
{
    return ratio > 1;
}

/// The file-type picture at its place in the thumbnail, which is given in kThumbnailSize pixels.
void DrawFileTypeIcon(QPainter& painter, const QString& path, QPoint corner, double ratio)
{
    constexpr int kIconSize = 32;
    painter.drawImage(QRect(corner, QSize(kIconSize, kIconSize)), GetFileTypeIcon(path, IsDense(ratio)));
}

/// The whole plan, or for an object file the objects with a tenth of their extent around them.
[[nodiscard]] CVxRect GetShownArea(const CVxProject& project, bool objectMode)
{
    const CVxRect plan(-project.SpaceAround.Left, -project.SpaceAround.Top,
                       project.GetTotalWidth() - project.SpaceAround.Left,
                       project.GetTotalHeight() - project.SpaceAround.Top);
    if (!objectMode)
        return plan;

    std::optional<CVxRect> objects;
    for (const CVxPart& part : project.GetCurrentFloor().Parts) {
        if (!part.Used)
            continue;
        const CVxRect bounds = part.GetBoundingRect(1);
        if (objects)
            objects->Union(*objects, bounds);
        else
            objects = bounds;
    }
    if (!objects || objects->IsEmpty())
        return plan;
    objects->Inflate(objects->Width() / 10, objects->Height() / 10);
    return *objects;
}

void DrawFloor(CVxDC& dc, const CVxProject& project, const CVxFloor& floor, const CVxRoomModel& rooms,
               const CVxThumbnailFrame& frame, const std::atomic<bool>& stop)
{
    const double ox = frame.OriginX;
    const double oy = frame.OriginY;
    {
        const CVxPenScope pen(dc, floor.WallsColor);
        rooms.Draw(dc, ox, oy, frame.Scale, kThumbnailDrawFlags);
        const CVxBrushScope brush(dc, floor.WallsColor);
        for (const CVxWall& wall : floor.Walls.Walls)
            wall.Draw(dc, floor.WallsColor, floor.WallsContour, kOpaque, frame.OriginX, frame.OriginY, frame.Scale);
    }
    for (const CVxPart& part : floor.Parts) {
        if (stop)
            return;
        if (part.Used && part.Type != EVxPartType::Label && part.Type != EVxPartType::MeasLine)
            part.DrawPlan(dc, &floor, project.Unit, ox, oy, frame.Scale, kThumbnailDrawFlags, 0, 1.0);
    }
}

} // namespace

std::optional<CVxThumbnailFrame> FitThumbnailFrame(double width, double height, double x0, double y0)
{
    if (!(width > 0 && height > 0) || !std::isfinite(width) || !std::isfinite(height) || !std::isfinite(x0) ||
        !std::isfinite(y0))
        return std::nullopt;
    const double scale = kThumbnailSize / std::max(width, height);
    if (!std::isfinite(scale) || !(scale > 0))
        return std::nullopt;
    const int drawnWidth = ClampToInt(std::ceil(width * scale));
    const int drawnHeight = ClampToInt(std::ceil(height * scale));
    const int marginX = (kThumbnailSize - drawnWidth) / 2; // Whole pixels, the odd one on the right.
    const int marginY = (kThumbnailSize - drawnHeight) / 2;
    return CVxThumbnailFrame{scale, ClampToInt(x0 * scale + marginX), ClampToInt(y0 * scale + marginY)};
}

const QImage& GetFileTypeIcon(const QString& path, bool dense)
{
    // Read once for all threads; a QImage does not look for the @2x variants by itself.
    static const std::array<QImage, 6> pictures = {QImage(QStringLiteral(":/icons/vnFileObjectIcon32.png")),
                                                   QImage(QStringLiteral(":/icons/vnFileLibraryIcon32.png")),
                                                   QImage(QStringLiteral(":/icons/vnFileIcon32.png")),
                                                   QImage(QStringLiteral(":/icons/vnFileObjectIcon32@2x.png")),
                                                   QImage(QStringLiteral(":/icons/vnFileLibraryIcon32@2x.png")),
                                                   QImage(QStringLiteral(":/icons/vnFileIcon32@2x.png"))};
    const QString suffix = QFileInfo(path).suffix().toLower();
    const size_t kind = suffix == QLatin1String("vno") ? 0 : suffix == QLatin1String("vnl") ? 1 : 2;
    return pictures[dense ? kind + 3 : kind];
}

QImage MakePlaceholderIcon(const QString& path, double ratio)
{
    QImage image = MakeEmptyThumbnail(ratio);
    const QImage& icon = GetFileTypeIcon(path);
    QPainter painter(&image);
    DrawFileTypeIcon(painter, path, {(kThumbnailSize - icon.width()) / 2, (kThumbnailSize - icon.height()) / 2}, ratio);
    return image;
}

void LoadThumbnailProject(CVxProject& project, const QString& path)
{
    // An unreadable file leaves a new project, which is drawn like any other.
    (void)project.LoadFromFile(
        path, false, EVxLoadFlag::NoVersionWarning | EVxLoadFlag::SkipEmbeddedFiles | EVxLoadFlag::LeaveFilesInPlace);
}

QImage RenderProjectThumbnail(const QString& path, const std::atomic<bool>& stop, double ratio)
{
    CVxProject project;
    LoadThumbnailProject(project, path);
    CVxFloor& floor = project.GetCurrentFloor();
    floor.Walls.UpdateCorners();
    CVxRoomModel rooms;
    rooms.Rebuild(floor, project.Unit);
    floor.UpdateWallSnapping(&rooms);

    const CVxRect area = GetShownArea(project, IsObjectFile(path));
    QImage image = MakeEmptyThumbnail(ratio);
    QPainter painter(&image);
    if (const auto frame = FitThumbnailFrame(area.Width(), area.Height(), -area.left, -area.top)) {
        const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, true);
        DrawFloor(*dc, project, floor, rooms, *frame, stop);
    }
    DrawFileTypeIcon(painter, path, {0, kThumbnailSize - GetFileTypeIcon(path).height()}, ratio);
    painter.end();
    project.ClearWorkFolder();
    return image;
}
