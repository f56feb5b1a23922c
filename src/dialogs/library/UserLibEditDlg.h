#pragma once

#include "foundation/text/String.h"

#include <QDialog>

#include <functional>
#include <memory>

class CVxUserLibrary;

namespace Ui {
class CVxUserLibEditDlg;
}

/// Manages the user's own pages and objects in the document's library. Every change is saved at once.
class CVxUserLibEditDlg : public QDialog {
    Q_OBJECT

public:
    /// `page` is the one to show first.
    explicit CVxUserLibEditDlg(QWidget* parent, int page = 0);
    ~CVxUserLibEditDlg() override;

    // These report their own failures.

    /// Adds the objects of an object or project file to the page that is shown.
    void ImportObjects(const CVxString& path);
    void MergeLibraryFile(const CVxString& path);
    void ExportLibraryFile(const CVxString& path);

private:
    void ApplyLanguage();
    void ConnectObjectButtons();
    void ConnectFileButtons();

    [[nodiscard]] int GetPage() const;
    void FillPages(int page);
    void FillObjects();
    void UpdateButtons();

    /// Empty when cancelled, and after a message for the name of a page other than `ownPage`.
    CVxString AskForPageName(const CVxString& title, int ownPage);
    void AddPage();
    void RenamePage();
    void RemovePage();
    void ChangeCurrentObject(const std::function<void(int libraryIndex)>& change);
    void ShowMenu(const QPoint& screenPosition, int libraryIndex);

    const std::unique_ptr<Ui::CVxUserLibEditDlg> m_ui;
    CVxUserLibrary& m_library;
};
