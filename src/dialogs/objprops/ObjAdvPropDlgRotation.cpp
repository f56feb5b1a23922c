#include "dialogs/objprops/ObjAdvPropDlg.h"

#include "dialogs/objprops/ObjectPreview.h"
#include "dialogs/objprops/PartFields.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "foundation/text/Localize.h"
#include "model/parts/Part.h"
#include "ui_ObjAdvPropDlg.h"
#include "widgets/Fields.h"

#include <QPainter>

namespace {

constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();

constexpr int kSlabThickness = 5;
constexpr int kTextGap = 4;
constexpr uint32_t kSlabHatch = 0xA0A0A0;

void DrawSlab(CVxDC& dc, const CVxPart& part, CVxIntPoint from, CVxIntPoint to)
{
    const CVxIntPoint corners[] = {
        from, to, {to.x + kSlabThickness, to.y - kSlabThickness}, {from.x + kSlabThickness, from.y - kSlabThickness}};
    const CVxPenScope pen(dc, part.LineColor);
    const CVxBrushScope brush(dc, part.AppearFill.Main.Color, EVxFillStyle::Vertical, kOpaque, kSlabHatch);
    dc.Polygon(corners, std::size(corners));
}

/// A tilted slab with its run, its rise and its angle.
void DrawTiltSketch(CVxDC& dc, const CVxPart& part, int width, int height, uint32_t ink)
{
    dc.GetPainter()->setLayoutDirection(Qt::LeftToRight);
    CVxFontDef fontDef;
    fontDef.FromQFont(QFont());
    const CVxFontScope font(dc, fontDef);
    const int margin = 2 * dc.GetTextExtent("Wj").height();
    const int left = std::max(margin, (width - height) / 2 + margin);
    const CVxIntPoint pivot{left, margin};
    const CVxIntPoint knee{width - left, margin};
    const CVxIntPoint end{width - left, height - margin};

    DrawSlab(dc, part, pivot, end);
    dc.SetBkMode(EVxBkMode::Transparent);
    const CVxPenScope pen(dc, ink);
    dc.DrawLinePt(pivot, knee);
    dc.DrawLinePt(knee, end);
    dc.Arc(pivot.x - margin, pivot.y - margin, pivot.x + margin, pivot.y + margin, 0, 45);

    const auto write = [&](const CVxString& text, CVxIntRect area, EVxTextFlags flags) {
        dc.DrawText(text, area, flags | EVxTextFlag::SingleLine, ink);
    };
    write("dXY", {pivot.x, 0, knee.x, margin}, EVxTextFlag::HCenter | EVxTextFlag::VCenter);
    write("dZ", {knee.x + kTextGap, knee.y, width, end.y}, EVxTextFlag::VCenter);
    write(LocalizeQ("ObjectPropertiesDlg", 6, "Length").remove(':'), {0, height / 2, width / 2, height},
          EVxTextFlag::Right);
    DrawPositionCross(dc, pivot);
}

} // namespace

void CVxObjAdvPropDlg::ShowLengthInLabel()
{
    m_ui->LbLengthVal->setText(FormatLength(m_length, EVxLengthStyle::Inches).ToQString());
}

void CVxObjAdvPropDlg::on_EdRotation3D_textEdited()
{
    const double degrees = ReadNumber(m_ui->EdRotation3D, kUnreadable);
    if (std::isnan(degrees))
        return;
    EnterLength(m_ui->EdRot3DdXY, RoundToHundredths(m_length * std::cos(DegToRad(degrees))));
    EnterLength(m_ui->EdRot3DdZ, RoundToHundredths(m_length * std::sin(DegToRad(degrees))));
}

void CVxObjAdvPropDlg::on_EdRot3DdXY_textEdited()
{
    const double run = ReadLength(m_ui->EdRot3DdXY, kUnreadable);
    const double rise = ReadLength(m_ui->EdRot3DdZ, kUnreadable);
    const double length = std::hypot(run, rise);
    if (!std::isfinite(length) || length <= 0)
        return;
    const double degrees = RoundToHundredths(NormalizeAngle(RadToDeg(std::atan2(rise, run))));
    m_ui->EdRotation3D->setText(FormatLength(degrees, EVxLengthStyle::Decimal).ToQString());
    m_length = RoundToHundredths(length);
    ShowLengthInLabel();
}

void CVxObjAdvPropDlg::DrawRotationHint()
{
    QLabel* label = m_ui->LbRot3DHint;
    // In the text colour of the palette rather than in black, so that the sketch can be read on a dark one.
    const uint32_t ink = FromQColor(palette().color(QPalette::Active, QPalette::WindowText));
    label->setPixmap(DrawPixmapFor(
        label, label->size(), [&](CVxDC& dc) { DrawTiltSketch(dc, *m_part, label->width(), label->height(), ink); }));
}
