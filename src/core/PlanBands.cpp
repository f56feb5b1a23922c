#include "core/PlanBands.h"

#include "foundation/graphics/DC.h"

CVxPlanBands::CVxPlanBands(int count) : Painter(count)
{
    for (int band = 0; band < Painter.Count(); ++band)
        Texts.push_back(CreateTextLayoutCache());
}
