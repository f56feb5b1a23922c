#include "dialogs/library/TileList.h"

#include <QDrag>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

namespace {

constexpr int kGap = 2;     ///< Around a tile's card.
constexpr int kPadding = 4; ///< Within it.
constexpr int kRadius = 6;
constexpr int kKeptPictures = 1000;

[[nodiscard]] QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

[[nodiscard]] QFont MakeTileFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.9);
    return font;
}

/// Broken between words. The last line that is allowed takes all the rest.
[[nodiscard]] QStringList WrapText(const QString& text, const QFont& font, int width, int maxLines)
{
    QStringList lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && lines.size() < maxLines; line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), lines.size() + 1 < maxLines ? line.textLength() : -1);
        lines << part.trimmed();
    }
    layout.endLayout();
    return lines;
}

void PaintCard(QPainter& painter, const QRect& card, const QStyleOptionViewItem& option)
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
    painter.setPen(selected ? QPen(accent) : QPen(Qt::NoPen));
    painter.setBrush(selected || hovered ? WithAlpha(accent, 45) : QColor(128, 136, 150, 22));
    painter.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

} // namespace

class CVxTileList::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(CVxTileList& list) : QStyledItemDelegate(&list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return m_list.gridSize(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect card = option.rect.adjusted(kGap, kGap, -kGap, -kGap);
        const int size = m_list.m_shape.PictureSize;
        const QRect box(card.left() + (card.width() - size) / 2, card.top() + kPadding, size, size);

        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(m_list.isEnabled() ? 1 : 0.4);
        PaintCard(*painter, card, option);
        m_list.style()->drawItemPixmap(painter, box, Qt::AlignCenter,
                                       m_list.GetPicture(index.data(Qt::UserRole).toInt()));
        PaintTexts(*painter,
                   {QPoint(card.left() + kGap, box.bottom() + kPadding), card.bottomRight() - QPoint(kGap, kGap)},
                   index);
        painter->restore();
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = (index.data().toString() + '\n' + GetDetail(index)).trimmed();
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text), view->viewport(), option.rect);
        return true;
    }

private:
    QString GetDetail(const QModelIndex& index) const
    {
        return m_list.GetDetail ? m_list.GetDetail(index.data(Qt::UserRole).toInt()) : QString();
    }

    void PaintTexts(QPainter& painter, const QRect& area, const QModelIndex& index) const
    {
        painter.setFont(MakeTileFont(m_list.font()));
        const QFontMetrics metrics = painter.fontMetrics();
        const QString detail = GetDetail(index);
        const int detailLines = detail.isEmpty() ? 0 : 1;
        const QStringList name =
            WrapText(index.data().toString(), painter.font(), area.width(), m_list.m_shape.TextLines - detailLines);

        int top = area.top() + (area.height() - (name.size() + detailLines) * metrics.height()) / 2;
        const auto paintLine = [&](const QString& text, int alpha) {
            painter.setPen(WithAlpha(m_list.palette().color(QPalette::Active, QPalette::Text), alpha));
            painter.drawText(area.left(), top, area.width(), metrics.height(), Qt::AlignCenter,
                             metrics.elidedText(text, Qt::ElideRight, area.width()));
            top += metrics.height();
        };
        for (const QString& line : name)
            paintLine(line, 230);
        paintLine(detail, 140);
    }

    CVxTileList& m_list;
};

CVxTileList::CVxTileList(QWidget* parent) : CVxDraggableListWidget(parent), m_pictures(kKeptPictures)
{
    setItemDelegate(new Delegate(*this));
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setUniformItemSizes(true);
    setDragDropMode(DragOnly);
    setSelectionRectVisible(false);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_Hover);
}

void CVxTileList::SetShape(const Shape& shape)
{
    m_shape = shape;
    FitColumns();
}

void CVxTileList::SetEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

void CVxTileList::ShowTiles(const std::vector<Tile>& tiles)
{
    clear();
    for (const Tile& tile : tiles) {
        auto* item = new QListWidgetItem(tile.Name);
        item->setData(Qt::UserRole, tile.Key);
        item->setFlags(item->flags().setFlag(Qt::ItemIsDragEnabled, tile.Draggable));
        addItem(item);
    }
    scrollToTop();
}

void CVxTileList::ForgetPictures()
{
    m_pictures.clear();
    viewport()->update();
}

std::optional<int> CVxTileList::GetCurrentKey() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? std::optional(GetKey(*item)) : std::nullopt;
}

void CVxTileList::SelectKey(int key)
{
    for (int row = 0; row < count(); ++row) {
        if (GetKey(*item(row)) == key)
            return setCurrentRow(row);
    }
}

QPixmap CVxTileList::GetPicture(int key)
{
    if (!m_pictures.contains(key))
        m_pictures.insert(key, new QPixmap(DrawPicture(key)));
    return *m_pictures[key];
}

void CVxTileList::FitColumns()
{
    // The view wraps as if the scroll bar were always there.
    const int space = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() - 1;
    const QFontMetrics metrics(MakeTileFont(font()));
    const int minWidth = std::max(m_shape.MinWidth, metrics.horizontalAdvance("000 × 000 cm") + 4 * kGap);
    const int columns = std::max(space / minWidth, 1);
    const int textHeight = m_shape.TextLines * metrics.height();
    const QSize cell(space / columns, m_shape.PictureSize + textHeight + 2 * kGap + 3 * kPadding);
    if (cell != gridSize())
        setGridSize(cell);
}

void CVxTileList::paintEvent(QPaintEvent* event)
{
    CVxDraggableListWidget::paintEvent(event);
    if (count() > 0)
        return;
    constexpr int kMargin = 24;
    QPainter painter(viewport());
    painter.setPen(WithAlpha(palette().color(QPalette::Text), 140));
    painter.drawText(viewport()->rect() - QMargins(kMargin, kMargin, kMargin, kMargin),
                     Qt::AlignHCenter | Qt::TextWordWrap, m_emptyText);
}

void CVxTileList::resizeEvent(QResizeEvent* event)
{
    FitColumns();
    CVxDraggableListWidget::resizeEvent(event);
}

void CVxTileList::changeEvent(QEvent* event)
{
    CVxDraggableListWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitColumns();
}

void CVxTileList::startDrag(Qt::DropActions /*actions*/)
{
    const std::optional<int> key = GetCurrentKey();
    if (!key)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mimeData({currentItem()}));
    drag->setPixmap(GetPicture(*key));
    drag->setHotSpot(QPoint(m_shape.PictureSize, m_shape.PictureSize) / 2);
    drag->exec(Qt::CopyAction);
}
