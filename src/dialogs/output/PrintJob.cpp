#include "dialogs/output/PrintJob.h"

#include "core/AppDoc.h"
#include "dialogs/output/PageList.h"
#include "foundation/system/Folders.h"
#include "foundation/system/Options.h"
#include "model/project/PrintSetup.h"

#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>

namespace {

/// Qt reports success even when the disk took only a part of the file.
[[nodiscard]] bool IsWholePdf(const QString& path)
{
    constexpr int kTailSize = 16;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > kTailSize && file.seek(file.size() - kTailSize) &&
           file.readAll().contains("%%EOF");
}

} // namespace

EVxColorMode GetPrintColorMode(const CVxPrintSetup& setup)
{
    return setup.PrintInColor ? EVxColorMode::Unchanged : EVxColorMode::Grey;
}

void ReadPageGeometry(const QPrinter& printer, CVxPrintSetup& setup)
{
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    setup.PaperWidth = page.width();
    setup.PaperHeight = page.height();
    setup.ResolutionX = setup.ResolutionY = printer.resolution();
    setup.UnprintableMargins = CVxRect(page.left() - paper.left(), page.top() - paper.top(),
                                       paper.right() - page.right(), paper.bottom() - page.bottom());
}

bool PrintPages(QPrinter& printer, const CVxPrintSetup& setup, const CVxPageList& pages)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const int count = setup.GetPageCount();
    for (std::optional<int> page = pages.FindNext(0, count); page;) {
        CVxAppDoc::GetInstance().PrintPage(
            *CreatePainterDC(&painter, CVxOptions::GetInstance()->AntiAliasing, GetPrintColorMode(setup)), *page - 1,
            setup);
        page = pages.FindNext(*page, count);
        if (page && !printer.newPage())
            return false;
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool PrintPagesToPdf(QPrinter& printer, const CVxPrintSetup& setup, const CVxPageList& pages, const CVxString& path)
{
    const CVxString folder = GetPrivateTempPath();
    QTemporaryFile draft(folder.ToQString() + "XXXXXX.pdf");
    if (folder.IsEmpty() || !draft.open())
        return false;
    printer.setOutputFileName(draft.fileName());
    return PrintPages(printer, setup, pages) && IsWholePdf(draft.fileName()) &&
           GetAppHelper().CopyFile(draft.fileName(), path);
}
