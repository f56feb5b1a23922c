#pragma once

#include "dialogs/output/WebPage.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class CVxExportHtml3DDlg;
}

/// Exports the open project as a web page with a picture of the plan and a 3D scene. The options keep its fields from
/// one export to the next.
class CVxExportHtml3DDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxExportHtml3DDlg(QWidget* parent = nullptr);
    ~CVxExportHtml3DDlg() override;

    /// Exports, and stays open when that is refused or fails.
    void accept() override;

private:
    void LocalizeTexts();
    void FillLists();
    void ConnectControls();
    void EnableControls();
    QSize GetDefault2DSize() const;

    /// The fields in their stored order.
    QWidgetList GetStoredFields() const;
    CVxString BuildSettingsString() const;
    void ApplySettingsString(const CVxString& settings);

    void BtnResetDefaultsClick();
    void BtnBrowseClick();

    bool ConfirmFolder();
    CVxWebPage ReadPage() const;
    bool ExportWebPage();
    void ReportError(const CVxString& text);

    const std::unique_ptr<Ui::CVxExportHtml3DDlg> m_ui;
    const double m_aspectRatio; ///< Of the plan with the space around it.
};
