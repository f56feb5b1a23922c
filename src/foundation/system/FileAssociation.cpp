#include "foundation/system/FileAssociation.h"

#include <QMimeDatabase>
#include <QProcess>

bool HasAssociatedProgram(const CVxString& path)
{
    constexpr int kPatienceMilliseconds = 2000;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path.ToQString(), QMimeDatabase::MatchExtension);
    QProcess query;
    query.start("xdg-mime", {"query", "default", type.name()});
    return query.waitForFinished(kPatienceMilliseconds) && !query.readAllStandardOutput().trimmed().isEmpty();
}
