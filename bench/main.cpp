#include "bench/BenchSession.h"
#include "bench/EngineBenchmarks.h"
#include "bench/PlanBenchmarks.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/// The value after that option, or null.
const char* FindOption(int argc, char** argv, const char* option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "vintora-bench: cannot create a home folder\n");
        return EXIT_FAILURE;
    }
    UsePrivateHome(home.path());
    qputenv("LC_ALL", "C.UTF-8");
    // The offscreen platform's screen is too small for a plan view of 1600 x 1000, so a virtual X server serves.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");

    const char* houseToWrite = FindOption(argc, argv, "--write-house");
    const char* picturesFolder = FindOption(argc, argv, "--write-plans");
    const char* memoryEdits = FindOption(argc, argv, "--memory");
    const char* filesFolder = FindOption(argc, argv, "--write-files");
    if (!houseToWrite && !picturesFolder && !memoryEdits && !filesFolder)
        benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QApplication::style()->standardPalette());

    CVxBenchSession session;
    if (houseToWrite) {
        const CVxString path = QDir::current().absoluteFilePath(QString::fromLocal8Bit(houseToWrite));
        if (!session.WriteHouse(path, EVxBenchSize::Middle)) {
            std::fprintf(stderr, "vintora-bench: cannot write %s\n", houseToWrite);
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    }
    if (picturesFolder)
        return WritePlanPictures(QString::fromLocal8Bit(picturesFolder)) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (filesFolder)
        return WriteHouseFiles(QString::fromLocal8Bit(filesFolder)) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (memoryEdits)
        return ReportMemory(std::atoi(memoryEdits)) ? EXIT_SUCCESS : EXIT_FAILURE;

    RegisterPlanBenchmarks();
    RegisterEngineBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
