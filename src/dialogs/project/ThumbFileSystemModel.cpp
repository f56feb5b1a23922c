#include "dialogs/project/ThumbFileSystemModel.h"

#include "dialogs/project/IconCache.h"

namespace {

enum Column { kNameColumn = 0, kSizeColumn = 1, kDateColumn = 3 };

} // namespace

QVariant CVxThumbFileSystemModel::data(const QModelIndex& index, int role) const
{
    if (index.column() != kNameColumn)
        return QFileSystemModel::data(index, role);
    // The view may cut either line of the caption, so the tool tip holds both whole.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const auto textOf = [&](int column) {
            return QFileSystemModel::data(index.siblingAtColumn(column), Qt::DisplayRole).toString();
        };
        return QString(textOf(kNameColumn) + '\n' + textOf(kSizeColumn) + QLatin1String("; ") + textOf(kDateColumn));
    }
    if (role == Qt::DecorationRole && !isDir(index)) {
        if (CVxIconCache* cache = GetIconCache()) {
            if (const QIcon thumbnail = cache->FindThumbnail(filePath(index)); !thumbnail.isNull())
                return thumbnail;
        }
    }
    return QFileSystemModel::data(index, role);
}

void CVxThumbFileSystemModel::on_newIconCreated(QString sFilename)
{
    const QModelIndex item = index(sFilename, kNameColumn);
    if (item.isValid())
        emit dataChanged(item, item);
}

QIcon CVxProjectIconProvider::icon(const QFileInfo& info) const
{
    // Other files must not be read as projects: a film or a disk image would keep a reader busy for nothing.
    CVxIconCache* cache = GetIconCache();
    return cache && IsBrowsedFile(info) ? cache->GetIcon(info.filePath()) : QFileIconProvider::icon(info);
}

bool IsBrowsedFile(const QFileInfo& info)
{
    const QString suffix = info.suffix().toLower();
    return info.isFile() &&
           (suffix == QLatin1String("vnp") || suffix == QLatin1String("mst") || suffix == QLatin1String("vno"));
}
