#pragma once

#include "library/ColorSwatch.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxColorSwatchDlg;
}

/// Lets the user pick a colour from the swatch books, beginning at the entry nearest to a given colour.
/// It remembers its books in the options, also when it is cancelled.
class CVxColorSwatchDlg : public QDialog {
    Q_OBJECT

public:
    CVxColorSwatchDlg(uint32_t initialColor, QWidget* parent);
    ~CVxColorSwatchDlg() override;

    [[nodiscard]] uint32_t GetChosenColor() const { return m_chosenColor; }
    /// Null when no book of the chosen kind is offered.
    [[nodiscard]] const CVxColorSwatch* GetCurrentSwatch() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RestoreOptions();
    void SetUpTable();
    CVxString& RememberedBook();

    void FillSwatchCombo();
    void ShowBook();
    void ShowGroup();
    /// Sets the width of the cells and answers how many go into a row.
    int FitColumns();
    void FillTable();
    void ChooseEntry(int index);
    void UpdateResultImage();
    /// Makes a swatch file from every table in the books' folders.
    void on_btnEncrypt_clicked();

    const std::unique_ptr<Ui::CVxColorSwatchDlg> m_ui;
    const uint32_t m_initialColor;
    uint32_t m_chosenColor;
    int m_chosenEntry = -1;
    int m_cellWidth = 0;
    CVxString m_standardBook;
    CVxString m_brandBook;
};
