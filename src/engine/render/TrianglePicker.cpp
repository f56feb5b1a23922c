#include "engine/render/TrianglePicker.h"

namespace {

constexpr uint32_t kMinTrianglesToCoarsen = 24;
constexpr int kMaxCellsPerAxis = 4;
constexpr int kFacings = 6;
constexpr uint32_t kNoVertex = UINT32_MAX;

/// Vertices merge when they share a cell of a grid over the patch and face roughly the same way.
int ClusterOf(const CVxVertex& vertex, const CVxBox& bounds, int cellsPerAxis)
{
    const QVector3D share = (vertex.Position - bounds.Min) / (bounds.Size() + QVector3D(1e-6f, 1e-6f, 1e-6f));
    int cell = 0;
    int mainAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        cell = cell * cellsPerAxis + std::min(int(share[axis] * cellsPerAxis), cellsPerAxis - 1);
        if (std::abs(vertex.Normal[axis]) > std::abs(vertex.Normal[mainAxis]))
            mainAxis = axis;
    }
    return cell * kFacings + mainAxis * 2 + (vertex.Normal[mainAxis] < 0);
}

} // namespace

CVxTrianglePicker::CVxTrianglePicker(const CVxWorld& world) : m_world(world)
{
    m_triangles.reserve(world.Indices.size() / 2);
    for (const CVxPatch& patch : world.Patches)
        m_forms.push_back(
            {AddCoarse(patch, kMaxCellsPerAxis / 2), AddCoarse(patch, kMaxCellsPerAxis), AddExact(patch)});
}

size_t CVxTrianglePicker::Pick(const CVxPatch& patch, const QVector3D& eye, float tolerance, uint32_t* target) const
{
    const Forms& forms = m_forms[&patch - m_world.Patches.data()];
    const CForm& form = *std::find_if(forms.begin(), forms.end() - 1,
                                      [tolerance](const CForm& each) { return each.Error < tolerance; });

    size_t count = 0;
    for (uint32_t i = form.First; i < form.First + form.Count; ++i) {
        const CTriangle& triangle = m_triangles[i];
        std::copy(triangle.Indices.begin(), triangle.Indices.end(), target + count);
        count += Dot(triangle.Normal, eye) >= triangle.Offset ? 3 : 0;
    }
    return count;
}

CVxTrianglePicker::CForm CVxTrianglePicker::AddExact(const CVxPatch& patch)
{
    const CForm form{uint32_t(m_triangles.size()), patch.IndexCount / 3, 0};
    for (uint32_t index = patch.FirstIndex; index < patch.FirstIndex + patch.IndexCount; index += 3)
        Add({m_world.Indices[index], m_world.Indices[index + 1], m_world.Indices[index + 2]});
    return form;
}

CVxTrianglePicker::CForm CVxTrianglePicker::AddCoarse(const CVxPatch& patch, int cellsPerAxis)
{
    if (patch.IndexCount / 3 < kMinTrianglesToCoarsen)
        return {};

    std::array<uint32_t, kMaxCellsPerAxis * kMaxCellsPerAxis * kMaxCellsPerAxis * kFacings> standIns;
    standIns.fill(kNoVertex);
    float squaredError = 0;
    const auto merge = [&](uint32_t index) {
        const CVxVertex& vertex = m_world.Vertices[m_world.Indices[index]];
        uint32_t& standIn = standIns[ClusterOf(vertex, patch.Bounds, cellsPerAxis)];
        if (standIn == kNoVertex)
            standIn = m_world.Indices[index];
        const QVector3D shift = m_world.Vertices[standIn].Position - vertex.Position;
        squaredError = std::max(squaredError, Dot(shift, shift));
        return standIn;
    };

    const auto first = uint32_t(m_triangles.size());
    for (uint32_t index = patch.FirstIndex; index < patch.FirstIndex + patch.IndexCount; index += 3) {
        const Corners corners{merge(index), merge(index + 1), merge(index + 2)};
        if (corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0])
            Add(corners);
    }
    return {first, uint32_t(m_triangles.size()) - first, std::sqrt(squaredError)};
}

void CVxTrianglePicker::Add(const Corners& indices)
{
    const auto position = [&](int corner) { return m_world.Vertices[indices[corner]].Position; };
    const QVector3D normal = NormalOf({position(0), position(1), position(2)});
    m_triangles.push_back({indices, normal, Dot(normal, position(0))});
}
