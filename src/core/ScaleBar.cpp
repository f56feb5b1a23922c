#include "core/ScaleBar.h"

#include "foundation/text/LengthText.h"
#include "model/project/PrintSetup.h"
#include "model/project/Project.h"

#include <algorithm>

CVxScaleBar::CVxScaleBar(const CVxProject& project, const CVxPrintSetup& setup, double scale)
{
    constexpr double kFallbackCell = 50;
    const double cell = project.GridSize >= 1 ? std::trunc(project.GridSize) : kFallbackCell;
    const double unitsPerInch = std::trunc(setup.ResolutionX / scale);
    Length = cell * std::max(std::ceil(unitsPerInch / cell), 1.0);
    Start = std::trunc(std::min(project.Width, setup.GetPrintArea().right) / cell) * cell - Length;

    if (setup.ScaleTextGridSize)
        Text = CVxString::Formatted("%d ", ClampToInt(Length)) + GetUnitShortName(project.Unit);
    if (setup.ScaleTextScale) {
        const double ratio = setup.PrintScale > 0 ? setup.PrintScale : RoundToHundredths(setup.FittedScale);
        if (!Text.IsEmpty())
            Text += "; ";
        Text += "1 : " + FormatLength(ratio, EVxLengthStyle::Decimal, false, project.Unit);
    }
}
