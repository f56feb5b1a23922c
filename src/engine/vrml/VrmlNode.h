#pragma once

#include <QMatrix4x4>
#include <QStringList>

#include <deque>
#include <stdexcept>
#include <string_view>
#include <vector>

struct CVxVrmlNode;

/// A text that is no VRML, or that asks for more than any honest model needs.
class CVxVrmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A geometry, or what is left of the triangles that the model or scene around it may have, is exceeded.
class CVxVrmlTooManyTriangles : public CVxVrmlError {
public:
    CVxVrmlTooManyTriangles() : CVxVrmlError("too many triangles") {}
};

/// Nodes nested deeper than this are refused, which keeps every recursion over them off the end of the stack.
constexpr int kMaxVrmlDepth = 200;

/// The value of a field. Values are untyped, so that unknown fields and nodes read like any other.
struct CVxVrmlValue {
    std::vector<double> Numbers; ///< TRUE and FALSE are 1 and 0.
    QStringList Strings;
    std::vector<const CVxVrmlNode*> Nodes;
    QString Folder;           ///< Where the file holding the strings lies; relative addresses start here.
    bool IsInScene = false;   ///< Written in the scene file itself, whose addresses may name any local file.
    std::string_view Binding; ///< The name after IS.
    bool IsBound = false;     ///< Whether there is an IS here or anywhere below.
};

struct CVxVrmlField {
    std::string_view Name;
    const CVxVrmlValue* Value = nullptr;
};

const CVxVrmlValue* FindVrmlField(const std::vector<CVxVrmlField>& fields, std::string_view name);

inline QString VrmlWordToString(std::string_view word)
{
    return QString::fromUtf8(word.data(), int(word.size()));
}

/// A piece of a file as a warning quotes it: no more than a short token, so that a file that is no model at all (a
/// list of passwords, say) does not pass into the log.
QString QuoteVrmlText(const QString& text);
inline QString QuoteVrmlText(std::string_view text)
{
    return QuoteVrmlText(VrmlWordToString(text));
}

struct CVxVrmlPrototype {
    std::vector<CVxVrmlField> Defaults;
    const CVxVrmlNode* Body = nullptr;       ///< The first node of the body, which is the one that shows.
    const CVxVrmlValue* Addresses = nullptr; ///< Set for an EXTERNPROTO.
};

/// A node as it is written. The getters answer the fallback for a field that is missing or too short.
struct CVxVrmlNode {
    std::string_view Type;
    std::string_view Name;
    std::vector<CVxVrmlField> Fields;
    const CVxVrmlPrototype* Prototype = nullptr; ///< Set for an instance of a prototype.
    bool IsBound = false;                        ///< Whether a field depends on the enclosing prototype's fields.

    const CVxVrmlValue& Value(std::string_view field) const;
    const std::vector<double>& Numbers(std::string_view field) const { return Value(field).Numbers; }
    const std::vector<const CVxVrmlNode*>& Children(std::string_view field) const { return Value(field).Nodes; }
    const CVxVrmlNode* Child(std::string_view field) const;
    QString Text(std::string_view field) const { return Value(field).Strings.value(0); }
    float Number(std::string_view field, float fallback, size_t index = 0) const;
    bool Flag(std::string_view field, bool fallback) const { return Number(field, fallback) != 0; }
    QVector3D Vector(std::string_view field, const QVector3D& fallback = {}) const;
    std::vector<QVector3D> Vectors(std::string_view field) const;
    QMatrix4x4 Rotation(std::string_view field) const;
};

struct CVxVrmlRoute {
    const CVxVrmlNode* From = nullptr;
    std::string_view Event;
    const CVxVrmlNode* To = nullptr;
};

struct CVxVrmlFile {
    std::vector<const CVxVrmlNode*> Roots;
    std::vector<std::pair<std::string_view, const CVxVrmlPrototype*>> Prototypes;
    std::vector<CVxVrmlRoute> Routes;
    bool IsComplete = false; ///< When false, the lists hold what stood before the fault.
};

/// Owns everything read for one scene. Nodes only point at each other, so no chain of them is freed recursively.
class CVxVrmlStore {
public:
    std::string_view Add(std::string text) { return m_texts.emplace_back(std::move(text)); }
    const CVxVrmlNode* Add(CVxVrmlNode node);
    const CVxVrmlValue* Add(CVxVrmlValue value);
    const CVxVrmlPrototype* Add(CVxVrmlPrototype prototype) { return &m_prototypes.emplace_back(std::move(prototype)); }

private:
    void Charge(size_t items);

    std::deque<std::string> m_texts;
    std::deque<CVxVrmlNode> m_nodes;
    std::deque<CVxVrmlValue> m_values;
    std::deque<CVxVrmlPrototype> m_prototypes;
    size_t m_items = 0;
};
