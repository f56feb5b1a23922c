#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxPartListExportDlg;
}

/// The choices for copying the object listing: the separators, the heading line, the size and position components and
/// the rotation. OK keeps them in the option ListExportOptions.
class CVxPartListExportDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxPartListExportDlg(QWidget* parent = nullptr);
    ~CVxPartListExportDlg() override;

    /// A text of five characters or fewer leaves the form as it is.
    void LoadSettings(const CVxStringA& text);
    [[nodiscard]] CVxStringA BuildSettings() const;

private:
    void LocalizeTexts();
    void BtnOKClick();
    void ChkSizeAllClick();
    void ChkPosAllClick();
    void ChkSizeWClick();
    void ChkPosXClick();

    const std::unique_ptr<Ui::CVxPartListExportDlg> m_ui;
    CVxString m_sizeSeparator;
    CVxString m_positionSeparator;
    CVxString m_columnSeparator;
};
