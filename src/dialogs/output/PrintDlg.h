#pragma once

#include "dialogs/output/PageList.h"
#include "model/project/PrintSetup.h"

#include <QDialog>
#include <QImage>
#include <QPageLayout>

#include <memory>

class CVxProject;
class QAbstractButton;
class QPrinter;

namespace Ui {
class CVxPrintDlg;
}

/// Prints the current floor on one sheet or tiled over several, on a printer or into a PDF file.
///
/// However it is closed, it leaves its settings in the options, and in the project when the user has changed any of
/// those that the project keeps, which marks it modified, so that they are saved like any other change. The print area
/// and the page layout are edited on the plan: the dialog closes for that, and the main window opens a new one
/// afterwards.
class CVxPrintDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxPrintDlg(QWidget* parent = nullptr);
    ~CVxPrintDlg() override;

    /// Prints, and stays open when that is cancelled or fails.
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// On a screen too small for the two columns side by side, stacks them, and lets them scroll where they are still
    /// too tall.
    void showEvent(QShowEvent* event) override;

private:
    // The form and its settings (PrintDlg.cpp)

    void LocalizeTexts();
    void ConnectControls();
    [[nodiscard]] std::vector<std::pair<QAbstractButton*, bool CVxPrintSetup::*>> GetFlagBoxes() const;
    void LoadSettings(const CVxProject& project);
    void FillAutomaticTexts();
    /// Into the setup and the options, and into the project if there is one.
    void StoreSettings(CVxProject* project);
    /// What the project keeps of the dialog: its print setup, title and notes, and their fonts.
    struct StoredTexts {
        CVxString Setup, Title, Note1, Note2, TitleFont, NotesFont;
        [[nodiscard]] bool operator==(const StoredTexts& other) const;
    };
    [[nodiscard]] static StoredTexts ReadStoredTexts(const CVxProject& project);
    /// What storing would leave in a project that holds `current`.
    [[nodiscard]] StoredTexts GetStoredTexts(const StoredTexts& current) const;
    void StoreTexts(CVxProject& project) const;
    /// What every way of closing the dialog does.
    void KeepSettings();
    void EnableControls();
    void UpdateHeaderText();
    void ChooseFont(CVxFontDef& font);
    bool SetLayoutFile(const CVxString& path);

    /// Enables the text fields as their boxes are checked, and recomputes.
    void UpdateTextEdits();

    void ChkTitleClick();
    void EdTitleChange();
    void EdNote1Change();
    void RbScaleClick();
    void EdPrintInScaleChange();
    void ChkCenterHorzClick();
    void ChkHeaderClick();
    void ChkPrintAreaClick();
    void BtnFontTitleClick();
    void BtnFontNoteClick();
    void ChkScaleClick(bool checked);
    void ChkMultiPageClick();
    void EdPrintRangeChange(const QString& text);
    void BtnHeaderOpenClick();
    void BtnHeaderNewClick();
    void BtnHeaderEditClick();
    void BtnSelectPrintAreaClick();

    // The pages and their preview (PrintDlgPages.cpp)

    void UpdateAll();
    void ReadLayoutFile();
    void ReadPageBorder();
    /// False when the typed scale had to give way to the one that fits.
    bool LayOutPages();
    void UpdatePreview();
    [[nodiscard]] CVxPageList GetSelectedPages() const;
    void PaintPreview();
    void ShowPageTooltip(const QPoint& point);

    // The printers (PrintDlgPrinters.cpp)

    void CreatePrinters();
    [[nodiscard]] QPrinter& GetActivePrinter() const;
    void RememberPrinter() const;
    [[nodiscard]] QPageSize::PageSizeId GetSelectedPageSize() const;
    void SelectPaperSizeFromPrinter();
    void SelectOrientationFromPrinter();
    bool Print();
    bool PrintIntoFile();
    void ReportError(const CVxString& text);

    void BtnSetupClick();
    void CbOrientationChange();
    void CbPaperSizeChange();
    void ChkPDFClicked(bool checked);

    const std::unique_ptr<Ui::CVxPrintDlg> m_ui;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<QPrinter> m_pdfPrinter; ///< The system's if there is one, else Qt's own writer.
    CVxPrintSetup m_setup;                  ///< As the user asked for it, and as it is stored.
    CVxPrintSetup m_pages;                  ///< As it is shown and printed.
    QImage m_preview;                       ///< Null when it is out of date.
    CVxFontDef m_titleFont{"Arial", 17, true};
    CVxFontDef m_noteFont{"Arial", 11};
    CVxString m_layoutFile;
    bool m_layoutFileRead = false;
    /// A text that the dialog made up is not stored, so that it follows the project's name and size.
    bool m_automaticTitle = true;
    bool m_automaticNote = true;
    StoredTexts m_openingTexts; ///< What closing the dialog at once would store: no change of the user's.
    const bool m_inEditingMode; ///< No second mode can be started from within one.
};
