#include "support/PeakMemory.h"

#include <QFile>

#include <gtest/gtest.h>

void ResetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    EXPECT_TRUE(clear.open(QIODevice::WriteOnly) && clear.write("5") == 1);
}

qint64 GetPeakMemory()
{
    QFile status("/proc/self/status");
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() >> 10;
    }
    return -1;
}
