#include "app/PlanImage.h"

#include "app/MainRenderArea.h"
#include "app/MainWindow.h"
#include "app/ViewGeometry.h"
#include "core/AppDoc.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/graphics/DC.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "model/rooms/RoomTexts.h"
#include "view3d/ViewerMessages.h"
#include "widgets/Clipboard.h"
#include "widgets/StandardDialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {

[[nodiscard]] CVxString MakeCaption(const CVxAppDoc& doc)
{
    const CVxString title = doc.FilePath.GetFileTitle();
    return CVxString::Formatted("%s: %s (%sx%s %s), %s: %s", Localize("Messages", 17, "Project"),
                                title.IsEmpty() ? Localize("Messages", 8, "untitled") : title,
                                CVxString(doc.Project.Width), CVxString(doc.Project.Height),
                                GetUnitShortName(doc.Project.Unit), Localize("Messages", 7, "created"),
                                GetAppHelper().GetDateTimeText("ddddd"));
}

void UseZoom(CVxAppDoc& doc, double zoom)
{
    if (std::isfinite(zoom) && zoom > 0 && std::exchange(doc.View.Zoom, zoom) != zoom)
        doc.UpdateZoomScale();
}

void PaintImage(CVxAppDoc& doc, QImage& image, bool withCaption)
{
    const CVxOptions& options = *CVxOptions::GetInstance();
    image.fill(Qt::white);
    QPainter painter(&image);
    const std::unique_ptr<CVxDC> dc = CreatePainterDC(&painter, options.AntiAliasing);
    doc.PaintPlan(*dc, 0, 0, {0, 0, image.width(), image.height()}, doc.GetViewDrawFlags());
    if (withCaption && options.ExpAddText)
        dc->TextOut(MakeCaption(doc), 2, image.height() - 2, EVxTextAlign::Bottom, 0);
}

} // namespace

double GetExportScale(bool large)
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const double scale = CVxOptions::GetInstance()->ExpIn100 ? doc.Project.BaseZoom : doc.View.Zoom;
    return LimitExportScale({doc.Project.GetTotalWidth(), doc.Project.GetTotalHeight()}, scale, large);
}

QImage RenderPlanImage(double scale, bool withCaption)
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    const double viewZoom = doc.View.Zoom;
    UseZoom(doc, scale);
    const auto pixels = [&doc](double length) { return std::max(1, ClampToInt(length * doc.View.Zoom)); };
    QImage image(pixels(doc.Project.GetTotalWidth()), pixels(doc.Project.GetTotalHeight()), QImage::Format_ARGB32);
    if (!image.isNull())
        PaintImage(doc, image, withCaption);
    UseZoom(doc, viewZoom);
    return image;
}

void CVxMainWindow::SaveAsImage()
{
    const CVxString title = m_doc.FilePath.GetFileTitle();
    const QString filter =
        "PNG Portable Network Graphics (*.png);;JPEG (*.jpg);;BMP " + LocalizeQ("Messages", 24, "Bitmaps") + " (*.bmp)";
    const CVxString path = SelectFileToSave(this, LocalizeQ("Messages", 23, "Save as image"),
                                            title.IsEmpty() ? Localize("MainMenu", 1, "Project") : title, filter);
    if (path.IsEmpty())
        return;
    const CVxBitmapRef picture = CVxBitmap::Create(::RenderPlanImage(GetExportScale(true), true));
    if (!picture || !picture->SaveToFile(path))
        ReportUnwrittenFile(this, path);
}

void CopyPlanImageToClipboard()
{
    const QImage image = RenderPlanImage(GetExportScale(false), true);
    const QImage opaque = image.convertToFormat(QImage::Format_RGB888);
    QGuiApplication::clipboard()->setImage(opaque.isNull() ? image : opaque);
}

void CopyRoomStatisticsToClipboard()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    SetClipboardText(FormatRoomListing(doc.GetFloor(), doc.RoomModel, doc.Project.Unit, doc.Project.GetAreaUnit()));
}

QImage CVxMainWindow::RenderPlanImage()
{
    return m_renderArea->RenderViewToImage();
}

QSize CVxMainWindow::GetPlanImageSize()
{
    return m_renderArea->GetViewImageSize();
}
