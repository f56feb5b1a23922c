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
/// How far glyphs may reach beyond their advance; under half the gap.
constexpr int kGlyphOverhang = 4;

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

bool CVxMainStatusBar::Content::HasSameHint(const Content& other) const
{
    return Closing == other.Closing && Rect == other.Rect && Font == other.Font && Dpi == other.Dpi &&
           Direction == other.Direction && Message == other.Message && Hint == other.Hint;
}

bool CVxMainStatusBar::Content::operator==(const Content& other) const
{
    return HasSameHint(other) && Coordinates == other.Coordinates;
}

CVxMainStatusBar::Content CVxMainStatusBar::Compose()
{
    Content content;
    content.Rect = rect();
    content.Font = font();
    content.Dpi = logicalDpiX();
    content.Direction = layoutDirection();
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    content.Closing = doc.Closing;
    content.Message = currentMessage();
    if (doc.Closing || !content.Message.isEmpty())
        return content;

    const QFontMetrics metrics = fontMetrics();
    const QPoint cursor = CVxMainWindow::GetInstance()->GetRenderArea()->GetCursorCanvasPos();
    content.Coordinates = GetCoordinatesText(doc, cursor).ToQString();
    content.CoordinatesWidth = content.Coordinates.isEmpty() ? 0 : metrics.horizontalAdvance(content.Coordinates);
    const int taken = content.Coordinates.isEmpty() ? 0 : content.CoordinatesWidth + kGapBetweenTexts;

    // A long hint ends in an ellipsis before the coordinates instead of running under them.
    const QString hint = (HintText.IsEmpty() ? GetAutomaticStatusText(doc) : HintText).ToQString();
    const int room = GetRoom().width() - taken;
    if (hint != m_elided.Text || room != m_elided.Room || content.Font != m_elided.Font ||
        content.Dpi != m_elided.Dpi) {
        QString cut = metrics.elidedText(hint, Qt::ElideRight, room);
        const int cutWidth = metrics.horizontalAdvance(cut);
        m_elided = {hint, room, content.Font, content.Dpi, std::move(cut), cutWidth};
    }
    content.Hint = m_elided.Cut;
    content.HintWidth = m_elided.CutWidth;
    return content;
}

QRect CVxMainStatusBar::GetRoom() const
{
    return rect().adjusted(kLeftMargin, 0, -kRightMargin, 0);
}

QRect CVxMainStatusBar::GetHintArea(const Content& content) const
{
    if (content.Direction != Qt::LeftToRight)
        return rect();
    return {0, 0, GetRoom().left() + content.HintWidth + kGlyphOverhang, height()};
}

QRect CVxMainStatusBar::GetCoordinatesArea(int coordinatesWidth) const
{
    return {QPoint(GetRoom().right() + 1 - coordinatesWidth - kGlyphOverhang, 0), rect().bottomRight()};
}

void CVxMainStatusBar::RepaintChanges()
{
    const Content content = Compose();
    if (m_shown && *m_shown == content)
        return;
    // Left to right, the hint and the coordinates keep apart by the gap between them.
    if (m_shown && m_shown->HasSameHint(content) && !content.Closing && content.Direction == Qt::LeftToRight) {
        m_repaintingCoordinates = true;
        repaint(GetCoordinatesArea(std::max(m_shown->CoordinatesWidth, content.CoordinatesWidth)));
        m_repaintingCoordinates = false;
        return;
    }
    repaint();
}

CVxMainStatusBar::CVxMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    // Qt repaints only the room of the message, which leaves the ends of the bar's own texts as they were. A status
    // tip that stays empty, as the pointer passes over widgets without one, changes nothing.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!m_shown || m_shown->Message != message)
            update();
    });
}

std::optional<QString> CVxMainStatusBar::GetShownText() const
{
    if (!m_shown)
        return std::nullopt;
    if (!m_shown->Message.isEmpty())
        return m_shown->Message;
    return m_shown->Hint + '\t' + m_shown->Coordinates;
}

void CVxMainStatusBar::paintEvent(QPaintEvent* event)
{
    QStatusBar::paintEvent(event);
    const Content content = Compose();
    // A status tip, which the base has drawn, takes the place of the bar's own texts while it shows.
    if (!content.Closing && content.Message.isEmpty()) {
        QPainter painter(this);
        painter.setLayoutDirection(content.Direction);
        const QRect line = QStyle::visualRect(content.Direction, rect(), GetRoom());
        constexpr int oneLine = Qt::AlignVCenter | Qt::TextSingleLine;
        // Laying the hint out is most of a paint, and a repaint of the coordinates alone does not reach it.
        if (event->rect().intersects(GetHintArea(content)))
            painter.drawText(line, Qt::AlignLeft | oneLine, content.Hint);
        painter.drawText(line, Qt::AlignRight | oneLine, content.Coordinates);
    }
    // A paint of part of the bar leaves the rest as it was, which may be older. A widget over the bar, such as a panel
    // that outgrows its room for a moment while the window lays itself out, cuts a whole repaint short, and Qt paints
    // the rest when it moves away: together the parts show the same texts whole.
    const bool sameTexts = m_lastPaint && *m_lastPaint == content;
    const QRegion before = m_repaintingCoordinates ? QRegion(rect()) : sameTexts ? m_lastPaintRegion : QRegion();
    m_lastPaintRegion = (before + event->region()).intersected(rect());
    m_lastPaint = content;
    m_shown = QRegion(rect()).subtracted(m_lastPaintRegion).isEmpty() ? m_lastPaint : std::nullopt;
}
