#pragma once

#include "draw/symbols/Sketch.h"

/// A circle whose radius is the part's width divided by `divisor`. It is a pixel smaller than `CVxSketch::Circle`.
inline void DrawKnob(const CVxSketch& s, double u, double v, int divisor)
{
    const CVxIntPoint centre = s.At(u, v);
    const double r = std::trunc(s.PartWidth() / divisor);
    s.DeviceEllipse(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
}

/// The two knobs at the top right of a dishwasher or washing machine.
inline void DrawProgramKnobs(const CVxSketch& s)
{
    DrawKnob(s, 2. / 3, 1. / 8, 14);
    DrawKnob(s, 13. / 16, 1. / 8, 14);
}

/// The window of a microwave oven and the knob beside it.
inline void DrawMicrowaveControls(const CVxSketch& s)
{
    s.Black().Rect(0.1, 0.8, 0.2, 0.8);
    DrawKnob(s, 0.9, 1. / 4, 22);
}
