#include "dialogs/walls/RoomMngDlg.h"

#include "draw/RoomDrawings.h"
#include "foundation/geometry/Lines.h"
#include "foundation/graphics/DC.h"
#include "foundation/graphics/Swatches.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/selection/HandleMetrics.h"
#include "ui_RoomMngDlg.h"
#include "widgets/StandardDialogs.h"

#include <QBuffer>
#include <QMouseEvent>
#include <QPainter>

namespace {

template <typename Draw>
void DrawOn(QPaintDevice* device, Draw draw)
{
    QPainter painter(device);
    draw(*CreatePainterDC(&painter, CVxOptions::GetInstance()->AntiAliasing));
}

void DrawBackground(CVxDC& dc, const QWidget& picture)
{
    DrawShadedPanel(dc, picture.width() - 1, picture.height() - 1, nullptr, false, true);
}

[[nodiscard]] bool SavePng(const QImage& image, const CVxString& path)
{
    QBuffer png;
    return image.save(&png, "PNG") && WriteBufferToFile(png.data().constData(), png.size(), path);
}

} // namespace

bool CVxRoomMngDlg::eventFilter(QObject* watched, QEvent* event)
{
    const bool plan = watched == m_ui->ImgPreview;
    if (!plan && watched != m_ui->ImgPreviewSide)
        return QDialog::eventFilter(watched, event);

    const auto position = [event] { return static_cast<QMouseEvent*>(event)->pos(); };
    switch (event->type()) {
    case QEvent::Paint:
        plan ? PaintPlanPreview() : PaintSideView();
        return true;
    case QEvent::MouseButtonPress:
        plan ? PlanPreviewMousePress(position()) : SideViewMousePress(position());
        return true;
    case QEvent::MouseMove:
        plan ? PlanPreviewMouseMove(position()) : SideViewMouseMove(position());
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void CVxRoomMngDlg::PaintPlanPreview()
{
    constexpr int kMargins = 20;
    CVxRect bounds;
    if (!GetFloor().Walls.GetBounds(bounds))
        return;

    QWidget* picture = m_ui->ImgPreview;
    const double walls = 2 * GetFloor().WallThickness;
    m_previewScale = std::min({(picture->width() - kMargins) / (bounds.Width() + walls),
                               (picture->height() - kMargins) / (bounds.Height() + walls), m_project.BaseZoom});
    m_previewOrigin = {ClampToInt((picture->width() - (bounds.left + bounds.right) * m_previewScale) / 2),
                       ClampToInt((picture->height() - (bounds.top + bounds.bottom) * m_previewScale) / 2)};
    DrawOn(picture, [&](CVxDC& dc) {
        DrawBackground(dc, *picture);
        DrawRoomsPlan(dc, m_project, m_rooms, m_selected.Record, m_selected.Run, m_project.GetAreaUnit(),
                      m_previewOrigin.x, m_previewOrigin.y, m_previewScale, m_hovered.Record, m_hovered.Run);
    });
}

int CVxRoomMngDlg::FindRunAt(const QPoint& position, const CVxRoom& record) const
{
    const std::vector<CVxIntPoint> corners =
        record.GetPolygonPoints(m_previewOrigin.x, m_previewOrigin.y, m_previewScale, EVxRoomPolygon::Outline).Points;
    if (corners.size() != record.RunNumbers.size())
        return kNone;

    const auto cornerAt = [&corners](size_t index) {
        const CVxIntPoint& corner = corners[index % corners.size()];
        return CVxPoint(corner.x, corner.y);
    };
    double limit = CVxHandleMetrics::GetEdgePickDistance() + 0.1;
    int run = kNone;
    for (size_t edge = 0; edge < corners.size(); ++edge) {
        const double distance =
            DistanceToSegment(cornerAt(edge), cornerAt(edge + 1), CVxPoint(position.x(), position.y()));
        if (distance < limit) {
            limit = distance;
            run = record.RunNumbers[edge];
        }
    }
    return run;
}

CVxRoomMngDlg::Pick CVxRoomMngDlg::PickInPlan(const QPoint& position)
{
    if (m_previewScale <= 0)
        return {};
    const CVxPoint offset(position.x() - m_previewOrigin.x, position.y() - m_previewOrigin.y);
    if (const int room = m_rooms.FindRoomAt(offset / m_previewScale); room != kNone)
        return {room, FindRunAt(position, *GetRecord(room))};

    for (int outline = static_cast<int>(m_rooms.Rooms.size()); GetRecord(outline); ++outline) {
        if (const int run = FindRunAt(position, *GetRecord(outline)); run != kNone)
            return {outline, run};
    }
    return {};
}

void CVxRoomMngDlg::PlanPreviewMousePress(const QPoint& position)
{
    if (const Pick pick = PickInPlan(position); pick.Record != kNone) {
        SelectRecord(pick.Record);
        SelectRun(pick.Run);
    }
}

void CVxRoomMngDlg::PlanPreviewMouseMove(const QPoint& position)
{
    if (m_rooms.Rooms.empty())
        return;
    Hover(PickInPlan(position));
    m_ui->ImgPreview->setCursor(m_hovered.Record != kNone ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CVxRoomMngDlg::Hover(const Pick& pick)
{
    if (pick.Record != m_hovered.Record || pick.Run != m_hovered.Run) {
        m_hovered = pick;
        m_ui->ImgPreview->update();
    }
}

void CVxRoomMngDlg::PaintSideView()
{
    QWidget* picture = m_ui->ImgPreviewSide;
    DrawOn(picture, [&](CVxDC& dc) {
        DrawBackground(dc, *picture);
        DrawRoomElevation(dc, m_project, m_rooms, m_selected.Record, m_selected.Run, picture->width(),
                          picture->height(), m_sidePieces);
    });
}

int CVxRoomMngDlg::PickInSideView(const QPoint& position)
{
    const CVxRoom* record = GetSelectedRecord();
    const size_t count = record ? std::min(m_sidePieces.size(), record->RunNumbers.size()) : 0;
    for (size_t edge = 0; edge < count; ++edge) {
        if (m_sidePieces[edge].ContainsPoint(CVxPoint(position.x(), position.y())))
            return record->RunNumbers[edge];
    }
    return kNone;
}

void CVxRoomMngDlg::SideViewMousePress(const QPoint& position)
{
    if (const int run = PickInSideView(position); run != m_selected.Run)
        SelectRun(run);
}

void CVxRoomMngDlg::SideViewMouseMove(const QPoint& position)
{
    Hover({m_selected.Record, PickInSideView(position)});
    m_ui->ImgPreviewSide->setCursor(m_hovered.Run != kNone ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CVxRoomMngDlg::BtnSideViewSaveClick()
{
    if (!GetSelectedRecord())
        return;
    const CVxString path = SelectFileToSave(this, LocalizeQ("Messages", 23, "Save as image"),
                                            GetRecordLabel(m_selected.Record).remove('/'), "PNG image (*.png)");
    if (path.IsEmpty())
        return;

    QImage image(m_ui->ImgPreviewSide->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    DrawOn(&image, [&](CVxDC& dc) {
        DrawRoomElevation(dc, m_project, m_rooms, m_selected.Record, kNone, image.width(), image.height(),
                          m_sidePieces);
    });
    if (!SavePng(image, path)) {
        GetAppHelper().MessageBox("The image could not be saved.\n" + path, Localize("Messages", 34, "Error"),
                                  EVxMsgBox::Critical, this);
    }
}
