#include "app/AboutText.h"
#include "foundation/text/Localize.h"
#include "support/SourceTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

/// The build's own version, "9.5.6.619", as the project's top file declares it.
QString DeclaredBuild()
{
    const QRegularExpressionMatch match = QRegularExpression(R"(project\(Vintora VERSION (\d+\.\d+\.\d+\.\d+))")
                                              .match(ReadText(SourcePath("CMakeLists.txt")));
    return match.captured(1);
}

/// A file that the build writes beside the programs, in the folder above theirs.
QString BuiltFile(const QString& name)
{
    return QCoreApplication::applicationDirPath() + "/../" + name;
}

// A user who reports a fault names the version that the About box shows; the package that was installed, its menu
// entry, the news of Help > What's New and the README must name the same.
TEST(Version, TheAboutBoxThePackageTheDesktopEntryTheNewsAndTheReadmeNameTheBuildsVersion)
{
    const QString build = DeclaredBuild();
    ASSERT_FALSE(build.isEmpty());
    const QString version = build.section('.', 0, 2);

    CVxLocalize::GetInstance().Clear();
    EXPECT_THAT(GetAboutText().ToQString().toStdString(),
                HasSubstr(QString("Vintora, version %1 (%2) ").arg(version, build).toStdString()));

    const std::pair<QString, QString> places[] = {
        {BuiltFile("CPackConfig.cmake"), QString(R"(set(CPACK_PACKAGE_VERSION "%1"))").arg(version)},
        {BuiltFile("desktop/vintora.desktop"), QString("\nX-Vintora-Version=%1\n").arg(version)},
        {SourcePath("README.md"), QString("vintora_%1_amd64.deb").arg(version)},
        {SourcePath("data/whatsnew.txt"), QString("What's new in Vintora %1\n").arg(version)},
    };
    for (const auto& [file, naming] : places) {
        const QString text = ReadText(file);
        ASSERT_FALSE(text.isEmpty()) << file.toStdString();
        EXPECT_THAT(text.toStdString(), HasSubstr(naming.toStdString())) << file.toStdString();
    }
    // No other version of the program may linger in the README.
    const QRegularExpression packageNames(R"(vintora_([^_\s]+)_amd64\.deb)");
    for (auto match = packageNames.globalMatch(ReadText(SourcePath("README.md"))); match.hasNext();)
        EXPECT_EQ(match.next().captured(1).toStdString(), version.toStdString());
}

} // namespace
