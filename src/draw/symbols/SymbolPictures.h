#pragma once

class CVxSketch;
struct CVxPoint;

// The symbols that show a picture file. `origin` is the device position of the plan's origin.

/// A picture lying flat; false when the part has none.
[[nodiscard]] bool DrawFlatPicture(const CVxSketch& sketch, const CVxPoint& origin);
/// A board that shows the part's picture, or else its `OverlayTexture`.
void DrawPictureBoard(const CVxSketch& sketch, const CVxPoint& origin);

/// The frame that widens a hanging picture by its `Thickness`, when it has one: at both ends, and with a `height`
/// also above and below.
void DrawPictureFrame(const CVxSketch& sketch, double height = 0);
/// A picture seen from the front. With `load`, one that the part does not hold yet is fetched from its fill.
void DrawUprightPicture(const CVxSketch& sketch, bool load);
