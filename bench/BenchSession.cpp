#include "bench/BenchSession.h"

#include "app/MainRenderArea.h"
#include "app/MainWindow.h"
#include "core/AppDoc.h"
#include "foundation/graphics/Bitmap.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "foundation/text/Localize.h"

#include <QApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

CVxBenchSession* g_session = nullptr;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "vintora-bench: %s\n", what);
    std::exit(EXIT_FAILURE);
}

} // namespace

CVxBenchSession::CVxBenchSession()
{
    g_session = this;
    CVxOptions& options = *CVxOptions::GetInstance();
    options = {};
    options.Language = 1033;
    options.Country = "US";
    options.MainWndMax = false;

    Doc = std::make_unique<CVxAppDoc>();
    Window = std::make_unique<CVxMainWindow>(
        CVxCommandLine::Parse(QStringList("vintora"), QApplication::applicationDirPath()));
    QEventLoop loop;
    QObject::connect(Window.get(), &CVxMainWindow::started, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, [] { Fail("the main window did not start within a minute"); });
    Window->show();
    QApplication::setActiveWindow(Window.get());
    loop.exec();
    // Set after the start, which reads the options: the window would fit itself to each plan.
    CVxOptions::GetInstance()->Autosize = false;
    SizeView();
}

CVxBenchSession::~CVxBenchSession()
{
    Window.reset();
    Doc.reset();
    CVxLocalize::GetInstance().Clear();
    g_session = nullptr;
}

CVxBenchSession& CVxBenchSession::Get()
{
    return *g_session;
}

const char* CVxBenchSession::NameOf(EVxBenchSize size)
{
    switch (size) {
    case EVxBenchSize::Tenth:
        return "tenth";
    case EVxBenchSize::Middle:
        return "middle";
    case EVxBenchSize::Tenfold:
        return "tenfold";
    case EVxBenchSize::Textured:
        return "textured";
    }
    return "";
}

double CVxBenchSession::FactorOf(EVxBenchSize size)
{
    return size == EVxBenchSize::Tenth ? 0.1 : size == EVxBenchSize::Tenfold ? 10 : 1;
}

CVxString CVxBenchSession::TempPath(const char* name) const
{
    return m_folder.filePath(name);
}

bool CVxBenchSession::WriteHouse(const CVxString& path, EVxBenchSize size)
{
    CVxProject house = MakeBenchHouse(CVxHouseSize::Scaled(FactorOf(size)), Doc->Library, Doc->AppFolder);
    if (size == EVxBenchSize::Textured && !LayPhotoFloors(house, m_folder.filePath("photos")))
        return false;
    const bool saved = house.SaveToFile(path);
    house.ClearWorkFolder();
    return saved;
}

CVxString CVxBenchSession::HousePath(EVxBenchSize size)
{
    if (const auto found = m_houses.find(size); found != m_houses.end())
        return found->second;
    const CVxString path = TempPath((QString(NameOf(size)) + ".vnp").toUtf8().constData());
    if (!WriteHouse(path, size))
        Fail("cannot save the generated house");
    m_houses[size] = path;
    if (size == EVxBenchSize::Textured) {
        // As the user's file would be: its plan was shown before it was saved, so it carries the smaller copies of
        // the photos that the plan is painted from.
        Reopen(size);
        WaitForPicturesDecodedAside();
        if (!Doc->Project.SaveToFile(path))
            Fail("cannot save the generated house");
    }
    return path;
}

CVxString CVxBenchSession::WriteScene(const CVxHouseSize& size, const char* name)
{
    const CVxString house = TempPath((QString(name) + ".vnp").toUtf8().constData());
    if (!MakeBenchHouse(size, Doc->Library, Doc->AppFolder).SaveToFile(house))
        Fail("cannot save the generated house");
    m_open.reset();
    if (!Doc->OpenProject(house))
        Fail("cannot open the generated house");
    const CVxString scene = TempPath(name);
    // As the program's own 3D view asks for it.
    const CVxStringA library = "file://" + GetAppHelper().ToNarrowPath(Doc->AppFolder) + "library_cs.wrl";
    if (!Doc->ExportVrmlScene(scene, library, false, true))
        Fail("cannot write the scene");
    return scene;
}

void CVxBenchSession::Use(EVxBenchSize size)
{
    if (m_open != size) {
        Reopen(size);
    } else if (Window->GetRenderArea()->size() != QSize(kViewWidth, kViewHeight)) {
        SizeView();
        Window->ProcessCommand(EVxCommand::BestFit);
        Settle();
    }
}

void CVxBenchSession::Reopen(EVxBenchSize size)
{
    const CVxString path = HousePath(size);
    m_open.reset();
    if (!Doc->OpenProject(path))
        Fail("cannot open the generated house");
    m_open = size;
    SizeView();
    Window->ProcessCommand(EVxCommand::BestFit);
    Settle();
}

void CVxBenchSession::CloseHouse()
{
    m_open.reset();
    Doc->CloseProject();
    Doc->NewProject();
    Window->ProcessCommand(EVxCommand::BestFit);
    // The paint lets go of the pictures that the house's plan held.
    Settle();
}

void CVxBenchSession::Settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
    // The measurements run outside an event loop, which would delete what was left for it to delete.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CVxBenchSession::SizeView()
{
    // The window places and sizes itself after its start, and the X server answers a resize later.
    CVxMainRenderArea* area = Window->GetRenderArea();
    const QSize wanted(kViewWidth, kViewHeight);
    for (int attempt = 0; attempt < 50 && area->size() != wanted; ++attempt) {
        Window->resize(Window->size() + wanted - area->size());
        QThread::msleep(20);
        Settle();
    }
    if (area->size() != wanted)
        Fail("cannot size the plan view to 1600 x 1000: the screen is too small");
}
