#include "draw/symbols/SymbolPictures.h"

#include "draw/symbols/Sketch.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DC.h"
#include "foundation/system/Options.h"
#include "model/parts/Part.h"

#include <QDeadlineTimer>
#include <QHash>

namespace {

/// Calls `load`, unless that failed for the same path a moment ago: a missing file must not cost every paint a look
/// at the disk, but should show up once it is there.
template <typename Loader>
[[nodiscard]] CVxBitmapRef LoadUnlessFailing(const CVxString& path, Loader load)
{
    constexpr std::chrono::seconds retryPause(10);
    thread_local QHash<QString, QDeadlineTimer> pauses;

    const auto pause = pauses.constFind(path.ToQString());
    if (pause != pauses.constEnd() && !pause->hasExpired())
        return nullptr;
    CVxBitmapRef picture = load();
    if (!picture)
        pauses.insert(path.ToQString(), QDeadlineTimer(retryPause));
    return picture;
}

[[nodiscard]] CVxBitmapRef GetOverlayPicture(const CVxPart& part)
{
    const CVxString& path = part.OverlayTexture;
    if (path.IsEmpty() || !CVxOptions::GetInstance()->AntiAliasing)
        return nullptr;
    if (!part.SymbolPicture)
        part.SymbolPicture = LoadUnlessFailing(path, [&] { return LoadCachedBitmap(path, EVxBitmapKind::Max1024); });
    return part.SymbolPicture;
}

void DrawPlanPicture(const CVxSketch& sketch, const CVxPoint& origin, const CVxBitmapRef& picture)
{
    const CVxPart& part = sketch.Part();
    const CVxPoint position = CVxPoint(part.PosX, part.PosY) * sketch.Subject().Scale + origin;
    const auto pixels = [](double value) { return ClampToInt(value + 0.5); };
    sketch.Subject().DC.DrawBitmap(pixels(position.x), pixels(position.y), pixels(sketch.PartWidth()),
                                   pixels(sketch.PartHeight()), part.Rotation, picture, true);
}

void DrawBorder(const CVxSketch& sketch)
{
    sketch.Polyline({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
}

} // namespace

bool DrawFlatPicture(const CVxSketch& sketch, const CVxPoint& origin)
{
    const CVxBitmapRef& picture = sketch.Part().Picture;
    if (picture)
        DrawPlanPicture(sketch, origin, picture);
    return picture != nullptr;
}

void DrawPictureBoard(const CVxSketch& sketch, const CVxPoint& origin)
{
    CVxBitmapRef picture = sketch.Part().Picture;
    if (!picture) {
        sketch.Outline();
        picture = GetOverlayPicture(sketch.Part());
    }
    if (!picture)
        return;
    if (!sketch.Subject().Flags.testFlag(EVxDrawFlag::BlackAndWhite))
        DrawPlanPicture(sketch, origin, picture);
    DrawBorder(sketch);
}

void DrawPictureFrame(const CVxSketch& sketch, double height)
{
    const CVxPart& part = sketch.Part();
    if (!part.Doorframe || part.Thickness <= kGeometryTolerance || IsNearZero(part.Width))
        return;
    const double dv = IsNearZero(height) ? 0 : part.Thickness / height;
    sketch.Black().Front().Inset(-part.Thickness / part.Width, -dv).Outline();
}

void DrawUprightPicture(const CVxSketch& sketch, bool load)
{
    const CVxPart& part = sketch.Part();
    DrawPictureFrame(sketch, sketch.Subject().SideCoordinates ? part.Height : part.ZHeight);

    const CVxAppearance& fill = part.AppearFill;
    if (load && !part.Picture && (!part.FileLink.IsEmpty() || fill.Main.HasTexture())) {
        const CVxString& source = fill.Main.HasTexture() ? fill.Main.TexturePath : part.FileLink;
        part.Picture = LoadUnlessFailing(source, [&] { return fill.GetFillBitmap(true); });
    }
    if (!part.Picture) {
        sketch.Outline();
        return;
    }
    const CVxIntPoint topLeft = sketch.At(0, 0);
    const CVxIntPoint size = sketch.At(1, 1) - topLeft;
    sketch.Subject().DC.DrawBitmap(topLeft.x, topLeft.y, size.x, size.y, 0, part.Picture, true);
    DrawBorder(sketch);
}
