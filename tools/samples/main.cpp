// Writes the sample projects that lie beside the program: vintora-samples --help

#include "SampleBuilder.h"
#include "Samples.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/text/Units.h"
#include "model/payloads/PartPayload.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>

#include <clocale>
#include <cstdio>

namespace {

struct Sample {
    const char* FileName;
    void (*Build)(CVxSampleBuilder&);
};

const Sample kSamples[] = {
    {"Sample.vnp", BuildFlat},
    {"House with Garden.vnp", BuildHouse},
    {"Kitchen.vnp", BuildKitchen},
    {"Office.vnp", BuildOffice},
};

/// Opens the project as the program does, and writes the scene of its 3D view.
bool WriteScene(CVxAppDoc& doc, const CVxString& project, const QDir& folder)
{
    if (!doc.OpenProject(project, true))
        return false;
    const QString title = project.GetFileTitle().ToQString();
    // The pictures go beside the scene: the project's own copies are gone once the next sample is built.
    const QString pictures = folder.filePath(title + " textures");
    if (!QDir().mkpath(pictures))
        return false;
    const CVxStringA library = "file://" + GetAppHelper().ToNarrowPath(doc.AppFolder) + "library_cs.wrl";
    return doc.ExportVrmlScene(CVxString(folder.filePath(title + ".wrl")), library, false, true,
                               CVxString(pictures + "/"));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // Area labels hold numbers as the user sees them; the program writes them anew in the user's language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QCommandLineParser options;
    options.setApplicationDescription("Builds the sample projects from the object and texture libraries beside this "
                                      "program, and saves them into the folder.");
    options.addHelpOption();
    const QCommandLineOption scenes(
        "scenes", "Also write the 3D scene of each, as the program shows it, into the folder.", "folder");
    options.addOption(scenes);
    options.addPositionalArgument("folder", "Where the projects are written, usually data/samples.");
    options.process(application);
    if (options.positionalArguments().size() != 1)
        options.showHelp(EXIT_FAILURE);
    const QDir folder(options.positionalArguments().constFirst());

    LocalizeUnitNames();
    RegisterPartPayloads();
    CVxAppDoc doc;
    doc.AppFolder = QCoreApplication::applicationDirPath() + "/";
    doc.LoadLibraries();
    for (const Sample& sample : kSamples) {
        CVxSampleBuilder builder(doc);
        sample.Build(builder);
        builder.Finish();
        const CVxString path(folder.filePath(sample.FileName));
        if (!doc.Project.SaveToFile(path)) {
            std::fprintf(stderr, "vintora-samples: cannot write %s\n", qUtf8Printable(path.ToQString()));
            return EXIT_FAILURE;
        }
        std::printf("%s\n", qUtf8Printable(path.ToQString()));
        if (options.isSet(scenes) && !WriteScene(doc, path, QDir(options.value(scenes)))) {
            std::fprintf(stderr, "vintora-samples: cannot write the scene of %s\n", qUtf8Printable(path.ToQString()));
            return EXIT_FAILURE;
        }
    }
    doc.Shutdown();
    return EXIT_SUCCESS;
}
