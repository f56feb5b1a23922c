#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class CVxImportObjectsDlg;
}

/// Makes objects from the lines of a text listing, on the current floor or in the user library. The user assigns an
/// attribute to each column in a preview of the first data line. OK imports and leaves the dialog open, so that the
/// same file can go to the other target too.
class CVxImportObjectsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxImportObjectsDlg(QWidget* parent = nullptr);
    ~CVxImportObjectsDlg() override;

    /// Imports, and stays open.
    void accept() override;

    [[nodiscard]] const std::vector<int>& GetMapping() const { return m_mapping; }

private:
    void LocalizeTexts();
    [[nodiscard]] QChar GetSeparator() const;
    void RefreshPreview();
    void ShowMapping(int row);

    void BtnOpenSourceClick();
    void ChkHeadingClick();
    void CbMappingChange(int index);
    void LsImportSelectItem(int row);
    void BtnOKClick();

    const std::unique_ptr<Ui::CVxImportObjectsDlg> m_ui;
    CVxString m_firstLine;
    CVxString m_secondLine;
    bool m_updating = false;
    std::vector<int> m_mapping;
};
