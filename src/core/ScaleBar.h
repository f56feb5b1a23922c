#pragma once

#include "foundation/text/String.h"

class CVxPrintSetup;
class CVxProject;

/// The bar under a printed plan. It is a whole number of grid cells long, an inch or more on the paper, and ends on a
/// grid line.
struct CVxScaleBar {
    /// `scale` is in pixels per plan unit.
    CVxScaleBar(const CVxProject& project, const CVxPrintSetup& setup, double scale);

    // In plan units.
    double Start = 0;
    double Length = 0;
    CVxString Text; ///< Such as "100 cm; 1 : 50", as far as the setup asks for it.
};
