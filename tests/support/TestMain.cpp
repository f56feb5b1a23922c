#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Points every per-user folder into `home`, so that tests neither see the developer's files nor each other's.
void UseHome(const QDir& home)
{
    const struct {
        const char* Variable;
        const char* Folder;
    } folders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
    };

    qputenv("HOME", QFile::encodeName(home.path()));
    for (const auto& [variable, folder] : folders) {
        const QString path = home.filePath(folder);
        home.mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    if (!home.isValid())
        qFatal("Cannot create a home folder for the tests");
    UseHome(home.path());

    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
