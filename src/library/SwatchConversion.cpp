#include "library/SwatchConversion.h"

#include "foundation/ini/Compression.h"
#include "foundation/system/AtomicFile.h"
#include "foundation/system/Folders.h"

#include <QFile>
#include <QTextStream>

namespace {

[[nodiscard]] QByteArray JoinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QByteArray() : lines.join('\n').toUtf8() + '\n';
}

} // namespace

bool ConvertSwatchTable(const CVxString& sourcePath, const CVxString& targetPath)
{
    QFile source(sourcePath.ToQString());
    if (!source.open(QFile::ReadOnly))
        return false;
    QTextStream stream(&source);
    stream.setCodec("UTF-8");
    QStringList lines;
    while (!stream.atEnd())
        lines += stream.readLine();

    CVxAtomicFile target(targetPath);
    if (!target.IsOpen())
        return false;
    const int separator = lines.indexOf("Data");
    FilePutString(target.GetStream(), JoinLines(lines.mid(0, separator)));
    if (separator >= 0) {
        const QStringList records = lines.mid(separator + 1);
        const QByteArray table = JoinLines(records);
        FilePutString(target.GetStream(), CVxStringA::Formatted("Lines=%d\nData=%d\n", records.size(), table.size()));
        if (qint64 size = 0; !CompressBufferToFile(table.constData(), table.size(), target.GetStream(), size))
            return false;
    }
    return target.Commit();
}

void ConvertSwatchTables(const CVxString& swatchFolder)
{
    for (const CVxString& subFolder : FindFolderEntries(swatchFolder + "*.*", EVxFolderEntries::Folders)) {
        const CVxString folder = swatchFolder + subFolder + "/";
        for (const CVxString& name : FindFolderEntries(folder + "*.csv", EVxFolderEntries::Files))
            std::ignore = ConvertSwatchTable(folder + name, folder + name.GetFileTitle() + ".vnswatch");
    }
}
