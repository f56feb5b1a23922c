#include "foundation/geometry/PolygonDifference.h"

#include "foundation/geometry/Lines.h"

#include <algorithm>

// The method is Weiler and Atherton's: the crossings are inserted into both outlines and linked, and each piece is
// traced along the subject outside the clip and along the clip inside the subject.

namespace {

constexpr int kNoLink = -1;
constexpr int kNoTag = -1;
constexpr double kBoundaryTolerance = 0.001;

enum class Side { Inside, Boundary, Outside };

/// A vertex or a crossing.
struct Node {
    CVxPoint point;
    int edge = 0;
    double parameter = 0;       ///< Along the edge.
    Side side = Side::Boundary; ///< With respect to the other polygon.
    int link = kNoLink;         ///< The same crossing in the other ring.
    bool visited = false;
};

/// The nodes of one outline, ordered by edge and parameter.
class Ring {
public:
    Ring(const CVxPolygon& polygon, const CVxPolygon& other) : m_edgeCount(polygon.GetVertexCount())
    {
        for (int i = 0; i < m_edgeCount; ++i)
            m_nodes.push_back({polygon.vertices[i], i, 0, Classify(polygon.vertices[i], other)});
    }

    [[nodiscard]] int Size() const { return static_cast<int>(m_nodes.size()); }
    [[nodiscard]] int Next(int index) const { return (index + 1) % Size(); }
    Node& operator[](int index) { return m_nodes[index]; }
    [[nodiscard]] bool Has(Side side) const
    {
        return std::any_of(m_nodes.begin(), m_nodes.end(), [=](const Node& node) { return node.side == side; });
    }

    /// The index of the node at that place, which is inserted when new. Keeps the links of `other` true.
    int Insert(const CVxPoint& point, int edge, double parameter, Ring& other)
    {
        if (IsNearZero(parameter - 1)) {
            edge = (edge + 1) % m_edgeCount;
            parameter = 0;
        }
        int index = 0;
        for (; index < Size() && m_nodes[index].edge <= edge; ++index) {
            if (m_nodes[index].edge < edge)
                continue;
            if (IsNearZero(m_nodes[index].parameter - parameter))
                return index;
            if (m_nodes[index].parameter > parameter)
                break;
        }
        m_nodes.insert(m_nodes.begin() + index, {point, edge, parameter});
        for (Node& node : other.m_nodes) {
            if (node.link >= index)
                ++node.link;
        }
        return index;
    }

private:
    [[nodiscard]] static Side Classify(const CVxPoint& point, const CVxPolygon& other)
    {
        int edge = 0;
        if (other.FindEdgeAt(point, kBoundaryTolerance, edge, false) || other.HasVertexAt(point))
            return Side::Boundary;
        return other.ContainsPoint(point) ? Side::Inside : Side::Outside;
    }

    int m_edgeCount;
    std::vector<Node> m_nodes;
};

[[nodiscard]] CVxPolygon StartPieceOf(const CVxPolygon& subject)
{
    CVxPolygon piece({}, subject.orientation);
    piece.reference = subject.reference;
    return piece;
}

void AppendVertex(CVxPolygon& piece, const CVxPoint& point, int tag)
{
    piece.vertices.push_back(point);
    piece.vertexTags.push_back(tag);
}

[[nodiscard]] std::pair<int, int> FindClosestVertices(const CVxPolygon& a, const CVxPolygon& b)
{
    std::pair<int, int> closest;
    double nearest = std::numeric_limits<double>::infinity();
    for (int i = 0; i < a.GetVertexCount(); ++i) {
        for (int j = 0; j < b.GetVertexCount(); ++j) {
            const double distance = a.vertices[i].SquaredDistanceTo(b.vertices[j]);
            if (distance < nearest) {
                nearest = distance;
                closest = {i, j};
            }
        }
    }
    return closest;
}

/// Goes once round `loop`, from `start` back to it, and leaves by a straight edge.
void AppendLoop(CVxPolygon& piece, const CVxPolygon& loop, int start)
{
    const int count = loop.GetVertexCount();
    for (int step = 0; step <= count; ++step) {
        const int vertex = (start + step) % count;
        AppendVertex(piece, loop.vertices[vertex], loop.GetVertexTag(vertex));
        if (step < count)
            piece.AppendEdgeCurveFrom(loop, vertex);
    }
    piece.curvedFlags.resize(piece.vertices.size());
}

[[nodiscard]] CVxPolygon BridgeToHole(CVxPolygon outline, CVxPolygon hole)
{
    // Stored pairs go to the first curved edges, so they would slip onto any earlier edge that has none.
    if (!outline.controlPoints.empty() || !hole.controlPoints.empty()) {
        outline.StoreControlPoints(false);
        hole.StoreControlPoints(false);
    }
    hole.vertexTags.clear();

    const auto [outlineVertex, holeVertex] = FindClosestVertices(outline, hole);
    CVxPolygon piece = StartPieceOf(outline);
    AppendLoop(piece, outline, outlineVertex);
    AppendLoop(piece, hole, holeVertex);
    if (!outline.HasFlagPerVertex()) {
        piece.curvedFlags.clear();
        piece.controlPoints.clear();
    }
    return piece;
}

/// One subtraction, of polygons that have three vertices or more and no duplicates.
class Subtraction {
public:
    Subtraction(const CVxPolygon& subject, const CVxPolygon& clip)
        : m_subject(subject), m_clip(clip), m_subjectRing(subject, clip), m_clipRing(clip, subject)
    {}

    CVxPolygonList Run()
    {
        if (!m_subjectRing.Has(Side::Outside))
            return {};

        const bool apart = !m_subjectRing.Has(Side::Inside) && !m_clipRing.Has(Side::Inside) &&
                           !m_subject.ContainsPoint(m_clip.GetCentroid());
        const bool crossed = LinkCrossings();
        if (apart && m_clipRing.Size() == m_clip.GetVertexCount())
            return {m_subject};
        if (!crossed)
            return {m_subject.ContainsPoint(m_clip.vertices.front()) ? BridgeToHole(m_subject, m_clip) : m_subject};

        MarkOutsideStretches();
        return TracePieces();
    }

private:
    bool LinkCrossings()
    {
        const std::vector<CVxPoint>& a = m_subject.vertices;
        const std::vector<CVxPoint>& b = m_clip.vertices;
        bool crossed = false;
        for (int e = 0; e < m_subject.GetVertexCount(); ++e) {
            const CVxPoint& end = a[(e + 1) % a.size()];
            for (int f = 0; f < m_clip.GetVertexCount(); ++f) {
                double t = 0;
                double s = 0;
                if (!IntersectLines(a[e], end, b[f], b[(f + 1) % b.size()], t, s) || !IsOnSegment(t) || !IsOnSegment(s))
                    continue;
                const CVxPoint crossing = a[e] * (1 - t) + end * t;
                const int inSubject = m_subjectRing.Insert(crossing, e, t, m_clipRing);
                const int inClip = m_clipRing.Insert(crossing, f, s, m_subjectRing);
                m_subjectRing[inSubject].link = inClip;
                m_clipRing[inClip].link = inSubject;
                m_subjectRing[inSubject].side = m_clipRing[inClip].side = Side::Boundary;
                crossed = true;
            }
        }
        return crossed;
    }

    /// Gives the stretches that leave the clip between two crossings of one edge a node for the walk to find.
    void MarkOutsideStretches()
    {
        for (int i = 0; i + 1 < m_subjectRing.Size(); ++i) {
            const Node from = m_subjectRing[i];
            const Node to = m_subjectRing[i + 1];
            if (from.edge != to.edge || from.link == kNoLink || to.link == kNoLink ||
                from.parameter <= kGeometryTolerance)
                continue;
            const CVxPoint middle = (from.point + to.point) / 2;
            if (m_clip.HitTest(middle))
                continue;
            const int index = m_subjectRing.Insert(middle, from.edge, (from.parameter + to.parameter) / 2, m_clipRing);
            m_subjectRing[index].side = Side::Outside;
        }
    }

    CVxPolygonList TracePieces()
    {
        CVxPolygonList pieces;
        for (int start = 0; start < m_subjectRing.Size(); ++start) {
            if (m_subjectRing[start].side != Side::Outside || m_subjectRing[start].visited)
                continue;
            CVxPolygon piece = TracePiece(start);
            if (piece.GetVertexCount() > 2)
                pieces.push_back(std::move(piece));
        }
        return pieces;
    }

    CVxPolygon TracePiece(int start)
    {
        CVxPolygon piece = StartPieceOf(m_subject);
        for (int index = start;;) {
            Node& node = m_subjectRing[index];
            AppendVertex(piece, node.point, m_subject.GetVertexTag(node.edge));
            node.visited = true;
            index = m_subjectRing.Next(index);
            if (index == start || HasRunAway(piece))
                return piece;
            if (TurnsOntoClip(index))
                index = FollowClip(index, piece);
        }
    }

    /// Not where the clip heads out of the subject, nor where the two outlines run together.
    bool TurnsOntoClip(int index)
    {
        const int link = m_subjectRing[index].link;
        if (link == kNoLink)
            return false;
        const Node& ahead = m_clipRing[m_clipRing.Next(link)];
        return ahead.side != Side::Outside && ahead.link != m_subjectRing.Next(index);
    }

    bool TurnsOntoSubject(int index)
    {
        const int link = m_clipRing[index].link;
        if (link == kNoLink)
            return false;
        const Node& ahead = m_subjectRing[m_subjectRing.Next(link)];
        return ahead.side == Side::Outside && ahead.link != m_clipRing.Next(index);
    }

    /// Walks the clip from the subject's node `from`, and answers the subject's node at which to go on.
    int FollowClip(int from, CVxPolygon& piece)
    {
        const int entry = m_subjectRing[from].link;
        for (int index = entry;;) {
            AppendVertex(piece, m_clipRing[index].point, kNoTag);
            index = m_clipRing.Next(index);
            if (index == entry || HasRunAway(piece))
                return from;
            if (TurnsOntoSubject(index))
                return m_clipRing[index].link;
        }
    }

    [[nodiscard]] bool HasRunAway(const CVxPolygon& piece) const
    {
        return piece.GetVertexCount() > m_subjectRing.Size() + m_clipRing.Size();
    }

    const CVxPolygon& m_subject;
    const CVxPolygon& m_clip;
    Ring m_subjectRing;
    Ring m_clipRing;
};

/// A comparison with a tolerance is no strict order, so the columns of nearly equal x are found first. Polygons
/// without vertices go last.
void SortByFirstVertex(CVxPolygonList& polygons)
{
    const auto end = std::stable_partition(polygons.begin(), polygons.end(),
                                           [](const CVxPolygon& polygon) { return !polygon.IsEmpty(); });
    const auto by = [](double CVxPoint::*axis) {
        return [=](const CVxPolygon& a, const CVxPolygon& b) { return a.vertices[0].*axis < b.vertices[0].*axis; };
    };
    std::stable_sort(polygons.begin(), end, by(&CVxPoint::x));
    for (auto column = polygons.begin(); column != end;) {
        const double x = column->vertices[0].x;
        const auto next = std::find_if(
            column + 1, end, [=](const CVxPolygon& polygon) { return !IsNearZero(polygon.vertices[0].x - x); });
        std::stable_sort(column, next, by(&CVxPoint::y));
        column = next;
    }
}

} // namespace

CVxPolygonList PolygonDifference(const CVxPolygon& subject, const CVxPolygon& clip)
{
    CVxPolygon cleanSubject = subject;
    CVxPolygon cleanClip = clip;
    if (!cleanSubject.RemoveDuplicateVertices() || !cleanClip.RemoveDuplicateVertices())
        return {cleanSubject};

    CVxRect reach = cleanClip.GetBounds();
    reach.Inflate(kBoundaryTolerance, kBoundaryTolerance);
    if (!reach.Intersect(reach, cleanSubject.GetBounds()))
        return {cleanSubject};
    return Subtraction(cleanSubject, cleanClip).Run();
}

CVxPolygonList ClipPolygonList(const CVxPolygonList& subjects, const CVxPolygon& clip)
{
    if (clip.IsEmpty())
        return subjects;

    CVxPolygonList result;
    for (const CVxPolygon& subject : subjects) {
        CVxPolygonList pieces = PolygonDifference(subject, clip);
        std::move(pieces.begin(), pieces.end(), std::back_inserter(result));
    }
    return result;
}

CVxPolygonList ClipPolygonListByAll(const CVxPolygonList& subjects, CVxPolygonList& clips)
{
    SortByFirstVertex(clips);
    CVxPolygonList result = subjects;
    for (const CVxPolygon& clip : clips)
        result = ClipPolygonList(result, clip);
    return result;
}
