#pragma once

#include <QDialog>

#include <memory>

class CVxIconCache;
class CVxProjectIconProvider;
class CVxThumbFileSystemModel;
class QFileSystemModel;
class QFontMetrics;
class QListView;
class QMenu;

namespace Ui {
class CVxProjectBrowserDlg;
}

/// Shows the projects, templates and object files of a folder by the pictures of their plans, and opens, deletes
/// and renames them. The thumbnails are drawn in the background while the dialog exists.
class CVxProjectBrowserDlg : public QDialog {
    Q_OBJECT

public:
    explicit CVxProjectBrowserDlg(QWidget* parent = nullptr);
    /// Returns at once: what the readers are still drawing is thrown away.
    ~CVxProjectBrowserDlg() override;

    /// Shows the folder's files, as a click on it in the tree does.
    void ShowFolder(const QString& folder);

private slots:
    void on_treeDirs_clicked(const QModelIndex& index);
    void on_lstFiles_doubleClicked(const QModelIndex& index);
    void on_lstFiles_customContextMenuRequested(const QPoint& pos);
    void on_fileItemOpen();
    void on_fileItemDelete();
    void on_fileItemRename();

private:
    /// The first selected file; empty when nothing is selected.
    [[nodiscard]] QString GetSelectedFile() const;
    void ReportFailure(const QString& text, const QString& path);

    const std::unique_ptr<Ui::CVxProjectBrowserDlg> m_ui;
    /// Made here when no other browser has one; then also deleted here.
    std::unique_ptr<CVxIconCache> m_ownCache;
    std::unique_ptr<QFileSystemModel> m_folderModel;
    std::unique_ptr<CVxProjectIconProvider> m_iconProvider;
    /// Its own thread asks the provider, and so the cache, for icons: it goes first.
    std::unique_ptr<CVxThumbFileSystemModel> m_fileModel;
    std::unique_ptr<QMenu> m_fileMenu;
};

/// The name that renaming my.house.vnp to `title` gives: flat.house.vnp for "flat". Empty for a title that is empty
/// or holds a "/", which would move the file.
[[nodiscard]] QString MakeRenamedFileName(const QString& fileName, const QString& title);

/// The width that the caption of an item of the browser's list may take.
[[nodiscard]] int GetBrowserCaptionWidth(const QListView& list);
/// Each line of the caption, cut in the middle to `width` where it is wider.
[[nodiscard]] QString ElideBrowserCaption(const QString& caption, const QFontMetrics& metrics, int width);
