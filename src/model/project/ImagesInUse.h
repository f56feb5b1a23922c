#pragma once

#include "foundation/graphics/BitmapRef.h"

// Keeps the pictures of the visible plan loaded from one painting to the next, and no others. Marks from other
// threads than the GUI thread are ignored: thumbnail threads draw projects that are not the plan.

/// Before the plan is painted.
void ClearImageMarks();
/// For every picture drawn; null is ignored.
void MarkImageInUse(const CVxBitmapRef& bitmap);
/// After the plan is painted.
void FreeUnmarkedImages();
/// At the end of the program.
void FreeImageList();
