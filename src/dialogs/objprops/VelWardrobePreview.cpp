#include "dialogs/objprops/VelWardrobePropForm.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/ObjPropDialog.h"
#include "dialogs/objprops/StairsPreview.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/graphics/DCScopes.h"
#include "model/payloads/VelmarWardrobePayload.h"
#include "ui_VelWardrobePropForm.h"
#include "widgets/ScreenScale.h"

#include <QMouseEvent>

namespace {

constexpr int kPreviewMargin = 24;
constexpr int kHighlightWidth = 3;
constexpr uint32_t kHighlightColor = 0x3232FF;

/// The last of the areas that holds the point, borders included.
[[nodiscard]] int HitTest(const std::vector<CVxRect>& areas, const CVxPoint& point)
{
    for (int index = static_cast<int>(areas.size()) - 1; index >= 0; --index) {
        if (areas[index].Contains(point))
            return index;
    }
    return -1;
}

void Outline(CVxDC& dc, const std::vector<CVxRect>& areas, int index)
{
    if (index < 0 || index >= static_cast<int>(areas.size()))
        return;
    const CVxRect& area = areas[index];
    dc.Rectangle(ClampToInt(area.left), ClampToInt(area.top), ClampToInt(area.right), ClampToInt(area.bottom));
}

} // namespace

bool CVxVelWardrobePropForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_ui->imgPreview || !Owner)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        PaintPreview();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        OnPreviewMouse(*event);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CVxVelWardrobePropForm::PaintPreview()
{
    const CVxPreviewCanvas canvas(m_ui->imgPreview);
    CVxDC& dc = canvas.DC();
    const QSize& area = canvas.Area();
    const CVxPart& part = Owner->GetWorkingPart();
    const auto* wardrobe = part.Payload.As<CVxVelmarWardrobePayload>();
    m_interiorAreas.clear();
    m_segmentAreas.clear();
    const int margin = ScaleToDpi(kPreviewMargin);
    const int half = area.width() / 2;
    const auto picture =
        FitSideView(part.Width, part.ZHeight, half - margin, area.height() - margin, QSize(half, area.height()));
    if (!wardrobe || !picture)
        return;

    const EVxUnit unit = CVxAppDoc::GetInstance().Project.Unit;
    {
        const CVxBrushScope brush = FillBrush(dc, part);
        const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, part.LineColor);
        wardrobe->DrawInterior(part, dc, unit, GetSideCorners(*picture), false);
        CVxIntRect front = *picture;
        OffsetIntRect(front, half, 0);
        wardrobe->DrawSide(part, dc, EVxViewSide::Bottom, unit, GetSideCorners(front), part.FrontColorEnable, false,
                           {});
    }

    const int doors = wardrobe->SectionCount;
    const int rows = wardrobe->PanelRows;
    const int left = picture->left;
    const int top = picture->top;
    if (doors > 0) {
        const int width = picture->Width() / doors;
        for (int door = 0; door < doors; ++door)
            m_interiorAreas.emplace_back(left + door * width, top, left + (door + 1) * width, picture->bottom);
    }
    if (doors > 0 && rows > 0) {
        const int width = picture->Width() / doors;
        const int height = picture->Height() / rows;
        for (int row = 0; row < rows; ++row) {
            for (int door = 0; door < doors; ++door) {
                m_segmentAreas.emplace_back(left + half + door * width, top + row * height,
                                            left + half + (door + 1) * width, top + (row + 1) * height);
            }
        }
    }

    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    const CVxPenScope pen(dc, EVxPenStyle::Solid, kHighlightWidth, kHighlightColor);
    Outline(dc, m_interiorAreas, m_selectedInterior);
    Outline(dc, m_segmentAreas, m_selectedSegment);
}

void CVxVelWardrobePropForm::OnPreviewMouse(const QEvent& event)
{
    const QPoint position = static_cast<const QMouseEvent&>(event).pos();
    const CVxPoint point(position.x(), position.y());
    const int interior = HitTest(m_interiorAreas, point);
    const int segment = HitTest(m_segmentAreas, point);
    if (event.type() == QEvent::MouseMove) {
        m_ui->imgPreview->setCursor(interior != -1 || segment != -1 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        return;
    }
    if (interior != m_selectedInterior) {
        m_selectedInterior = interior;
        on_selectedInteriorChanged();
    }
    if (segment != m_selectedSegment) {
        m_selectedSegment = segment;
        on_selectedSegmentChanged();
    }
}
