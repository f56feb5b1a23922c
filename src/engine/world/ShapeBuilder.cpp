#include "engine/world/ShapeBuilder.h"

#include <cmath>

namespace {

constexpr size_t kPatchIndexCount = 3 * 256;
constexpr float kMaxCoordinate = 1e7f;
constexpr uint8_t kOpaque = 255;

uint8_t ToByte(float fraction)
{
    return uint8_t(std::lround(qBound(0.0f, fraction, 1.0f) * 255));
}

Rgba8 ToRgba8(const QVector3D& color, float fourth)
{
    return {ToByte(color.x()), ToByte(color.y()), ToByte(color.z()), ToByte(fourth)};
}

std::array<int8_t, 4> PackNormal(const QVector3D& normal)
{
    const float scale = 127 / std::sqrt(Dot(normal, normal));
    if (!std::isnormal(scale))
        return {0, 127, 0, 0};
    return {int8_t(normal.x() * scale), int8_t(normal.y() * scale), int8_t(normal.z() * scale), 0};
}

bool IsWithinReach(const QVector3D& point)
{
    return Dot(point, point) < kMaxCoordinate * kMaxCoordinate;
}

QTransform ReadTextureTransform(const CVxVrmlNode& node)
{
    const float centreS = node.Number("center", 0, 0);
    const float centreT = node.Number("center", 0, 1);
    QTransform transform;
    transform.translate(-centreS, -centreT);
    transform.scale(node.Number("scale", 1, 0), node.Number("scale", 1, 1));
    transform.rotateRadians(node.Number("rotation", 0));
    transform.translate(centreS + node.Number("translation", 0, 0), centreT + node.Number("translation", 0, 1));
    return transform;
}

QRgb UnpackPixel(uint32_t bits, int components)
{
    const bool hasAlpha = components % 2 == 0;
    const int alpha = hasAlpha ? bits & 0xFF : kOpaque;
    const QRgb color = hasAlpha ? bits >> 8 : bits;
    return components <= 2 ? qRgba(qBlue(color), qBlue(color), qBlue(color), alpha)
                           : qRgba(qRed(color), qGreen(color), qBlue(color), alpha);
}

/// The numbers are width, height, components and then the pixels from the bottom row up.
QImage ReadPixels(const std::vector<double>& numbers)
{
    constexpr size_t kHeaderSize = 3;
    if (numbers.size() <= kHeaderSize || numbers[0] < 1 || numbers[1] < 1 || numbers[2] < 1 || numbers[2] > 4 ||
        numbers[0] * numbers[1] > double(numbers.size() - kHeaderSize))
        return {};

    QImage image(QSize{int(numbers[0]), int(numbers[1])}, QImage::Format_ARGB32);
    auto pixel = numbers.begin() + kHeaderSize;
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, UnpackPixel(uint32_t(int64_t(*pixel++)), int(numbers[2])));
    }
    return image;
}

} // namespace

void CVxShapeBuilder::Add(const CVxVrmlNode& shape, const QMatrix4x4& toWorld, CVxPatch traits, size_t indexLimit)
{
    const CVxVrmlNode* geometry = m_loader.Expand(shape.Child("geometry"));
    if (!geometry)
        return;
    const size_t room = indexLimit - std::min(indexLimit, m_world.Indices.size());
    const CVxMesh& mesh = MeshOf(*geometry, room / 3);
    if (mesh.Indices.size() > room)
        throw CVxVrmlTooManyTriangles();

    const CLook& look = LookOf(m_loader.Expand(shape.Child("appearance")));
    traits.Texture = look.Texture;
    traits.IsVisible = traits.IsVisible && look.Diffuse[3] > 0;
    traits.IsTranslucent = look.Diffuse[3] < kOpaque;
    traits.CastsShadow = traits.IsVisible && look.CastsShadow;

    // A back side gets triangles of its own, so that lighting and face culling need no special case for it.
    const bool isMirrored = toWorld.determinant() < 0;
    for (int side = 0; side < (mesh.IsTwoSided ? 2 : 1); ++side) {
        const auto firstVertex = uint32_t(m_world.Vertices.size());
        const bool isReversed = isMirrored != (side == 1);
        if (!AddVertices(mesh, look, toWorld, isReversed ? -1 : 1)) {
            m_world.Vertices.resize(firstVertex);
            m_warnings.Add(QStringLiteral("A shape that lies too far away is left out"));
            return;
        }
        AddPatches(mesh, firstVertex, isReversed, traits);
    }
}

const CVxMesh& CVxShapeBuilder::MeshOf(const CVxVrmlNode& geometry, size_t triangleLimit)
{
    if (const auto known = m_meshes.find(&geometry); known != m_meshes.end())
        return known->second;
    CVxMesh mesh = Tessellate(geometry, m_loader, m_warnings, triangleLimit);
    return m_meshes.emplace(&geometry, std::move(mesh)).first->second;
}

const CVxShapeBuilder::CLook& CVxShapeBuilder::LookOf(const CVxVrmlNode* appearance)
{
    const auto [entry, isNew] = m_looks.try_emplace(appearance);
    if (isNew && appearance)
        entry->second = ReadLook(*appearance);
    return entry->second;
}

CVxShapeBuilder::CLook CVxShapeBuilder::ReadLook(const CVxVrmlNode& appearance)
{
    // Glass lets the sun through unless the scene says otherwise, so that light falls through a window.
    constexpr float kClearGlass = 0.6f;
    CLook look;
    bool isClear = false;
    if (const CVxVrmlNode* material = m_loader.Expand(appearance.Child("material"))) {
        isClear = material->Number("transparency", 0) > kClearGlass;
        look.IsLit = true;
        look.Diffuse =
            ToRgba8(material->Vector("diffuseColor", {0.8f, 0.8f, 0.8f}), 1 - material->Number("transparency", 0));
        look.Emissive = ToRgba8(material->Vector("emissiveColor"), material->Number("ambientIntensity", 0.2f));
        look.Specular = ToRgba8(material->Vector("specularColor"), material->Number("shininess", 0.2f));
    }
    look.CastsShadow = appearance.Flag("shadowCaster", !isClear);
    if (const CVxVrmlNode* texture = m_loader.Expand(appearance.Child("texture")))
        look.Texture = TextureOf(*texture);
    if (const CVxVrmlNode* transform = m_loader.Expand(appearance.Child("textureTransform")))
        look.TextureTransform = ReadTextureTransform(*transform);
    return look;
}

int CVxShapeBuilder::TextureOf(const CVxVrmlNode& texture)
{
    CVxTextureSource source{
        m_loader.Locate(texture.Value("url")).Path, {}, texture.Flag("repeatS", true), texture.Flag("repeatT", true)};
    const CVxVrmlValue& pixels = texture.Value("image");
    const auto [entry, isNew] =
        m_textures.try_emplace({source.Path, &pixels, source.RepeatsS, source.RepeatsT}, kNoIndex);
    if (!isNew)
        return entry->second;

    source.Pixels = ReadPixels(pixels.Numbers);
    if (!source.Path.isEmpty() || !source.Pixels.isNull()) {
        entry->second = int(m_world.Textures.size());
        m_world.Textures.push_back(std::move(source));
    }
    return entry->second;
}

bool CVxShapeBuilder::AddVertices(const CVxMesh& mesh, const CLook& look, const QMatrix4x4& toWorld, float side)
{
    // Unlike the inverse matrix, the cofactors also serve a shape that is scaled flat.
    const QVector3D x = toWorld.column(0).toVector3D();
    const QVector3D y = toWorld.column(1).toVector3D();
    const QVector3D z = toWorld.column(2).toVector3D();
    const QVector3D normalX = Cross(y, z) * side;
    const QVector3D normalY = Cross(z, x) * side;
    const QVector3D normalZ = Cross(x, y) * side;

    for (const CVxMeshVertex& source : mesh.Vertices) {
        const QVector3D& normal = source.Normal;
        CVxVertex vertex{toWorld.map(source.Position),
                         {},
                         PackNormal(normalX * normal.x() + normalY * normal.y() + normalZ * normal.z()),
                         look.Diffuse,
                         look.Emissive,
                         look.Specular};
        if (!IsWithinReach(vertex.Position))
            return false;
        if (look.Texture != kNoIndex)
            vertex.TexturePoint = QVector2D(look.TextureTransform.map(source.TexturePoint.toPointF()));
        if (mesh.HasColors)
            std::copy_n(ToRgba8(source.Color, 1).begin(), 3, (look.IsLit ? vertex.Diffuse : vertex.Emissive).begin());
        m_world.Vertices.push_back(vertex);
    }
    return true;
}

void CVxShapeBuilder::AddPatches(const CVxMesh& mesh, uint32_t firstVertex, bool isReversed, CVxPatch patch)
{
    const size_t total = mesh.Indices.size();
    for (size_t start = 0; start < total; start += kPatchIndexCount) {
        patch.FirstIndex = uint32_t(m_world.Indices.size());
        patch.IndexCount = uint32_t(std::min(kPatchIndexCount, total - start));
        patch.Bounds = {};
        for (size_t i = start; i < start + patch.IndexCount; ++i) {
            const uint32_t index = firstVertex + mesh.Indices[isReversed ? total - 1 - i : i];
            m_world.Indices.push_back(index);
            patch.Bounds.Add(m_world.Vertices[index].Position);
        }
        m_world.Patches.push_back(patch);
    }
}
