#include "support/SourceTree.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

/// Every picture that a source file or form names, by its whole resource path or by the bare name of a command icon.
QSet<QString> PicturesNamedInSources()
{
    const QRegularExpression wholePath(R"(:/(?:icons|vn_3dview)/[\w/-]+\.(?:svg|png))");
    const QRegularExpression bareName(R"x("((?:tb|ctx|v3d|nav|arrowOrange)[A-Z]\w*)")x");

    QSet<QString> paths;
    for (QDirIterator files(SourcePath("src"), {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto matches = wholePath.globalMatch(text); matches.hasNext();)
            paths.insert(matches.next().captured());
        for (auto matches = bareName.globalMatch(text); matches.hasNext();)
            paths.insert(":/icons/svg/" + matches.next().captured(1) + ".svg");
    }
    return paths;
}

bool IsBlank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

TEST(IconSet, EveryPictureInUseExistsAndShowsSomething)
{
    QSet<QString> paths = PicturesNamedInSources();
    for (QDirIterator icons(":/icons/svg"); icons.hasNext();)
        paths.insert(icons.next());

    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths)
        EXPECT_FALSE(IsBlank(QImage(path))) << path.toStdString();
}
