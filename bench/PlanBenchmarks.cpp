#include "bench/PlanBenchmarks.h"

#include "app/MainRenderArea.h"
#include "app/MainWindow.h"
#include "bench/BenchSession.h"
#include "core/AppDoc.h"
#include "foundation/system/AppHelperCallback.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

using Session = CVxBenchSession;

CVxMainRenderArea& Area()
{
    return *Session::Get().Window->GetRenderArea();
}

CVxAppDoc& Doc()
{
    return *Session::Get().Doc;
}

/// Where a plan point lies in the plan view's widget.
QPoint InView(const CVxPoint& plan)
{
    const CVxPoint canvas = Doc().View.PlanToCanvas(plan);
    return QPoint(ClampToInt(canvas.x), ClampToInt(canvas.y)) + Area().ScrollOffset;
}

void SendMouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Area().mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&Area(), &event);
}

/// The first object of the current floor with that caption in the library, or -1.
int FindObject(const char* caption)
{
    const CVxPartSlots& parts = Doc().GetFloor().Parts;
    const int libraryIndex = Doc().Library.FindObjectByCaption(caption);
    if (libraryIndex < 0)
        return -1;
    const int libObjId = Doc().Library.Parts.at(libraryIndex).LibObjID;
    for (int i = 0; i < parts.GetSlotCount(); ++i) {
        if (parts.IsUsed(i) && parts.at(i).LibObjID == libObjId && parts.at(i).Caption == CVxString(caption))
            return i;
    }
    return -1;
}

/// Counts the paint events of the plan view while it lives, to show that a step was drawn.
class CPaintCounter : public QObject {
public:
    CPaintCounter() { Area().installEventFilter(this); }
    ~CPaintCounter() override { Area().removeEventFilter(this); }

    void Report(benchmark::State& state) const
    {
        state.counters["paints"] = benchmark::Counter(m_paints, benchmark::Counter::kAvgIterations);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        m_paints += event->type() == QEvent::Paint;
        return false;
    }

private:
    int m_paints = 0;
};

CVxPoint CentreOf(const CVxPart& part)
{
    return {part.PosX + part.Width / 2, part.PosY + part.Height / 2};
}

void Paint(benchmark::State& state)
{
    QImage image(Area().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Area().render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["width"] = image.width();
    state.counters["height"] = image.height();
}

void Open(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().HousePath(size);
    for (auto _ : state)
        Session::Get().Reopen(size);
    state.counters["parts"] = Doc().GetFloor().Parts.GetUsedCount();
    state.counters["walls"] = static_cast<double>(Doc().GetFloor().Walls.Walls.size());
    state.counters["planWidth"] = Doc().Project.Width;
    state.counters["planHeight"] = Doc().Project.Height;
}

/// Opening a house that is not open, after another project, so that nothing of it is on the disk or decoded.
void OpenFirst(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().HousePath(size);
    for (auto _ : state) {
        state.PauseTiming();
        Session::Get().CloseHouse();
        state.ResumeTiming();
        Session::Get().Reopen(size);
    }
}

void Save(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    for (auto _ : state) {
        if (!Doc().Project.SaveToFile(Session::Get().TempPath("saved.vnp")))
            state.SkipWithError("save failed");
    }
}

void PaintWhole(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    Paint(state);
}

void PaintZoomed(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    const int rug = FindObject("Rug");
    if (rug < 0) {
        state.SkipWithError("no rug to zoom to");
        return;
    }
    Doc().DeselectAll(true);
    Doc().SelectPart(rug, false);
    Session::Get().Window->ProcessCommand(EVxCommand::ZoomToSelection);
    Doc().DeselectAll(true);
    Session::Settle();
    Paint(state);
    state.counters["zoom"] = Doc().View.Zoom;
    Session::Get().Window->ProcessCommand(EVxCommand::BestFit);
    Session::Settle();
}

void Hover(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    const CVxPartSlots& parts = Doc().GetFloor().Parts;
    std::vector<QPoint> points;
    for (int i = 0; i < parts.GetSlotCount() && points.size() < 64; i += 7) {
        if (parts.IsUsed(i))
            points.push_back(InView(CentreOf(parts.at(i))));
    }
    size_t next = 0;
    const CPaintCounter paints;
    for (auto _ : state) {
        SendMouse(QEvent::MouseMove, points[next++ % points.size()], Qt::NoButton);
        Session::Settle();
    }
    paints.Report(state);
}

/// Presses on the plan point, and moves by small steps with the button down, each step with its repaint.
void DragFrom(benchmark::State& state, const CVxPoint& start)
{
    const QPoint from = InView(start);
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    Session::Settle();
    int step = 0;
    QPoint to = from;
    const CPaintCounter paints;
    for (auto _ : state) {
        const int offset = 8 + (step++ % 20) * 3;
        to = from + QPoint(offset, offset / 2);
        SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
        Session::Settle();
    }
    paints.Report(state);
    SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Session::Settle();
}

void DragObject(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    const int sofa = FindObject("Three-seat sofa");
    if (sofa < 0) {
        state.SkipWithError("no sofa to drag");
        return;
    }
    const CVxPoint before = CentreOf(Doc().GetFloor().Parts.at(sofa));
    DragFrom(state, before);
    if (CentreOf(Doc().GetFloor().Parts.at(sofa)) == before)
        state.SkipWithError("the sofa did not move");
    Session::Get().Reopen(size);
}

void DragWall(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    const auto& walls = Doc().GetFloor().Walls.Walls;
    const size_t dragged = walls.size() / 2;
    const CVxPoint middle = walls.at(dragged).PointAt(0.5);
    Session::Get().Window->ProcessCommand(EVxCommand::EditWalls);
    Session::Settle();
    if (!Doc().ActiveEditor) {
        state.SkipWithError("the wall mode did not open");
        return;
    }
    DragFrom(state, middle);
    const bool moved = Doc().GetFloor().Walls.Walls.at(dragged).PointAt(0.5) != middle;
    Doc().ActiveEditor->End(true);
    if (!moved)
        state.SkipWithError("the wall did not move");
    Session::Get().Reopen(size);
}

/// Keeps the plan view from repainting while it lives, for the cost of a step without its repaint.
class CPaintBlocker {
public:
    CPaintBlocker() { Area().setUpdatesEnabled(false); }
    ~CPaintBlocker() { Area().setUpdatesEnabled(true); }
    CPaintBlocker(const CPaintBlocker&) = delete;
    CPaintBlocker& operator=(const CPaintBlocker&) = delete;
};

enum class EUndoPart { Record, Undo, UndoUnpainted };

void UndoStep(benchmark::State& state, EVxBenchSize size, EUndoPart measured)
{
    Session::Get().Use(size);
    const int sofa = FindObject("Three-seat sofa");
    // Declared as what it is, as the edits of objects declare their steps.
    const auto record = [&] {
        Doc().SetModified(true, EVxStepChanges::ObjectsOnly);
        Doc().GetFloor().Parts.at(sofa).PosX += 10;
        Doc().GetFloor().Parts.at(sofa).InvalidateCorners();
        Doc().CloseUndoStep();
        Session::Settle();
    };
    const auto undo = [] {
        Doc().Undo();
        Session::Settle();
    };
    for (auto _ : state) {
        if (measured == EUndoPart::Record) {
            record();
            state.PauseTiming();
            undo();
            state.ResumeTiming();
            continue;
        }
        state.PauseTiming();
        record();
        std::optional<CPaintBlocker> blocker;
        if (measured == EUndoPart::UndoUnpainted)
            blocker.emplace();
        state.ResumeTiming();
        undo();
        if (blocker) {
            state.PauseTiming();
            blocker.reset();
            GetAppHelper().RepaintPlan();
            state.ResumeTiming();
        }
    }
}

void SelectAll(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    CVxMainWindow& window = *Session::Get().Window;
    if (!window.GetAction(EVxCommand::ShowObjectListing)->isChecked())
        window.ProcessCommand(EVxCommand::ShowObjectListing);
    Session::Settle();
    for (auto _ : state) {
        window.ProcessCommand(EVxCommand::SelectAll);
        Session::Settle();
        state.PauseTiming();
        Doc().DeselectAll(true);
        Session::Settle();
        state.ResumeTiming();
    }
    window.ProcessCommand(EVxCommand::ShowObjectListing);
    Session::Settle();
}

void WriteScene(benchmark::State& state, EVxBenchSize size)
{
    Session::Get().Use(size);
    for (auto _ : state) {
        if (!Doc().ExportVrmlScene(Session::Get().TempPath("scene.wrl"), "library.wrl", false, false))
            state.SkipWithError("the scene is not whole");
    }
}

/// What the plan view shows on the screen now, as the X server has it, partial repaints included.
QImage Shown()
{
    Session::Settle();
    return Area().screen()->grabWindow(Area().winId()).toImage();
}

/// Calls `held` before the button is released, if given.
void DragSteps(const CVxPoint& start, int steps, const std::function<void()>& held = {})
{
    const QPoint from = InView(start);
    SendMouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    Session::Settle();
    QPoint to = from;
    for (int step = 0; step < steps; ++step) {
        const int offset = 8 + (step % 20) * 3;
        to = from + QPoint(offset, offset / 2);
        SendMouse(QEvent::MouseMove, to, Qt::LeftButton);
        Session::Settle();
    }
    if (held)
        held();
    SendMouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    Session::Settle();
}

/// The resident memory of this process in MB, as the system counts it.
double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

/// One recorded step that moves a part, as an edit of the plan does it.
void MovePart(int index, double dx)
{
    CVxPart& part = Doc().GetFloor().Parts.at(index);
    Doc().SetModified();
    part.PosX += dx;
    part.InvalidateCorners();
    Doc().CloseUndoStep();
}

} // namespace

bool ReportMemory(int edits)
{
    const auto report = [](const char* what, int count) {
        // What the allocator holds for the program, apart from what it keeps in reserve.
        const double inUse = double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1024 * 1024);
        std::printf("%-36s %7d %9.1f MB resident %9.1f MB allocated\n", what, count, ResidentMegabytes(), inUse);
        std::fflush(stdout);
    };
    report("started, nothing open", 0);
    Session::Get().Reopen(EVxBenchSize::Middle);
    report("middle house open", 0);
    std::vector<int> parts;
    const CVxPartSlots& used = Doc().GetFloor().Parts;
    for (int i = 0; i < used.GetSlotCount(); ++i) {
        if (used.IsUsed(i))
            parts.push_back(i);
    }
    if (parts.empty())
        return false;
    constexpr int kUndoSteps = 40;
    for (int step = 0; step < kUndoSteps; ++step) {
        MovePart(parts[step % parts.size()], 10);
        Session::Settle();
    }
    report("with undo steps", kUndoSteps);

    // Moves, with an undo and a redo now and then, and a repaint of the plan every so often.
    constexpr int kReportEvery = 10000;
    for (int edit = 1; edit <= edits; ++edit) {
        MovePart(parts[(edit * 7) % parts.size()], edit % 2 ? 5 : -5);
        if (edit % 10 == 0) {
            Doc().Undo();
            Doc().Redo();
        }
        if (edit % 100 == 0)
            GetAppHelper().RepaintPlan();
        Session::Settle();
        if (edit % kReportEvery == 0 || edit == edits)
            report("after scripted edits", edit);
    }
    return true;
}

namespace {} // namespace

bool WritePlanPictures(const QString& folder)
{
    const QDir dir(folder);
    const auto save = [&](const QImage& image, const char* name) { return image.save(dir.filePath(name)); };
    bool saved = true;
    Session::Get().Reopen(EVxBenchSize::Middle);
    QImage whole(Area().size(), QImage::Format_RGB32);
    Area().render(&whole);
    saved &= save(whole, "whole.png");
    saved &= save(Shown(), "whole-shown.png");

    // A step that touches one object, taken back.
    const int sofa = FindObject("Three-seat sofa");
    Doc().SetModified(true, EVxStepChanges::ObjectsOnly);
    Doc().GetFloor().Parts.at(sofa).PosX += 40;
    Doc().GetFloor().Parts.at(sofa).InvalidateCorners();
    Doc().CloseUndoStep();
    GetAppHelper().RepaintPlan();
    saved &= save(Shown(), "moved.png");
    Doc().Undo();
    saved &= save(Shown(), "undone.png");
    Doc().Redo();
    saved &= save(Shown(), "redone.png");
    Doc().Undo();

    // Dragging an object.
    DragSteps(CentreOf(Doc().GetFloor().Parts.at(sofa)), 7);
    saved &= save(Shown(), "dragged-object.png");
    Doc().Undo();
    saved &= save(Shown(), "dragged-object-undone.png");

    // Select all with the listing open.
    CVxMainWindow& window = *Session::Get().Window;
    window.ProcessCommand(EVxCommand::ShowObjectListing);
    Session::Settle();
    window.ProcessCommand(EVxCommand::SelectAll);
    saved &= save(Shown(), "selected.png");
    saved &= save(window.screen()->grabWindow(window.winId()).toImage(), "selected-window.png");
    Doc().DeselectAll(true);
    saved &= save(Shown(), "deselected.png");
    window.ProcessCommand(EVxCommand::ShowObjectListing);
    Session::Settle();

    // Dragging a wall.
    const auto& walls = Doc().GetFloor().Walls.Walls;
    const CVxPoint middle = walls.at(walls.size() / 2).PointAt(0.5);
    window.ProcessCommand(EVxCommand::EditWalls);
    Session::Settle();
    DragSteps(middle, 9, [&] { saved &= save(Shown(), "dragging-wall.png"); });
    saved &= save(Shown(), "dragged-wall.png");
    Doc().ActiveEditor->End(true);
    saved &= save(Shown(), "dragged-wall-kept.png");
    QImage afterWall(Area().size(), QImage::Format_RGB32);
    Area().render(&afterWall);
    saved &= save(afterWall, "dragged-wall-rendered.png");

    // One room in view.
    Session::Get().Reopen(EVxBenchSize::Middle);
    Doc().SelectPart(FindObject("Rug"), false);
    window.ProcessCommand(EVxCommand::ZoomToSelection);
    Doc().DeselectAll(true);
    Session::Settle();
    QImage zoomed(Area().size(), QImage::Format_RGB32);
    Area().render(&zoomed);
    saved &= save(zoomed, "zoomed.png");
    saved &= save(Shown(), "zoomed-shown.png");
    Session::Get().Reopen(EVxBenchSize::Middle);
    return saved;
}

bool WriteHouseFiles(const QString& folder)
{
    const QDir dir(folder);
    bool written = true;
    for (const EVxBenchSize size : {EVxBenchSize::Tenth, EVxBenchSize::Middle, EVxBenchSize::Tenfold}) {
        const QString name = Session::NameOf(size);
        const auto path = [&](const char* suffix) { return CVxString(dir.filePath(name + suffix)); };
        Session::Get().Reopen(size);
        written &= Doc().Project.SaveToFile(path(".vnp"));
        // The first scene gives the wall sides without an appearance one, as WriteScene's first iteration does.
        written &= Doc().ExportVrmlScene(path(".wrl"), "library.wrl", false, false);
        written &= Doc().ExportVrmlScene(path("-again.wrl"), "library.wrl", false, false);
        written &= Doc().Project.SaveToFile(path("-after-scene.vnp"));
    }
    return written;
}

namespace {} // namespace

void RegisterPlanBenchmarks()
{
    using Body = void (*)(benchmark::State&, EVxBenchSize);
    const std::pair<const char*, Body> benchmarks[] = {
        {"Open", Open},
        {"Save", Save},
        {"Paint", PaintWhole},
        {"PaintZoomed", PaintZoomed},
        {"Hover", Hover},
        {"DragObject", DragObject},
        {"DragWall", DragWall},
        {"UndoRecord", [](benchmark::State& state, EVxBenchSize size) { UndoStep(state, size, EUndoPart::Record); }},
        {"Undo", [](benchmark::State& state, EVxBenchSize size) { UndoStep(state, size, EUndoPart::Undo); }},
        {"UndoUnpainted",
         [](benchmark::State& state, EVxBenchSize size) { UndoStep(state, size, EUndoPart::UndoUnpainted); }},
        {"SelectAll", SelectAll},
        {"WriteScene", WriteScene},
    };
    const auto add = [](const char* name, Body body, EVxBenchSize size) {
        const std::string fullName = std::string(name) + "/" + CVxBenchSession::NameOf(size);
        benchmark::RegisterBenchmark(fullName.c_str(), body, size)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    for (const EVxBenchSize size : {EVxBenchSize::Tenth, EVxBenchSize::Middle, EVxBenchSize::Tenfold}) {
        for (const auto& [name, body] : benchmarks)
            add(name, body, size);
        add("OpenFirst", OpenFirst, size);
    }
    add("Open", Open, EVxBenchSize::Textured);
    add("OpenFirst", OpenFirst, EVxBenchSize::Textured);
}
