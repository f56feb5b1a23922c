#pragma once

#include <QFileIconProvider>
#include <QFileSystemModel>

/// The project browser's file list: each file with its thumbnail, and as its text the name over its size and date.
///
/// Since the decorations come from the thumbnail cache, a new thumbnail needs only its own row announced. Setting
/// the icon provider again, which asks it about every file, is never needed: with a thousand files, doing that every
/// few thumbnails kept the window from responding for seconds.
class CVxThumbFileSystemModel : public QFileSystemModel {
    Q_OBJECT

public:
    using QFileSystemModel::QFileSystemModel;

    /// The decoration of a file is its stored thumbnail once there is one; until then what the provider gave.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
    /// Repaints the file's item, which now shows its thumbnail.
    void on_newIconCreated(QString sFilename);
};

/// The icons of the browser's file model, which its file-information thread asks for too: a project, template or
/// object file gets its thumbnail or a placeholder, and is queued for drawing; anything else gets the standard icon.
class CVxProjectIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    [[nodiscard]] QIcon icon(const QFileInfo& info) const override;
};

/// Whether the browser shows the file and draws its thumbnail: a regular file ending in .vnp, .mst or .vno.
[[nodiscard]] bool IsBrowsedFile(const QFileInfo& info);
