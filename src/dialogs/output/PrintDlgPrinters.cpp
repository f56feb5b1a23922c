#include "dialogs/output/PrintDlg.h"

#include "core/AppDoc.h"
#include "dialogs/output/PrintJob.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"
#include "ui_PrintDlg.h"
#include "widgets/StandardDialogs.h"
#include "widgets/WaitCursor.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr std::pair<const char*, QPageSize::PageSizeId> kPaperSizes[] = {
    {"A4", QPageSize::A4}, {"A3", QPageSize::A3},         {"A2", QPageSize::A2},       {"A1", QPageSize::A1},
    {"A0", QPageSize::A0}, {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}, {"Tabloid", QPageSize::Tabloid},
};

/// The printer that the last print dialog of this run ended on.
[[nodiscard]] QString& RememberedPrinterName()
{
    static QString name;
    return name;
}

/// Null when no printer of that name is installed.
[[nodiscard]] std::unique_ptr<QPrinter> FindPrinter(const QString& name)
{
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return nullptr;
    return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

[[nodiscard]] std::unique_ptr<QPrinter> FindPrinterOrDefault(const QString& name)
{
    std::unique_ptr<QPrinter> printer = FindPrinter(name);
    return printer ? std::move(printer) : std::make_unique<QPrinter>(QPrinter::HighResolution);
}

[[nodiscard]] bool HasInstalledPrinter()
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

[[nodiscard]] std::unique_ptr<QPrinter> FindSystemPdfPrinter()
{
    return FindPrinter("Microsoft Print to PDF");
}

/// A printer that failed to start stays active for good, and then refuses other settings.
void Renew(std::unique_ptr<QPrinter>& printer)
{
    const QPageLayout page = printer->pageLayout();
    printer = FindPrinterOrDefault(printer->printerName());
    printer->setPageLayout(page);
}

[[nodiscard]] bool WritesPdfItself(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat;
}

/// A size without an item shows as the first.
void SelectPaperSize(QComboBox* sizes, int pageSizeId)
{
    sizes->setCurrentIndex(std::max(sizes->findData(pageSizeId), 0));
}

[[nodiscard]] QPageLayout::Orientation GetOrientation(const QComboBox* orientations)
{
    return orientations->currentIndex() == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

void CVxPrintDlg::CreatePrinters()
{
    m_printer = FindPrinterOrDefault(RememberedPrinterName());
    m_pdfPrinter = FindSystemPdfPrinter();
    if (!m_pdfPrinter) {
        m_pdfPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pdfPrinter->setOutputFormat(QPrinter::PdfFormat);
    }

    for (const auto& [name, id] : kPaperSizes)
        m_ui->CbPaperSize->addItem(name, id);
    // Without any printer only the file can be written, so the dialog does not begin with an error.
    if (!HasInstalledPrinter())
        m_ui->ChkPdf->setChecked(true);
    if (m_ui->ChkPdf->isChecked()) {
        SelectPaperSize(m_ui->CbPaperSize, CVxOptions::GetInstance()->PrintPaperSize);
        m_pdfPrinter->setPageSize(QPageSize(GetSelectedPageSize()));
    }
    GetActivePrinter().setPageOrientation(GetOrientation(m_ui->CbOrientation));
    SelectPaperSizeFromPrinter();
}

QPrinter& CVxPrintDlg::GetActivePrinter() const
{
    return m_ui->ChkPdf->isChecked() ? *m_pdfPrinter : *m_printer;
}

void CVxPrintDlg::RememberPrinter() const
{
    RememberedPrinterName() = m_printer->printerName();
}

QPageSize::PageSizeId CVxPrintDlg::GetSelectedPageSize() const
{
    return kPaperSizes[std::max(m_ui->CbPaperSize->currentIndex(), 0)].second;
}

void CVxPrintDlg::SelectPaperSizeFromPrinter()
{
    SelectPaperSize(m_ui->CbPaperSize, GetActivePrinter().pageLayout().pageSize().id());
}

void CVxPrintDlg::SelectOrientationFromPrinter()
{
    m_ui->CbOrientation->setCurrentIndex(GetActivePrinter().pageLayout().orientation() == QPageLayout::Landscape);
}

void CVxPrintDlg::BtnSetupClick()
{
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setOptions({});
    if (dialog.exec() != QDialog::Accepted)
        return;
    SelectOrientationFromPrinter();
    UpdateAll();
}

void CVxPrintDlg::CbOrientationChange()
{
    GetActivePrinter().setPageOrientation(GetOrientation(m_ui->CbOrientation));
    UpdateAll();
}

void CVxPrintDlg::CbPaperSizeChange()
{
    GetActivePrinter().setPageSize(QPageSize(GetSelectedPageSize()));
    UpdateAll();
}

void CVxPrintDlg::ChkPDFClicked(bool checked)
{
    // Qt's writer has no paper of its own, so the page stays as it is.
    if (WritesPdfItself(*m_pdfPrinter)) {
        const QPageLayout page = (checked ? m_printer : m_pdfPrinter)->pageLayout();
        GetActivePrinter().setPageSize(page.pageSize());
        GetActivePrinter().setPageOrientation(page.orientation());
    }
    SelectPaperSizeFromPrinter();
    SelectOrientationFromPrinter();
    UpdateAll();
}

bool CVxPrintDlg::Print()
{
    const CVxPageList pages = GetSelectedPages();
    if (!pages.FindNext(0, m_pages.GetPageCount())) {
        ReportError(Localize("PrintDlg", 42, "The print range holds none of the pages."));
        m_ui->EdPrintRange->setFocus();
        return false;
    }
    if (m_ui->ChkPdf->isChecked() && WritesPdfItself(*m_pdfPrinter))
        return PrintIntoFile();
    if (WithWaitCursor([&] { return PrintPages(GetActivePrinter(), m_pages, pages); }))
        return true;
    Renew(m_ui->ChkPdf->isChecked() ? m_pdfPrinter : m_printer);
    ReportError(Localize("PrintDlg", 43, "Printing failed. Check the printer, or choose PDF to print into a file."));
    return false;
}

bool CVxPrintDlg::PrintIntoFile()
{
    const CVxString title = CVxAppDoc::GetInstance().FilePath.GetFileTitle();
    const CVxString name = title.IsEmpty() ? Localize("MainMenu", 1, "Project") : title;
    const CVxString path = SelectFileToSave(this, windowTitle() + " - PDF", name + ".pdf", "PDF (*.pdf)");
    if (path.IsEmpty())
        return false;
    if (!WithWaitCursor([&] { return PrintPagesToPdf(*m_pdfPrinter, m_pages, GetSelectedPages(), path); })) {
        ReportError(Localize("PrintDlg", 44, "The PDF file could not be written:") + "\n" + path);
        return false;
    }
    GetAppHelper().OpenUrl(path);
    return true;
}

void CVxPrintDlg::ReportError(const CVxString& text)
{
    GetAppHelper().MessageBox(text, Localize("Messages", 34, "Error"), EVxMsgBox::Critical, this);
}
