#include "support/ChildProcess.h"
#include "support/PrivateHome.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // A child started by a test sees its parent's files; it may be killed, and so owns no folder.
    const QString sharedHome = qEnvironmentVariable(kSharedHomeVariable);
    std::optional<QTemporaryDir> home;
    if (sharedHome.isEmpty() && !home.emplace().isValid())
        qFatal("Cannot create a home folder for the tests");
    UsePrivateHome(QDir(home ? home->path() : sharedHome));

    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
