#include "support/TestFiles.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray ReadFileBytes(const CVxString& path)
{
    QFile file(path.ToQString());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFileBytes(const CVxString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.GetFolder().ToQString());
    QFile file(path.ToQString());
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()) << path;
}

CVxString CVxTestFolder::Write(const CVxString& name, const QByteArray& bytes) const
{
    WriteFileBytes(Path(name), bytes);
    return Path(name);
}
