#pragma once

#include <QFileIconProvider>
#include <QFileSystemModel>

/// The project browser's file list: each file with its thumbnail, and as its text the name over its size and date.
class CVxThumbFileSystemModel : public QFileSystemModel {
    Q_OBJECT

public:
    using QFileSystemModel::QFileSystemModel;

    /// The decoration of a file is its stored thumbnail once there is one; until then what the provider gave.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    /// Repaints the file's item, which now shows its thumbnail.
    void on_newIconCreated(QString sFilename);
    /// Announces new decorations for every file of the shown folder.
    void on_iconRefresh();
};

/// The icons of the browser's file model, which its file-information thread asks for too: a project, template or
/// object file gets its thumbnail or a placeholder, and is queued for drawing; anything else gets the standard icon.
class CVxProjectIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
};

/// Whether the browser shows the file and draws its thumbnail: a regular file ending in .vnp, .mst or .vno.
bool IsBrowsedFile(const QFileInfo& info);
