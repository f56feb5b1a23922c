#include "engine/render/Culler.h"

namespace {

constexpr float kMinOccluderArea = 0.5f;
constexpr size_t kMaxOccluders = 8000;
constexpr float kNearPlane = 0.1f;
constexpr float kMinPixels = 1.5f;

/// A box counts as hidden only when it lies clearly behind the occluder, so that a wall never hides itself.
constexpr float kDepthTolerance = 1.02f;

QVector3D Absolute(const QVector3D& vector)
{
    return {std::abs(vector.x()), std::abs(vector.y()), std::abs(vector.z())};
}

} // namespace

void CVxCuller::AddOccluders(const CVxWorld& world, const CVxPatch& patch)
{
    if (patch.Bounds.Size().lengthSquared() < 4 * kMinOccluderArea)
        return;
    for (uint32_t index = patch.FirstIndex; index < patch.FirstIndex + patch.IndexCount; index += 3) {
        const CVxWorld::Triangle triangle = world.TriangleAt(index);
        const float area = NormalOf(triangle).length() / 2;
        if (area >= kMinOccluderArea && m_occluders.size() < kMaxOccluders)
            m_occluders.push_back(triangle);
    }
}

void CVxCuller::BeginFrame(const CVxCamera& camera, const QSize& viewport, bool isThorough)
{
    const QSizeF aperture = camera.Aperture(viewport);
    m_eye = camera.Position;
    m_axes = {camera.Right() / aperture.width(), camera.Up() / aperture.height(), camera.Direction()};
    std::transform(m_axes.begin(), m_axes.end(), m_absoluteAxes.begin(), Absolute);
    m_viewport = viewport;
    m_pixelWidth = 2 * aperture.width() / viewport.width();
    m_isThorough = isThorough;
    if (!isThorough)
        return;

    m_inverseDepths.assign(kGridSize * kGridSize, 0);
    for (const CVxWorld::Triangle& triangle : m_occluders)
        DrawOccluder(triangle);
}

std::optional<CVxCuller::CDepths> CVxCuller::Test(const CVxBox& box) const
{
    const QVector3D centre = ToView(box.Centre());
    const QVector3D half = box.Size() / 2;
    const QVector3D reach(Dot(m_absoluteAxes[0], half), Dot(m_absoluteAxes[1], half), Dot(m_absoluteAxes[2], half));
    const CDepths depths{centre.z() - reach.z(), centre.z() + reach.z()};
    if (std::abs(centre.x()) - reach.x() > depths.Far || std::abs(centre.y()) - reach.y() > depths.Far ||
        depths.Far < 0)
        return std::nullopt;
    if (!m_isThorough || depths.Near < kNearPlane)
        return depths;

    if (std::max(reach.x() * m_viewport.width(), reach.y() * m_viewport.height()) < kMinPixels * depths.Near)
        return std::nullopt;

    const auto lowest = [&depths](float value) { return value / (value < 0 ? depths.Near : depths.Far); };
    const QVector3D low = centre - reach;
    const QVector3D high = centre + reach;
    if (IsCovered(lowest(low.x()), -lowest(-high.x()), lowest(low.y()), -lowest(-high.y()), depths.Near))
        return std::nullopt;
    return depths;
}

bool CVxCuller::ReachesStrip(const CVxBox& box, float left, float right) const
{
    // The box reaches over the plane x = edge * z as far as its centre does plus what its corners add to that.
    const QVector3D centre = ToView(box.Centre());
    const QVector3D half = box.Size() / 2;
    const float reachX = Dot(m_absoluteAxes[0], half);
    const float reachZ = Dot(m_absoluteAxes[2], half);
    return centre.x() - left * centre.z() + reachX + std::abs(left) * reachZ >= 0 &&
           centre.x() - right * centre.z() - reachX - std::abs(right) * reachZ <= 0;
}

float CVxCuller::InvisibleError(const CVxBox& box) const
{
    const float nearest = Dot(m_axes[2], box.Centre() - m_eye) - Dot(m_absoluteAxes[2], box.Size() / 2);
    return m_isThorough ? nearest * m_pixelWidth : 0;
}

QVector3D CVxCuller::ToView(const QVector3D& point) const
{
    const QVector3D offset = point - m_eye;
    return {Dot(m_axes[0], offset), Dot(m_axes[1], offset), Dot(m_axes[2], offset)};
}

void CVxCuller::DrawOccluder(const CVxWorld::Triangle& triangle)
{
    const CVxWorld::Triangle corners = {ToView(triangle[0]), ToView(triangle[1]), ToView(triangle[2])};
    const QVector3D normal = NormalOf(corners);
    const float distance = Dot(normal, corners[0]);
    const bool facesAway = distance <= 0;
    if (facesAway)
        return;

    QVector3D clipped[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const QVector3D& from = corners[i];
        const QVector3D& to = corners[(i + 1) % 3];
        if (from.z() >= kNearPlane)
            clipped[count++] = from / from.z();
        if ((from.z() >= kNearPlane) != (to.z() >= kNearPlane))
            clipped[count++] = (from + (to - from) * ((kNearPlane - from.z()) / (to.z() - from.z()))) / kNearPlane;
    }
    Fill(clipped, count, normal / distance);
}

/// The corners of a convex outline are points (x, y, 1) of the picture, and the product of such a point with
/// `inverseDepthPlane` is one over the depth there.
void CVxCuller::Fill(const QVector3D* corners, int count, const QVector3D& inverseDepthPlane)
{
    constexpr float kCell = 2.0f / kGridSize;
    const auto firstCellFrom = [](float value) {
        return int(std::ceil(qBound(0.0f, (value + 1) / kCell - 0.5f, float(kGridSize))));
    };
    const auto cellCentre = [](int cell) { return (cell + 0.5f) * kCell - 1; };

    CVxBox bounds;
    for (int i = 0; i < count; ++i)
        bounds.Add(corners[i]);
    if (bounds.Min.x() > 1 || bounds.Max.x() < -1)
        return;

    for (int row = firstCellFrom(bounds.Min.y()), rowEnd = firstCellFrom(bounds.Max.y()); row < rowEnd; ++row) {
        const float y = cellCentre(row);
        float left = 1;
        float right = -1;
        for (int i = 0, previous = count - 1; i < count; previous = i++) {
            const QVector3D& a = corners[previous];
            const QVector3D& b = corners[i];
            if ((a.y() <= y) == (b.y() <= y))
                continue;
            const float x = a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y());
            left = std::min(left, x);
            right = std::max(right, x);
        }

        float* const cells = &m_inverseDepths[row * kGridSize];
        const float rowBase = inverseDepthPlane.y() * y + inverseDepthPlane.z();
        for (int column = firstCellFrom(left), end = firstCellFrom(right); column < end; ++column)
            cells[column] = std::max(cells[column], inverseDepthPlane.x() * cellCentre(column) + rowBase);
    }
}

/// A cell only knows about its centre, so the ring of cells around the rectangle has to be covered as well.
bool CVxCuller::IsCovered(float left, float right, float bottom, float top, float depth) const
{
    const auto cell = [](float value, float widening) {
        return int(qBound(0.0f, (value + 1) * kGridSize / 2 + widening, kGridSize - 1.0f));
    };
    const float threshold = kDepthTolerance / depth;
    for (int row = cell(bottom, -1), lastRow = cell(top, 1); row <= lastRow; ++row) {
        const float* const cells = &m_inverseDepths[row * kGridSize];
        if (std::any_of(cells + cell(left, -1), cells + cell(right, 1) + 1,
                        [threshold](float inverseDepth) { return inverseDepth < threshold; }))
            return false;
    }
    return true;
}
