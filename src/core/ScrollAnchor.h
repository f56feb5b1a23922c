#pragma once

class CVxDC;

/// Marks the point at which the middle button went down, with arrows in the directions that the view can scroll.
void DrawScrollAnchor(CVxDC& dc, int x, int y);
