#include "widgets/HomeFormClickableLabel.h"

#include "foundation/system/AppHelperCallback.h"

#include <QPainter>
#include <QStyle>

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
}

void CVxHomeFormClickableLabel::SetSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        setStyleSheet(MakeLinkStyleSheet(selected));
}

void CVxHomeFormClickableLabel::SetArrow(bool shown)
{
    m_arrow = shown;
    updateGeometry();
    update();
}

QSize CVxHomeFormClickableLabel::sizeHint() const
{
    return CVxClickableLabel::sizeHint() + QSize(GetArrowWidth(), 0);
}

void CVxHomeFormClickableLabel::paintEvent(QPaintEvent* event)
{
    CVxClickableLabel::paintEvent(event);
    if (m_arrow) {
        // A label aligns its text by the script, whatever the layout's direction.
        const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        const QRect area = QStyle::visualRect(direction, rect(), rect().adjusted(0, 0, -kArrowGap, 0));
        QPainter painter(this);
        painter.setLayoutDirection(direction);
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, ">");
    }
}

int CVxHomeFormClickableLabel::GetArrowWidth() const
{
    return m_arrow ? fontMetrics().horizontalAdvance('>') + 2 * kArrowGap : 0;
}
