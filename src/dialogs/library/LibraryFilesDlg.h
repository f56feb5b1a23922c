#pragma once

#include "foundation/system/ExtLibraryOptions.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CVxLibraryFilesDlg;
}

/// Edits the options' list of additional object and texture libraries. The files themselves are never touched.
class CVxLibraryFilesDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxLibraryFilesDlg(QWidget* parent);
    ~CVxLibraryFilesDlg() override;

    /// Lists the file as enabled, or says why not.
    void AddFile(const CVxString& path);
    /// Whether the libraries have to be read again.
    [[nodiscard]] bool AreLibrariesChanged() const { return m_changed; }

    void accept() override;

private:
    void FillList();
    [[nodiscard]] int GetCurrentRow() const;
    void ChooseFiles();
    void RemoveCurrent();

    const std::unique_ptr<Ui::CVxLibraryFilesDlg> m_ui;
    CVxExtLibraryOptionList m_libraries;
    bool m_changed = false;
};
