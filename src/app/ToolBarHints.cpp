#include "app/ToolBarHints.h"

#include "core/AppDoc.h"
#include "widgets/Action.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolBar>
#include <QToolButton>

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

void PaintHint(QPainter& painter, const CVxToolBarHint& hint, bool rightToLeft)
{
    QRect box = painter.fontMetrics().boundingRect(hint.Text) + kPadding;
    box.translate(hint.AfterAnchor ? kGapAfterAnchor : -(box.right() - box.left() + kGapBeforeAnchor), 0);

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

std::vector<CVxToolBarHint> GetToolBarHints(const QToolBar& bar, const QWidget& window)
{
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
        hints.push_back({text, window.mapFromGlobal(centre), angle, angle == 0 ? mirrored : angle > 0});
    }
    return hints;
}

void PaintToolBarHints(QPainter& painter, const QToolBar& bar, const QWidget& window)
{
    painter.setBrush(kLabelColor);
    for (const CVxToolBarHint& hint : GetToolBarHints(bar, window))
        PaintHint(painter, hint, window.isRightToLeft());
}
