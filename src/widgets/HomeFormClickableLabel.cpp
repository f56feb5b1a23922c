#include "widgets/HomeFormClickableLabel.h"

#include "foundation/system/AppHelperCallback.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kArrowGap = 3;

} // namespace

QString MakeLinkStyleSheet(bool selected)
{
    QString background = selected ? "background-color: rgb(180,207,240);" : "background-color: transparent;";
    QString hover;
    if (GetAppHelper().IsTouchMode())
        background += " padding-top: 2px; padding-bottom: 2px; border-bottom: 1px solid rgb(200,200,200);";
    else
        hover = "QWidget:hover { background-color: rgb(180,207,240); }";
    return QString("QWidget { color: navy; %1 } %2 QWidget:disabled { color: gray; }").arg(background, hover);
}

QFont MakeLinkFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setPointSizeF(GetAppHelper().IsTouchMode() ? font.pointSizeF() * 1.4 : font.pointSizeF() + 2);
    return font;
}

CVxHomeFormClickableLabel::CVxHomeFormClickableLabel(QWidget* parent) : CVxHomeFormClickableLabel(QString(), parent) {}

CVxHomeFormClickableLabel::CVxHomeFormClickableLabel(const QString& text, QWidget* parent) : CVxClickableLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setStyleSheet(MakeLinkStyleSheet(false));
    setFont(MakeLinkFont(this));
    PlaceArrow();
}

void CVxHomeFormClickableLabel::SetSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        setStyleSheet(MakeLinkStyleSheet(selected));
}

void CVxHomeFormClickableLabel::SetArrow(bool shown)
{
    m_arrow = shown;
    PlaceArrow();
    update();
}

void CVxHomeFormClickableLabel::changeEvent(QEvent* event)
{
    CVxClickableLabel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::FontChange)
        PlaceArrow();
}

void CVxHomeFormClickableLabel::PlaceArrow()
{
    const int width = m_arrow ? fontMetrics().horizontalAdvance(GetArrow()) + 2 * kArrowGap : 0;
    const bool mirrored = isRightToLeft();
    setContentsMargins(mirrored ? width : 0, 0, mirrored ? 0 : width, 0);
    // A list of links begins where the layout begins, whatever the script of each.
    setAlignment(Qt::AlignAbsolute | (mirrored ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void CVxHomeFormClickableLabel::paintEvent(QPaintEvent* event)
{
    CVxClickableLabel::paintEvent(event);
    if (m_arrow) {
        const bool mirrored = isRightToLeft();
        const QRect area = rect().adjusted(mirrored ? kArrowGap : 0, 0, mirrored ? 0 : -kArrowGap, 0);
        QPainter painter(this);
        painter.setLayoutDirection(Qt::LeftToRight); // Which would show "<" as ">" in a right-to-left one.
        painter.drawText(area, Qt::AlignAbsolute | (mirrored ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                         GetArrow());
    }
}
