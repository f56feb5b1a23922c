#include "engine/vrml/VrmlNode.h"

#include <QtMath>

namespace {
constexpr size_t kMaxStoredItems = 16'000'000;
}

QString QuoteVrmlText(const QString& text)
{
    constexpr int kQuotedLength = 16;
    return text.size() <= kQuotedLength ? text : text.left(kQuotedLength) + "...";
}

const CVxVrmlValue* FindVrmlField(const std::vector<CVxVrmlField>& fields, std::string_view name)
{
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [name](const CVxVrmlField& field) { return field.Name == name; });
    return found == fields.rend() ? nullptr : found->Value;
}

const CVxVrmlValue& CVxVrmlNode::Value(std::string_view field) const
{
    static const CVxVrmlValue empty;
    const CVxVrmlValue* value = FindVrmlField(Fields, field);
    return value ? *value : empty;
}

const CVxVrmlNode* CVxVrmlNode::Child(std::string_view field) const
{
    const auto& nodes = Children(field);
    return nodes.empty() ? nullptr : nodes.front();
}

float CVxVrmlNode::Number(std::string_view field, float fallback, size_t index) const
{
    const auto& numbers = Numbers(field);
    return index < numbers.size() ? float(numbers[index]) : fallback;
}

QVector3D CVxVrmlNode::Vector(std::string_view field, const QVector3D& fallback) const
{
    const auto& numbers = Numbers(field);
    return numbers.size() < 3 ? fallback : QVector3D(numbers[0], numbers[1], numbers[2]);
}

std::vector<QVector3D> CVxVrmlNode::Vectors(std::string_view field) const
{
    const auto& numbers = Numbers(field);
    std::vector<QVector3D> vectors;
    for (size_t i = 0; i + 2 < numbers.size(); i += 3)
        vectors.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return vectors;
}

QMatrix4x4 CVxVrmlNode::Rotation(std::string_view field) const
{
    QMatrix4x4 rotation;
    const QVector3D axis = Vector(field).normalized();
    if (!axis.isNull())
        rotation.rotate(qRadiansToDegrees(Number(field, 0, 3)), axis);
    return rotation;
}

const CVxVrmlNode* CVxVrmlStore::Add(CVxVrmlNode node)
{
    Charge(1 + node.Fields.size());
    return &m_nodes.emplace_back(std::move(node));
}

const CVxVrmlValue* CVxVrmlStore::Add(CVxVrmlValue value)
{
    Charge(1 + value.Nodes.size());
    return &m_values.emplace_back(std::move(value));
}

void CVxVrmlStore::Charge(size_t items)
{
    m_items += items;
    if (m_items > kMaxStoredItems)
        throw CVxVrmlError("too many nodes");
}
