#include "app/ToolBarHints.h"

#include "core/AppDoc.h"
#include "widgets/Action.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>
#include <QTransform>

#include <algorithm>

namespace {

constexpr QColor kLabelColor(255, 255, 220);
constexpr QMargins kPadding(6, 2, 6, 2);
constexpr int kSlant = 45;
constexpr int kAnchorDrop = 8;
constexpr int kGapAfterAnchor = 20;
constexpr int kGapBeforeAnchor = 9;

[[nodiscard]] QString GetHintText(const QAction& action)
{
    const auto* commandAction = qobject_cast<const CVxAction*>(&action);
    const CVxString name = commandAction ? CVxAppDoc::GetInstance().GetCommandName(commandAction->GetCommand()) : "";
    return name.IsEmpty() ? action.toolTip() : name.ToQString();
}

[[nodiscard]] QRect GetHintBox(const QString& text, bool afterAnchor, const QFontMetrics& metrics)
{
    QRect box = metrics.boundingRect(text) + kPadding;
    box.translate(afterAnchor ? kGapAfterAnchor : -(box.right() - box.left() + kGapBeforeAnchor), 0);
    return box;
}

/// The font in which the overlay writes.
[[nodiscard]] QFont GetHintFont()
{
    QFont font;
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintHint(QPainter& painter, const CVxToolBarHint& hint, bool rightToLeft)
{
    const QRect& box = hint.Box;
    painter.save();
    painter.translate(hint.Anchor);
    painter.rotate(hint.Angle);
    painter.drawRect(box);
    if (hint.Angle != 0 && !rightToLeft) { // Outlines keep their spacing when turned, which glyphs do not.
        QPainterPath outline;
        outline.addText(box.left() + kPadding.left(), 0, painter.font(), hint.Text);
        painter.fillPath(outline, Qt::black);
    } else {
        painter.drawText(box, Qt::AlignCenter, hint.Text);
    }
    painter.restore();
}

} // namespace

QRect CVxToolBarHint::GetBounds() const
{
    return GetTransform().mapRect(Box);
}

QTransform CVxToolBarHint::GetTransform() const
{
    return QTransform().translate(Anchor.x(), Anchor.y()).rotate(Angle);
}

bool CVxToolBarHint::Overlaps(const CVxToolBarHint& other) const
{
    // Frames that only touch share a line of pixels.
    const auto inside = [](const CVxToolBarHint& hint) {
        return hint.GetTransform().map(QPolygonF(QRectF(hint.Box).adjusted(1, 1, -1, -1)));
    };
    return inside(*this).intersects(inside(other));
}

bool FitToolBarHint(CVxToolBarHint& hint, const QFontMetrics& metrics, const QRect& area,
                    const std::vector<CVxToolBarHint>& placed)
{
    const auto fits = [&](const CVxToolBarHint& candidate) {
        return area.contains(candidate.GetBounds()) &&
               std::none_of(placed.begin(), placed.end(),
                            [&](const CVxToolBarHint& other) { return candidate.Overlaps(other); });
    };
    const QString text = hint.Text;
    CVxToolBarHint turned = hint;
    turned.Angle = -hint.Angle;
    turned.AfterAnchor = !hint.AfterAnchor;
    for (CVxToolBarHint* candidate : {&hint, &turned})
        candidate->Box = GetHintBox(text, candidate->AfterAnchor, metrics);
    if (fits(hint))
        return true;
    if (fits(turned)) {
        hint = turned;
        return true;
    }

    // Neither side has room for the whole text: the side that keeps more of it wins.
    int kept = -1;
    CVxToolBarHint best;
    for (CVxToolBarHint candidate : {hint, turned}) {
        int width = metrics.horizontalAdvance(text);
        while (width > 0 && !fits(candidate)) {
            width -= metrics.averageCharWidth();
            candidate.Text = metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
            candidate.Box = GetHintBox(candidate.Text, candidate.AfterAnchor, metrics);
        }
        if (width > 0 && width > kept && fits(candidate)) {
            kept = width;
            best = candidate;
        }
    }
    if (kept < 0)
        return false;
    hint = best;
    return true;
}

std::vector<CVxToolBarHint> GetToolBarHints(const QToolBar& bar, const QWidget& window,
                                            std::vector<CVxToolBarHint> placed)
{
    const QFontMetrics metrics(GetHintFont());
    const bool mirrored = window.isRightToLeft();
    const int slant = bar.orientation() == Qt::Vertical ? 0 : mirrored ? -kSlant : kSlant;
    std::vector<CVxToolBarHint> hints;
    bool afterSpacer = false;
    for (QAction* action : bar.actions()) {
        const QWidget* widget = bar.widgetForAction(action);
        afterSpacer = afterSpacer || (widget && widget->objectName() == "Spacer");
        if (!widget || !qobject_cast<const QToolButton*>(widget) || !widget->isVisible())
            continue;
        const QString text = GetHintText(*action);
        if (text.isEmpty())
            continue;
        // By way of the screen, since the bar may lie in a floating dock.
        const QPoint centre = widget->mapToGlobal({widget->width() / 2, widget->height() / 2 + kAnchorDrop});
        const int angle = afterSpacer ? -slant : slant;
        CVxToolBarHint hint{text, window.mapFromGlobal(centre), angle, angle == 0 ? mirrored : angle > 0, {}};
        if (FitToolBarHint(hint, metrics, window.rect(), placed)) {
            placed.push_back(hint);
            hints.push_back(hint);
        }
    }
    return hints;
}

void PaintToolBarHints(QPainter& painter, const QToolBar& bar, const QWidget& window,
                       std::vector<CVxToolBarHint>& placed)
{
    painter.setBrush(kLabelColor);
    painter.setFont(GetHintFont());
    for (const CVxToolBarHint& hint : GetToolBarHints(bar, window, placed)) {
        PaintHint(painter, hint, window.isRightToLeft());
        placed.push_back(hint);
    }
}
