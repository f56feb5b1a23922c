#include "EngineFixture.h"

#include <QCoreApplication>
#include <QFile>

namespace {

using LibraryModels = CVxEngineTest;

TEST_F(LibraryModels, LoadWithoutAWarningAndFillTheUnitCube)
{
    QFile file(QCoreApplication::applicationDirPath() + "/library_cs.wrl");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList definitions = QString(file.readAll()).split("\nPROTO LibraryObject").mid(1);
    ASSERT_GT(definitions.size(), 250);

    for (const QString& definition : definitions) {
        const QByteArray id = definition.section(' ', 0, 0).toUtf8();
        SCOPED_TRACE(id.toStdString());
        ASSERT_TRUE(Load("PROTO LibraryObject" + definition.toUtf8() + "\nLibraryObject" + id + " {}"));
        EXPECT_EQ(TakeWarnings(), "");
        if (id == "106" || id == "289")
            continue;                               // An opening in a wall and a label have nothing to show.
        const float right = id == "96" ? 1.31f : 1; // The handle of the mug.
        const float front = id == "278" || id == "279" ? 1.89f : 1; // The sash of an open window.
        EXPECT_THAT(Bounds(), testing::Pointwise(testing::FloatNear(0.01f), {0.f, right, 0.f, 1.f, 0.f, front}));
    }
}

} // namespace
