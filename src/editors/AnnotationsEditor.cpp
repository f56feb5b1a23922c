#include "editors/AnnotationsEditor.h"

#include "core/AppDoc.h"
#include "editors/EditorInput.h"
#include "foundation/geometry/CurveFitting.h"
#include "foundation/text/Localize.h"

#include <algorithm>

namespace {

using Cmd = EVxCommand;

struct Pen {
    Cmd Tool;
    uint32_t Color;
    int Alpha;
    double Width; ///< In pixels; at 100 % when it grows with the zoom.
    bool GrowsWithZoom;
};

constexpr Pen kPens[] = {
    {Cmd::Pen1, MakeColor(255, 0, 0), 255, 3, false},
    {Cmd::Pen2, MakeColor(0, 0, 255), 255, 3, false},
    {Cmd::Pen3, kColorBlack, 255, 3, false},
    {Cmd::Highlighter, MakeColor(250, 250, 3), 128, 15, true},
};

[[nodiscard]] const Pen* FindPen(Cmd tool)
{
    const auto pen = std::find_if(std::begin(kPens), std::end(kPens), [tool](const Pen& p) { return p.Tool == tool; });
    return pen == std::end(kPens) ? nullptr : pen;
}

[[nodiscard]] bool IsTool(Cmd command)
{
    return command == Cmd::SelectionTool || command == Cmd::Eraser || FindPen(command);
}

[[nodiscard]] const CVxViewState& GetView()
{
    return CVxAppDoc::GetInstance().View;
}

[[nodiscard]] double GetPixelWidth(const CVxAnnotationStroke& stroke)
{
    return stroke.ScaleWithZoom ? stroke.Width * GetView().Zoom : stroke.Width;
}

/// Going by its vertices and control points, which enclose its curves.
[[nodiscard]] bool MayPass(const CVxPolygon& line, const CVxPoint& point, double tolerance)
{
    const bool computesCurves = line.controlPoints.empty() && !line.curvedFlags.empty();
    if (line.IsEmpty() || computesCurves)
        return computesCurves;
    CVxRect hull(line.vertices.front(), line.vertices.front());
    for (const auto* points : {&line.vertices, &line.controlPoints}) {
        for (const CVxPoint& corner : *points)
            hull.UnionPoint(hull, corner);
    }
    hull.Inflate(tolerance, tolerance);
    return hull.Contains(point);
}

[[nodiscard]] bool Passes(const CVxAnnotationStroke& stroke, const CVxPoint& point)
{
    const double tolerance = (CVxHandleMetrics::GetHandleSize() + GetPixelWidth(stroke)) / GetView().Zoom;
    const CVxPolygon& line = stroke.Points;
    const auto isNear = [&](const CVxPoint& vertex) { return vertex.DistanceTo(point) <= tolerance; };
    int edge = -1;
    return MayPass(line, point, tolerance) && (std::any_of(line.vertices.begin(), line.vertices.end(), isNear) ||
                                               line.FindEdgeAt(point, tolerance, edge, true));
}

} // namespace

bool CVxAppDoc::SetAnnotationEditing(bool start, bool discard)
{
    return SwitchMode(EVxEditingMode::Annotations, start, discard,
                      [this] { return GetEditor<CVxAnnotationsEditor>().Start(); });
}

bool CVxAnnotationsEditor::Start()
{
    if (!BeginWithBackup())
        m_tool = Cmd::Pen1;
    return true;
}

bool CVxAnnotationsEditor::End(bool discard)
{
    if (!m_active)
        return true;
    DropGesture();
    if (!discard)
        m_savedProject.GetCurrentFloor().Annotations = GetAnnotations();
    RestoreKeepingUnrecorded(*m_project, m_savedProject);
    return IVxSpecialEditor::End(discard);
}

CVxString CVxAnnotationsEditor::GetName() const
{
    return Localize("Messages", 202, "Annotations Editor");
}

// Commands and keys

bool CVxAnnotationsEditor::OnCommand(EVxCommand command)
{
    if (IsTool(command)) {
        m_tool = command;
        GetAppHelper().SetCurrentTool(command);
    } else if (command == Cmd::ClearAnnotations) {
        DropGesture();
        SetModified(true);
        GetAnnotations().Clear();
        GetAppHelper().RepaintPlan();
    } else {
        return false;
    }
    return true;
}

bool CVxAnnotationsEditor::IsCommandEnabled(EVxCommand command) const
{
    return IsUndoCommand(command) || IsTool(command) || IsClosingCommandOr(command, {Cmd::ClearAnnotations});
}

bool CVxAnnotationsEditor::OnKeyDown(EVxKey key, EVxModifiers modifiers)
{
    if (!HandleClosingKey(key, modifiers) && key == EVxKey::Escape) {
        DropGesture();
        GetAppHelper().RepaintPlan();
    }
    return true;
}

// The mouse

EVxCursor CVxAnnotationsEditor::GetCursor(EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    return m_tool == Cmd::SelectionTool ? EVxCursor::Arrow : EVxCursor::Cross;
}

void CVxAnnotationsEditor::DropGesture()
{
    m_stroke.reset();
    m_erasing = m_erasedAny = false;
}

bool CVxAnnotationsEditor::OnMouseDown(EVxMouseButton button, EVxModifiers /*modifiers*/, double x, double y,
                                       bool& useDefault)
{
    useDefault = false;
    const bool wasDrawing = m_stroke.has_value();
    DropGesture();
    if (wasDrawing)
        GetAppHelper().RepaintPlan();
    if (button != EVxMouseButton::Left || m_tool == Cmd::SelectionTool)
        return false;

    const CVxPoint point = GetView().CanvasToPlan({x, y});
    const Pen* pen = FindPen(m_tool);
    // Told before the stroke is drawn, rather than losing it when it ends.
    if (pen && !CVxAppDoc::GetInstance().MayGrowFloor(m_project->GetCurrentFloor(), 0, 1))
        return true;
    if (pen) {
        const double width = pen->GrowsWithZoom ? pen->Width / m_project->BaseZoom : pen->Width;
        m_stroke = {CVxPolygon({point}), pen->Color, pen->Alpha, width, pen->GrowsWithZoom};
    } else {
        m_erasing = true;
        EraseAt(point);
    }
    return true;
}

bool CVxAnnotationsEditor::OnMouseMove(EVxModifiers modifiers, double x, double y, bool& useDefault)
{
    useDefault = false;
    if (!m_stroke && !m_erasing)
        return false;
    if (!IsLeftButtonHeld())
        OnMouseUp(EVxMouseButton::Left, modifiers, x, y);
    else if (m_stroke)
        ExtendStroke(GetView().CanvasToPlan({x, y}));
    else
        EraseAt(GetView().CanvasToPlan({x, y}));
    return true;
}

void CVxAnnotationsEditor::ExtendStroke(const CVxPoint& point)
{
    constexpr int kMargin = 10;
    const CVxPoint previous = m_stroke->Points.vertices.back();
    m_stroke->Points.vertices.push_back(point);
    RepaintAround({previous, point}, ClampToInt(kMargin + GetPixelWidth(*m_stroke) / 2));
}

bool CVxAnnotationsEditor::OnMouseUp(EVxMouseButton /*button*/, EVxModifiers /*modifiers*/, double /*x*/, double /*y*/)
{
    constexpr int kMostPointsKeptAsDrawn = 4;
    std::optional<CVxAnnotationStroke> stroke = std::move(m_stroke);
    DropGesture();
    // A floor of more strokes would not open again.
    if (!stroke || GetAnnotations().Strokes.size() >= CVxAnnotation::kMaxStrokes)
        return true;
    if (stroke->Points.GetVertexCount() > kMostPointsKeptAsDrawn)
        FitStroke(stroke->Points, GetView().Zoom);
    SetModified(true);
    GetAnnotations().Strokes.push_back(std::move(*stroke));
    GetAppHelper().RepaintPlan();
    return true;
}

void CVxAnnotationsEditor::FitStroke(CVxPolygon& stroke, double zoom)
{
    constexpr double kLeastSpacing = 3;
    constexpr double kErrorLimit = 5;
    std::vector<CVxPoint> kept;
    for (const CVxPoint& point : stroke.vertices) {
        if (kept.empty() || point.DistanceTo(kept.back()) >= kLeastSpacing / zoom)
            kept.push_back(point);
    }
    stroke.Clear();
    if (kept.size() < 2) {
        stroke.vertices = kept;
        return;
    }

    const int last = static_cast<int>(kept.size()) - 1;
    std::vector<CVxPoint> chain = {kept.front()};
    FitCubic(kept, 0, last, (kept[1] - kept[0]).Normalized(), (kept[last - 1] - kept[last]).Normalized(),
             kErrorLimit / zoom, chain);
    for (size_t i = 0; i < chain.size(); ++i)
        (i % 3 == 0 ? stroke.vertices : stroke.controlPoints).push_back(chain[i]);
    stroke.curvedFlags.assign(stroke.vertices.size(), true);
    stroke.curvedFlags.back() = false;
}

void CVxAnnotationsEditor::EraseAt(const CVxPoint& point)
{
    CVxAnnotation& annotations = GetAnnotations();
    const size_t countBefore = annotations.Strokes.size();
    for (int index = static_cast<int>(countBefore) - 1; index >= 0; --index) {
        if (!Passes(annotations.Strokes[index], point))
            continue;
        if (!std::exchange(m_erasedAny, true))
            SetModified(true);
        annotations.RemoveStroke(index);
    }
    if (annotations.Strokes.size() != countBefore)
        GetAppHelper().RepaintPlan();
}

void CVxAnnotationsEditor::Paint(CVxDC& dc, double scale, int originX, int originY)
{
    if (m_stroke)
        m_stroke->Draw(dc, scale, originX, originY);
}
