#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

QTemporaryDir& Home()
{
    static QTemporaryDir home;
    return home;
}

} // namespace

void InitFuzzing(int* argc, char*** argv, bool widgets)
{
    const QDir home(Home().path());
    if (!Home().isValid())
        qFatal("Cannot create a home folder for fuzzing");
    qputenv("HOME", QFile::encodeName(home.path()));
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
        {nullptr, "input"},
    };
    for (const auto& [variable, folder] : folders) {
        const QString path = home.filePath(folder);
        home.mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (variable)
            qputenv(variable, QFile::encodeName(path));
    }
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about damaged input are expected by the thousand.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            fprintf(stderr, "%s\n", qPrintable(message));
            abort();
        }
    });

    // Kept to the end, which libFuzzer reaches through exit(): the platform's screens stay reachable from it.
    [[maybe_unused]] static QGuiApplication* const application =
        widgets ? new QApplication(*argc, *argv) : new QGuiApplication(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

CVxString GetFuzzFolder()
{
    return Home().path() + "/input/";
}

CVxString WriteFuzzInput(const uint8_t* data, size_t size, const char* name)
{
    const QString path = GetFuzzFolder().ToQString() + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Cannot write the fuzz input");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}
