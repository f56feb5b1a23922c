#include "dialogs/output/PrintPreview.h"

#include "core/AppDoc.h"
#include "dialogs/output/PageList.h"
#include "dialogs/output/PrintJob.h"
#include "foundation/graphics/DC.h"
#include "model/project/PrintSetup.h"

#include <QPainter>

namespace {

/// More sheets than these are too small to read and too slow to draw.
constexpr int kMostDrawnPages = 25;
constexpr int kOversampling = 2;
constexpr QSize kInset(2, 2);
constexpr QColor kPrintedPaper(255, 255, 255);
constexpr QColor kSkippedPaper(200, 200, 200);

[[nodiscard]] QImage RenderPage(CVxPrintSetup setup, int page, const QColor& paper, int width)
{
    const double factor = width / setup.PaperWidth;
    setup.ScaleLayout(factor, factor);
    QImage image(std::max(ClampToInt(setup.PaperWidth), 1), std::max(ClampToInt(setup.PaperHeight), 1),
                 QImage::Format_RGB32);
    image.fill(paper);

    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const EVxDrawFlags flags =
        (doc.GetViewDrawFlags() & EVxDrawFlag::BlackAndWhite) | EVxDrawFlag::Captions | EVxDrawFlag::NoBackground;
    QPainter painter(&image);
    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, false, GetPrintColorMode(setup));
    dc->FontDpi = std::max(setup.ResolutionY, 1);
    doc.PrintPage(*dc, page - 1, setup, flags);
    return image;
}

/// The frame's four sides are equally thick at any pixel ratio: a line of one logical pixel would cover one or two
/// device pixels by where it falls.
void DrawFrame(QPainter& painter, const QRect& rect, double pixelRatio)
{
    const QRect frame = AlignToDevicePixels(rect, pixelRatio);
    const int line = std::max(1, qRound(pixelRatio));
    painter.save();
    painter.scale(1 / pixelRatio, 1 / pixelRatio);
    const QColor color = painter.pen().color();
    painter.fillRect(frame.left(), frame.top(), frame.width(), line, color);
    painter.fillRect(frame.left(), frame.bottom() - line + 1, frame.width(), line, color);
    painter.fillRect(frame.left(), frame.top(), line, frame.height(), color);
    painter.fillRect(frame.right() - line + 1, frame.top(), line, frame.height(), color);
    painter.restore();
}

} // namespace

CVxPreviewGrid::CVxPreviewGrid(const CVxPrintSetup& setup, const QSize& size) : m_across(std::max(setup.PagesAcross, 1))
{
    const int down = std::max(setup.PagesDown, 1);
    const QSize room = size - kInset;
    const QSize sheets = QSize(setup.TotalExtentWidth, setup.TotalExtentHeight).scaled(room, Qt::KeepAspectRatio);
    m_cell = {sheets.width() / m_across, sheets.height() / down};
    const QSize used = HasCells() ? QSize(m_cell.width() * m_across, m_cell.height() * down) : sheets;
    m_frame = {QPoint((room.width() - used.width()) / 2, (room.height() - used.height()) / 2), used};
}

QRect CVxPreviewGrid::GetCell(int page) const
{
    const QPoint offset((page - 1) % m_across * m_cell.width(), (page - 1) / m_across * m_cell.height());
    return {m_frame.topLeft() + offset, m_cell};
}

std::optional<int> CVxPreviewGrid::FindPageAt(const QPoint& point) const
{
    if (!HasCells() || !m_frame.contains(point))
        return std::nullopt;
    const QPoint offset = point - m_frame.topLeft();
    return offset.y() / m_cell.height() * m_across + offset.x() / m_cell.width() + 1;
}

QRect AlignToDevicePixels(const QRect& rect, double pixelRatio)
{
    const auto device = [pixelRatio](int logical) { return qRound(logical * pixelRatio); };
    return QRect(QPoint(device(rect.left()), device(rect.top())),
                 QPoint(device(rect.right() + 1) - 1, device(rect.bottom() + 1) - 1));
}

QImage RenderPrintPreview(const CVxPrintSetup& setup, const CVxPageList& pages, const QSize& size, double pixelRatio)
{
    QImage preview(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    preview.setDevicePixelRatio(pixelRatio);
    preview.fill(Qt::transparent);
    QPainter painter(&preview);

    const CVxPreviewGrid grid(setup, size);
    if (!grid.HasCells()) {
        DrawFrame(painter, grid.GetFrame(), pixelRatio);
        return preview;
    }
    for (int page = 1; page <= setup.GetPageCount(); ++page) {
        const QRect cell = grid.GetCell(page);
        const QColor paper = pages.IsPageSelected(page) ? kPrintedPaper : kSkippedPaper;
        if (setup.GetPageCount() <= kMostDrawnPages) {
            const QImage sheet = RenderPage(setup, page, paper, size.width() / setup.PagesAcross * kOversampling);
            painter.drawImage(cell,
                              sheet.scaled(cell.size() * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            painter.fillRect(cell, paper);
        }
        DrawFrame(painter, cell, pixelRatio);
    }
    return preview;
}
