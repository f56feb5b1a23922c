#include "support/SourceTree.h"

#include <QDir>

QString SourcePath(const QString& relativePath)
{
    return QDir(QStringLiteral(VINTORA_SOURCE_DIR)).filePath(relativePath);
}
