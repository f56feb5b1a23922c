#include "app/CommandLine.h"

#include <QDir>

CVxCommandLine CVxCommandLine::Parse(const QStringList& arguments, const QString& programFolder)
{
    CVxCommandLine result;
    QString dataFolder = programFolder;
    for (QString argument : arguments.mid(1)) {
        if (argument == "-bd")
            dataFolder = QDir::cleanPath(dataFolder + "/../../..");
        else if (argument == "-log")
            result.Log = true;
        else if (argument == "-installer")
            result.Installer = true;
        else if (argument == "-newinstance")
            result.NewInstance = true;
        else if (!argument.isEmpty() && result.File.IsEmpty())
            result.File = QDir::cleanPath(QDir::current().absoluteFilePath(argument.replace('\\', '/')));
    }
    result.AppFolder = dataFolder.endsWith('/') ? dataFolder : dataFolder + '/';
    return result;
}
