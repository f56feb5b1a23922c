#include "editors/PageLayoutEditor.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "editors/EditorInput.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/project/PrintSetup.h"

#include <algorithm>

namespace {

/// At 100 % an inch of paper takes this many pixels. It also stands in for the resolution of a printer that names none.
constexpr double kPixelsPerInch = 72;

[[nodiscard]] double GetUnitsPerDot(EVxUnit unit, const CVxPrintSetup& page)
{
    return ConvertUnits(1, EVxUnit::Inch, unit) / (page.ResolutionX < 1 ? kPixelsPerInch : page.ResolutionX);
}

[[nodiscard]] EVxUnit GetPaperUnit()
{
    const CVxStringA& unit = CVxOptions::GetInstance()->DefaultUnit;
    return unit == "\"" || unit == "ft" || unit == "yd" ? EVxUnit::Inch : EVxUnit::Millimetre;
}

void MakeBlankSheet(CVxProject& layout, const CVxPrintSetup& page)
{
    layout.ClearWorkFolder();
    layout.Reset();
    layout.SubUnitMoves = true;
    layout.Unit = GetPaperUnit();
    const double unitsPerDot = GetUnitsPerDot(layout.Unit, page);
    const CVxRect& margins = page.UnprintableMargins;
    layout.Width = RoundToHundredths((page.PaperWidth + margins.left + margins.right) * unitsPerDot);
    layout.Height = RoundToHundredths((page.PaperHeight + margins.top + margins.bottom) * unitsPerDot);
    layout.SpaceAround = {};
}

void FrameSheet(CVxProject& layout)
{
    constexpr double kHairThin = 0.01;
    layout.BaseZoom = kPixelsPerInch / ConvertUnits(1, EVxUnit::Inch, layout.Unit);
    CVxFloor& floor = layout.GetCurrentFloor();
    floor.Walls.SetRectangle(layout.Width, layout.Height, kHairThin, 1);
    floor.Walls.UpdateCorners();
    floor.FloorAppear.Reset();
}

void EnsurePageArea(CVxProject& layout, const CVxPrintSetup& page)
{
    constexpr double kTopCentimetres = 4;
    CVxFloor& floor = layout.GetCurrentFloor();
    const auto isPageArea = [](const CVxPart& part) { return part.Used && part.Type == EVxPartType::PageArea; };
    if (std::any_of(floor.Parts.begin(), floor.Parts.end(), isPageArea))
        return;

    CVxPart area;
    area.Type = EVxPartType::PageArea;
    area.PosX = RoundToHundredths(page.UnprintableMargins.left * GetUnitsPerDot(layout.Unit, page));
    area.PosY = RoundToHundredths(ConvertUnits(kTopCentimetres, EVxUnit::Centimetre, layout.Unit));
    area.Width = layout.Width - 2 * area.PosX;
    area.Height = layout.Height - 2 * area.PosY;
    area.LineColor = kColorBlack;
    area.TextColor = area.AppearFill.Main.Color = kColorOff | kColorWhite;
    floor.AddPart(std::move(area));
}

} // namespace

bool CVxAppDoc::SetPageLayoutEditing(bool start, bool discard, const CVxString& layoutPath, const CVxPrintSetup* page)
{
    return SwitchMode(EVxEditingMode::PageLayout, start, discard,
                      [&] { return page && GetEditor<CVxPageLayoutEditor>().Start(layoutPath, *page); });
}

bool CVxPageLayoutEditor::Start(const CVxString& layoutPath, const CVxPrintSetup& page)
{
    constexpr double kInitialZoom = 10;
    if (Begin())
        return true;
    m_project->CopyTo(m_savedProject);
    m_layoutPath = layoutPath;

    if (!m_project->LoadFromFile(m_layoutPath) || m_project->GetCurrentFloor().Parts.empty())
        MakeBlankSheet(*m_project, page);
    FrameSheet(*m_project);
    EnsurePageArea(*m_project, page);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    doc.DeselectAll(true);
    doc.View.Zoom = kInitialZoom;
    StartUndoHistory();
    return true;
}

bool CVxPageLayoutEditor::SaveChanges()
{
    CVxAppDoc::GetInstance().FinishGesture();
    const bool saved = m_project->SaveToFile(m_layoutPath);
    if (!saved)
        ReportSaveFailure(m_layoutPath);
    return saved;
}

bool CVxPageLayoutEditor::End(bool discard)
{
    if (!m_active)
        return true;
    m_project->ClearWorkFolder();
    m_savedProject.CopyTo(*m_project);
    return IVxSpecialEditor::End(discard);
}

CVxString CVxPageLayoutEditor::GetName() const
{
    return Localize("Messages", 123, "Page Layout Editor");
}

bool CVxPageLayoutEditor::IsCommandEnabled(EVxCommand command) const
{
    return IsUndoCommand(command) || IsZoomCommand(command) ||
           IsClosingCommandOr(command, {EVxCommand::CopyProperties});
}

bool CVxPageLayoutEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    return HandleClosingKey(key, modifiers);
}
