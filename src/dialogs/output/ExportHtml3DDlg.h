#pragma once

#include "dialogs/output/WebPage.h"

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class CVxColorPickerLabel;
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

protected:
    /// On a screen too low for it, the settings scroll beside the buttons.
    void showEvent(QShowEvent* event) override;

private:
    void LocalizeTexts();
    void FillLists();
    void ConnectControls();
    [[nodiscard]] std::vector<std::pair<QLineEdit*, CVxColorPickerLabel*>> GetColorFields() const;
    /// Writes the swatches' colours into their fields.
    void UpdateColorEdits();
    [[nodiscard]] QSize GetDefault2DSize() const;

    /// The fields in their stored order.
    [[nodiscard]] QWidgetList GetStoredFields() const;
    [[nodiscard]] CVxString BuildSettingsString() const;
    void ApplySettingsString(const CVxString& settings);

    void BtnResetDefaultsClick();
    void BtnBrowseClick();
    void ChkInclude2DClick();
    void ChkInclude3DClick();
    /// These two keep the picture in its proportions.
    void Ed2DWidthChange();
    void Ed2DHeightChange();
    /// The swatch of the colour field shows what is typed, in any form that a page takes (ParseWebColor).
    void EdBgColorChange();

    /// A colour field holds a colour (IsWebColor), or the user is told and it gets the focus.
    bool ConfirmColors();
    bool ConfirmFolder();
    /// The picture of the plan is shown at the chosen width and the height that its proportions ask for.
    [[nodiscard]] CVxWebPage ReadPage(double pictureAspectRatio) const;
    /// False, after a message, when a file could not be written.
    bool ExportWebPage(bool openAfter);
    void ReportError(const CVxString& text);

    const std::unique_ptr<Ui::CVxExportHtml3DDlg> m_ui;
    const double m_aspectRatio; ///< Of the plan view's picture, or of the plan with the space around it without one.
    bool m_updating = false;    ///< Fields that are filled in do not follow each other.
};
