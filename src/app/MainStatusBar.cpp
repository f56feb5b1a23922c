#include "app/MainStatusBar.h"

#include "app/MainRenderArea.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/geometry/Numeric.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int kLeftMargin = 3;
constexpr int kRightMargin = 20; ///< Clears the size grip.
constexpr int kGapBetweenTexts = 12;

[[nodiscard]] CVxString FormatSize(double width, double height, EVxLengthStyle style, EVxUnit unit)
{
    return FormatLength(width, style, false, unit) + " × " + FormatLength(height, style, false, unit) + " " +
           GetUnitShortName(unit);
}

[[nodiscard]] CVxString DescribeHandleDrag(const CVxPart& part, EVxHandleKind kind, EVxUnit unit)
{
    const bool stretchesLine = kind >= EVxHandleKind::LineEndTopRight;
    if (IsRotationHandle(kind) && !stretchesLine) {
        return Localize("ObjectPropertiesDlg", 8, "Rotation:") + " " + CVxString(part.Rotation) + "deg -- " +
               Localize("Messages", 94, "Use Shift to rotate the object in 45deg multiples.");
    }
    return Localize("ObjectPropertiesDlg", 17, "Size") + ": " +
           FormatSize(part.Width, part.Height, EVxLengthStyle::InchesCompact, unit);
}

[[nodiscard]] CVxString DescribeProject(const CVxProject& project, double zoom)
{
    CVxString text = Localize("Messages", 17, "Project") + ": " +
                     FormatSize(project.Width, project.Height, EVxLengthStyle::FeetAndInchesCompact, project.Unit);
    if (project.GetFloorCount() > 1) {
        text += CVxString::Formatted(", %s: %d/%d", Localize("Messages", 115, "Floor"),
                                     project.GetCurrentFloorIndex() + 1, project.GetFloorCount());
    }
    if (const int layers = project.GetCurrentFloor().Layers.GetCount(); layers > 1)
        text += CVxString::Formatted(", %d %s", layers, Localize("Messages", 58, "layers"));
    text += CVxString::Formatted(" -- %s: %d%%", Localize("Messages", 20, "Zoom"),
                                 NearestInt(zoom / project.BaseZoom * 100));
    if (!GetAppHelper().IsTouchMode())
        text += CVxString(" -- ") + Localize("Messages", 132, "Use Ctrl + mouse wheel to zoom.");
    return text;
}

[[nodiscard]] CVxString DescribeCoordinate(int axis, double value)
{
    const char letter = "xyz"[std::clamp(std::abs(axis), 1, 3) - 1];
    return CVxString(letter) + ": " + CVxString(value + 0.0); // The sum turns -0 into 0.
}

} // namespace

CVxString GetAutomaticStatusText(const CVxAppDoc& doc)
{
    const CVxHandle* handle = doc.Selection.GetActiveHandle();
    if (handle && doc.Gesture.Mode == EVxMouseMode::HandleDrag) {
        if (const CVxPart* part = doc.GetFloor().GetUsedPart(doc.Selection.GetActiveHandleId()))
            return DescribeHandleDrag(*part, handle->Kind, doc.Project.Unit);
    }
    return DescribeProject(doc.Project, doc.View.Zoom);
}

CVxString GetCoordinatesText(const CVxAppDoc& doc, QPoint point)
{
    if (point.x() <= 0 || point.y() <= 0)
        return {};
    CVxPoint shown = doc.View.CanvasToPlan(CVxPoint(point.x(), point.y()));
    doc.PlanToUserCoords(shown.x, shown.y);
    if (doc.Project.SubUnitMoves)
        doc.Project.RoundPoint(shown, EVxRoundKind::Position);
    else
        shown = CVxPoint(std::floor(shown.x), std::floor(shown.y));

    const CVxUserAxes& axes = doc.View.UserAxes;
    return CVxString::Formatted("(%s %s %s)%s", DescribeCoordinate(axes.Horizontal, shown.x),
                                DescribeCoordinate(axes.Vertical, shown.y), GetUnitShortName(doc.Project.Unit),
                                doc.Project.UserCoord ? " L" : "");
}

void CVxMainStatusBar::paintEvent(QPaintEvent* event)
{
    QStatusBar::paintEvent(event);
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (doc.Closing)
        return;

    const QPoint cursor = CVxMainWindow::GetInstance()->GetRenderArea()->GetCursorCanvasPos();
    const QString coordinates = GetCoordinatesText(doc, cursor).ToQString();
    const QString hint = (HintText.IsEmpty() ? GetAutomaticStatusText(doc) : HintText).ToQString();
    const QRect room = rect().adjusted(kLeftMargin, 0, -kRightMargin, 0);
    const int taken = coordinates.isEmpty() ? 0 : fontMetrics().horizontalAdvance(coordinates) + kGapBetweenTexts;

    // A long hint ends in an ellipsis before the coordinates instead of running under them.
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    const QRect line = QStyle::visualRect(layoutDirection(), rect(), room);
    constexpr int oneLine = Qt::AlignVCenter | Qt::TextSingleLine;
    painter.drawText(line, Qt::AlignLeft | oneLine,
                     fontMetrics().elidedText(hint, Qt::ElideRight, room.width() - taken));
    painter.drawText(line, Qt::AlignRight | oneLine, coordinates);
}
