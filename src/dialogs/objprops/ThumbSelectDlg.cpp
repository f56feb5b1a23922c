#include "dialogs/objprops/ThumbSelectDlg.h"

#include "core/AppDoc.h"
#include "dialogs/objprops/ObjectPreview.h"
#include "foundation/graphics/DCScopes.h"
#include "library/IconStrip.h"
#include "ui_ThumbSelectDlg.h"
#include "widgets/ColorPickerLabel.h"
#include "widgets/DialogSetup.h"
#include "widgets/ThumbBorderWidget.h"

#include <QMouseEvent>
#include <QScreen>

namespace {

constexpr int kVariantCellSize = 100;
constexpr int kScreenMargins = 60;
constexpr QSizeF kFrameOfEmptyPart(100, 150);

constexpr uint32_t kBackground = 0xFAF3EE;
constexpr uint32_t kSelectionOutline = 0xFF9933;
constexpr uint32_t kSelectionRim = 0xFFEFE0;
constexpr uint32_t kSelectionTop = 0xFFEDDA;
constexpr uint32_t kSelectionBottom = 0xFFD9B4;
constexpr uint32_t kStripSelection = 0x0000FF;

void DrawThumbBackground(CVxDC& dc, const QSize& size)
{
    const CVxAntialiasingScope sharp(dc, false);
    const CVxPenScope pen(dc, EVxPenStyle::None, 0, kColorBlack);
    const CVxBrushScope brush(dc, kBackground);
    dc.Rectangle(0, 0, size.width() + 1, size.height() + 1);
}

[[nodiscard]] CVxPreviewFit FitVariant(const CVxPart& part)
{
    const double height = IsSubTypeSideView(part.Type, part.LibObjID) ? part.ZHeight : part.Height;
    const QSizeF frame = CVxRect(0, 0, part.Width, height).IsEmpty() ? kFrameOfEmptyPart : QSizeF(part.Width, height);
    return FitIntoPreview(frame.width(), frame.height(), {kVariantCellSize, kVariantCellSize});
}

} // namespace

CVxThumbSelectDlg::CVxThumbSelectDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxThumbSelectDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    m_hoverFrame = new CVxThumbBorderWidget(this);
    m_hoverFrame->hide();
    m_ui->ThumbImage->installEventFilter(this);
}

CVxThumbSelectDlg::~CVxThumbSelectDlg() = default;

void CVxThumbSelectDlg::ShowVariants(CVxPart part, int currentIndex, EVxVariantKind kind)
{
    const bool handles = kind == EVxVariantKind::HandleType;
    setWindowTitle(handles ? LocalizeQ("ObjectPropertiesDlg", 45, "Handle type")
                           : LocalizeQ("ObjectPropertiesDlg", 37, "Appearance"));
    m_count = handles ? GetHandleTypeCount(part.Type, part.LibObjID) : GetSubTypeCount(part.Type, part.LibObjID);
    m_cellSize = kVariantCellSize;
    const int square = static_cast<int>(std::ceil(std::sqrt(m_count)));
    m_columns = std::clamp(GetRoomOnScreen().width() / m_cellSize, 1, square);
    m_selection = currentIndex >= 0 && currentIndex < m_count ? currentIndex + 1 : 0;

    part.SnapsToWall = false;
    part.Rotation = 0;
    part.InvalidateCorners();
    const CVxPreviewFit fit = FitVariant(part);
    ShowPicture(GetGridSize(), [&](CVxDC& dc) {
        DrawSelectedCell(dc);
        const CVxPenScope pen(dc, EVxPenStyle::Solid, 0, part.LineColor);
        for (int index = 0; index < m_count; ++index) {
            if (handles)
                part.HandleType = index;
            else
                part.SubType = static_cast<uint16_t>(index);
            const CVxIntRect cell = GetCellRect(index + 1);
            part.DrawElevation(dc, ResolveUnit(EVxUnit::Project), cell.left + fit.TopLeft.x, cell.top + fit.TopLeft.y,
                               fit.Scale, false);
        }
    });
}

bool CVxThumbSelectDlg::ShowIconStrip(const CVxString& fileName, int currentNumber)
{
    setWindowTitle(LocalizeQ("ObjectAdvancedPropertiesDlg", 13, "Thumbnail"));
    const CVxIconStrip* loaded = CVxAppDoc::GetInstance().FindIconStrip(fileName);
    const CVxIconStrip strip = loaded ? *loaded : LoadIconStrip(fileName, fileName);
    if (strip.GetCellCount() == 0)
        return false;
    m_count = strip.GetCellCount();
    m_columns = strip.GetCellsPerRow();
    m_selection = strip.HasCell(currentNumber) ? currentNumber : 0;

    const QSize picture(strip.Picture->GetWidth(), strip.Picture->GetHeight());
    const QSizeF room = GetRoomOnScreen();
    const double scale = std::min({1.0, room.width() / picture.width(), room.height() / picture.height()});
    m_cellSize = std::max(1, static_cast<int>(CVxIconStrip::kCellSize * scale));
    const QSize size = scale < 1 ? GetGridSize() : picture;
    ShowPicture(size, [&](CVxDC& dc) {
        if (strip.Picture->HasAlpha())
            DrawSelectedCell(dc);
        const bool dense = strip.HasDenseCells() && devicePixelRatioF() > 1;
        dc.DrawBitmap(0, 0, size.width(), size.height(), 0, dense ? strip.DensePicture : strip.Picture, true);
        if (!strip.Picture->HasAlpha())
            DrawStripSelection(dc);
    });
    return true;
}

QSize CVxThumbSelectDlg::GetRoomOnScreen() const
{
    return screen()->availableSize() - QSize(kScreenMargins, kScreenMargins);
}

QSize CVxThumbSelectDlg::GetGridSize() const
{
    return QSize(m_columns, (m_count + m_columns - 1) / m_columns) * m_cellSize;
}

CVxIntRect CVxThumbSelectDlg::GetCellRect(int number) const
{
    const int left = (number - 1) % m_columns * m_cellSize;
    const int top = (number - 1) / m_columns * m_cellSize;
    return {left, top, left + m_cellSize, top + m_cellSize};
}

void CVxThumbSelectDlg::ShowPicture(const QSize& size, const std::function<void(CVxDC&)>& drawCells)
{
    m_hovered = 0;
    m_ui->ThumbImage->setFixedSize(size);
    m_ui->ThumbImage->setPixmap(DrawPixmapFor(this, size, [&](CVxDC& dc) {
        DrawThumbBackground(dc, size);
        drawCells(dc);
    }));
}

void CVxThumbSelectDlg::DrawSelectedCell(CVxDC& dc) const
{
    if (m_selection == 0)
        return;
    const CVxIntRect cell = GetCellRect(m_selection);
    const CVxPenScope outline(dc, kSelectionOutline);
    const CVxBrushScope rim(dc, kSelectionRim);
    dc.RoundRect(cell.left, cell.top, cell.right - 1, cell.bottom - 1, 2);

    const CVxAntialiasingScope sharp(dc, false);
    const CVxPenScope noOutline(dc, EVxPenStyle::None, 0, kColorBlack);
    dc.PushGradientBrush(kSelectionTop, kSelectionBottom, 90, cell);
    dc.Rectangle(cell.left + 3, cell.top + 3, cell.right - 2, cell.bottom - 2);
    dc.PopBrush();
}

void CVxThumbSelectDlg::DrawStripSelection(CVxDC& dc) const
{
    if (m_selection == 0)
        return;
    const CVxIntRect cell = GetCellRect(m_selection);
    const CVxAntialiasingScope sharp(dc, false);
    const CVxPenScope pen(dc, EVxPenStyle::Solid, 3, kStripSelection);
    const CVxBrushScope hollow(dc, EVxBrushStyle::None);
    dc.Rectangle(cell.left, cell.top, cell.right, cell.bottom);
}

void CVxThumbSelectDlg::HoverAt(const QPoint& position)
{
    const int column = position.x() / m_cellSize;
    const int number = position.y() / m_cellSize * m_columns + column + 1;
    if (position.x() >= 0 && position.y() >= 0 && column < m_columns && number <= m_count) {
        m_hovered = number;
        const CVxIntRect cell = GetCellRect(number);
        m_hoverFrame->PlaceOver(m_ui->ThumbImage, cell.left, cell.top, m_cellSize, m_cellSize);
    }
    m_hoverFrame->setVisible(m_hovered != 0);
}

bool CVxThumbSelectDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        HoverAt(static_cast<QMouseEvent*>(event)->pos());
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && m_hovered != 0) {
        m_selection = m_hovered;
        accept();
        return true;
    }
    if (event->type() == QEvent::Leave)
        m_hoverFrame->hide();
    return QDialog::eventFilter(watched, event);
}
