#include "dialogs/output/PrintDlg.h"

#include "dialogs/output/PrintJob.h"
#include "dialogs/output/PrintPreview.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "foundation/text/Localize.h"
#include "ui_PrintDlg.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QToolTip>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kHundredthsPerCentimetre = 100;

[[nodiscard]] int GetLineHeight(const CVxFontDef& font, int resolution)
{
    return ClampToInt(std::ceil(font.Size * resolution / kPointsPerInch));
}

/// The option is what the layout falls back to for a wide border, so the two go together.
void SetPageBorder(CVxPrintSetup& setup, int hundredths)
{
    CVxOptions::GetInstance()->PageBorder = hundredths;
    setup.PageBorder = hundredths / kHundredthsPerCentimetre;
}

[[nodiscard]] bool HasRoomForDrawing(CVxPrintSetup setup)
{
    setup.PrintScale = CVxPrintSetup::kMaximize;
    return setup.ComputePages();
}

} // namespace

void CVxPrintDlg::UpdateAll()
{
    const QString printer = m_ui->ChkPdf->isChecked() ? "PDF" : m_printer->printerName();
    m_ui->LbPrinterName->setText(LocalizeQ("PrintDlg", 3, "Name:") + " " +
                                 (printer.isEmpty() ? LocalizeQ("PrintDlg", 41, "(no default printer)") : printer));
    EnableControls();
    StoreSettings(nullptr);

    ReadPageGeometry(GetActivePrinter(), m_setup);
    m_setup.LoadProjectSettings();
    // The whole font, not its size alone: a family or style chosen here shows in the preview and prints at once,
    // rather than only once the dialog has stored it and been opened again.
    m_setup.TitleFont = m_titleFont;
    m_setup.NotesFont = m_noteFont;
    m_setup.TitleHeight = GetLineHeight(m_titleFont, m_setup.ResolutionY);
    m_setup.NoteLineHeight = GetLineHeight(m_noteFont, m_setup.ResolutionY);
    ReadLayoutFile();
    ReadPageBorder();

    const bool fits = LayOutPages();
    m_ui->EdPrintInScale->setStyleSheet(fits ? "" : "QLineEdit { background-color: #FFA0A0;}");
    UpdatePreview();
}

void CVxPrintDlg::ReadLayoutFile()
{
    if (m_setup.UseCustomLayout && !std::exchange(m_layoutFileRead, true))
        ReadPageLayoutMargins(m_layoutFile, m_setup.LayoutMargins, m_setup.LayoutPageArea);
}

void CVxPrintDlg::ReadPageBorder()
{
    const int previous = CVxOptions::GetInstance()->PageBorder;
    const double typed = LineEditToNumber(m_ui->EdPageBorder, previous / kHundredthsPerCentimetre);
    // The previous border may have been chosen for a larger paper.
    for (const int border : {NearestInt(typed * kHundredthsPerCentimetre), previous, CVxOptions().PageBorder}) {
        SetPageBorder(m_setup, border);
        if (HasRoomForDrawing(m_setup))
            return;
    }
    SetPageBorder(m_setup, previous);
}

bool CVxPrintDlg::LayOutPages()
{
    const bool toScale = m_ui->RbScale->isChecked();
    m_pages = m_setup;
    if (toScale)
        m_pages.PrintScale = LineEditToNumber(m_ui->EdPrintInScale, CVxPrintSetup::kMaximize);
    if (m_pages.ComputePages())
        return true;
    // The layout is now the maximized one, and the page must not state another scale.
    m_pages.PrintScale = CVxPrintSetup::kMaximize;
    return !toScale;
}

void CVxPrintDlg::UpdatePreview()
{
    const double fitted = RoundToHundredths(m_pages.FittedScale);
    CVxString maximum;
    maximum.SetDouble(fitted, 2);
    m_ui->LbMaxScale->setText("(" + LocalizeQ("PrintDlg", 19, "max") + " 1 : " + maximum.ToQString() + ")");

    const CVxString scale = FormatLength(m_pages.PrintScale > 0 ? m_pages.PrintScale : fitted, EVxLengthStyle::Decimal);
    m_ui->ChkScaleTextScale->setText(LocalizeQ("PrintDlg", 17, "Scale:") + " 1 : " + scale.ToQString());

    QString title = LocalizeQ("ObjectPropertiesDlg", 9, "Preview");
    if (m_pages.GetPageCount() > 1)
        title += " - " + QString::number(m_pages.GetPageCount()) + " " + LocalizeQ("PrintDlg", 28, "pages");
    m_ui->BoxPreview->setTitle(title);

    m_preview = {};
    m_ui->ImgPreview->update();
}

CVxPageList CVxPrintDlg::GetSelectedPages() const
{
    const bool listed = m_ui->ChkMultiPage->isChecked() && m_ui->RbRangePages->isChecked();
    return listed ? CVxPageList(m_ui->EdPrintRange->text()) : CVxPageList();
}

bool CVxPrintDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->ImgPreview && event->type() == QEvent::Paint)
        PaintPreview();
    else if (watched == m_ui->ImgPreview && event->type() == QEvent::MouseMove)
        ShowPageTooltip(static_cast<QMouseEvent*>(event)->pos());
    else
        return QDialog::eventFilter(watched, event);
    return true;
}

void CVxPrintDlg::PaintPreview()
{
    QLabel* label = m_ui->ImgPreview;
    if (m_preview.size() != label->size() * label->devicePixelRatioF())
        m_preview = RenderPrintPreview(m_pages, GetSelectedPages(), label->size(), label->devicePixelRatioF());
    QPainter(label).drawImage(0, 0, m_preview);
}

void CVxPrintDlg::ShowPageTooltip(const QPoint& point)
{
    const std::optional<int> page = CVxPreviewGrid(m_pages, m_ui->ImgPreview->size()).FindPageAt(point);
    const QString text = page && m_pages.GetPageCount() > 1 ? QString::number(*page) : QString();
    m_ui->ImgPreview->setToolTip(text);
    if (text.isEmpty())
        QToolTip::hideText();
}
