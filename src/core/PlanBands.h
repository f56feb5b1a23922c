#pragma once

#include "foundation/graphics/BandPainter.h"

#include <memory>
#include <vector>

class CVxTextLayoutCache;

/// What a view keeps for painting its plan in bands on several cores: their threads, and the texts that each band
/// laid out, which it draws again at the next paint.
class CVxPlanBands {
public:
    explicit CVxPlanBands(int count = SuitableBandCount());

    CVxBandPainter Painter;
    std::vector<std::shared_ptr<CVxTextLayoutCache>> Texts; ///< For each band.
};
