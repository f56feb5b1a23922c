#pragma once

#include "dialogs/project/ProjectMerge.h"
#include "model/project/Project.h"

#include <QDialog>

#include <array>
#include <memory>

class QToolButton;

namespace Ui {
class CVxMergeProjectDlg;
}

/// Adds the contents of another project file to the open project, placed beside or over it, as one undo step. Until
/// OK it works on a copy of the open project, so Cancel leaves the document as it was.
class CVxMergeProjectDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CVxMergeProjectDlg(QWidget* parent = nullptr);
    ~CVxMergeProjectDlg() override;

    /// Loads the file as the project to merge; false, after a message, when it cannot be read.
    bool LoadOtherProject(const CVxString& path);
    /// Merges, unless no project is loaded yet.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    /// Longer numbers widen the dialog, and the preview with it.
    void resizeEvent(QResizeEvent* event) override;

private:
    void BtnBrowseClick();
    void BtnAlign1Click();
    void EdSxCChange();
    void ChkNewFloorClick();

    void UpdateTexts();
    void ReadShifts();
    void DrawPreview();
    void AlignByButton(EVxMergeAlignment alignment);
    void ForgetOtherProject();
    /// In the order of EVxMergeAlignment.
    [[nodiscard]] std::array<QToolButton*, 10> GetAlignButtons() const;

    const std::unique_ptr<Ui::CVxMergeProjectDlg> m_ui;
    CVxProject m_working;
    CVxProject m_other;
    bool m_loaded = false;
    CVxMergeShifts m_shifts;
    bool m_updating = true; ///< The dialog writes the shift fields itself.
    bool m_autoPlaced = false;
};
