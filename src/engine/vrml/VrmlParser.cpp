#include "engine/vrml/VrmlParser.h"

#include "engine/vrml/VrmlLexer.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <unordered_map>

namespace {

/// The names known in a file or in the body of one prototype.
struct CVxScope {
    std::unordered_map<std::string_view, const CVxVrmlNode*> Nodes;
    std::unordered_map<std::string_view, const CVxVrmlPrototype*> Prototypes;
};

/// Names become known only when their node or prototype is complete, so that nothing in a file can contain itself.
class CVxParser {
public:
    CVxParser(std::string_view text, const QString& path, CVxVrmlStore& store, CVxWarnings& warnings, bool isScene)
        : m_lexer(text),
          m_path(path),
          m_folder(QFileInfo(path).absolutePath()),
          m_isScene(isScene),
          m_store(store),
          m_warnings(warnings)
    {}

    CVxVrmlFile Parse()
    {
        try {
            ReadStatements(EVxToken::End, m_file.Roots);
            m_file.IsComplete = true;
        } catch (const CVxVrmlError& error) {
            m_warnings.Add(
                QStringLiteral("%1, line %2: %3").arg(m_path, QString::number(m_lexer.Line()), error.what()));
        }
        return std::move(m_file);
    }

private:
    bool IsAtTopLevel() const { return m_scopes.size() == 1; }

    [[nodiscard]] QScopedValueRollback<int> Descend()
    {
        if (m_depth >= kMaxVrmlDepth)
            throw CVxVrmlError("nodes are nested too deeply");
        return QScopedValueRollback<int>(m_depth, m_depth + 1);
    }

    void ReadStatements(EVxToken end, std::vector<const CVxVrmlNode*>& nodes)
    {
        while (!m_lexer.Accept(end)) {
            if (!ReadDeclaration())
                ReadNodeInto(nodes);
        }
    }

    bool ReadDeclaration()
    {
        if (m_lexer.Accept("PROTO"))
            ReadPrototype(false);
        else if (m_lexer.Accept("EXTERNPROTO"))
            ReadPrototype(true);
        else if (m_lexer.Accept("ROUTE"))
            ReadRoute();
        else
            return false;
        return true;
    }

    void ReadPrototype(bool isExternal)
    {
        const auto level = Descend();
        const std::string_view name = m_lexer.TakeWord();
        CVxVrmlPrototype prototype;
        m_scopes.emplace_back();

        m_lexer.Take(EVxToken::OpenBracket);
        while (!m_lexer.Accept(EVxToken::CloseBracket))
            ReadInterfaceEntry(m_lexer.TakeWord(), !isExternal, prototype.Defaults);

        if (isExternal) {
            prototype.Addresses = ReadValue();
        } else {
            std::vector<const CVxVrmlNode*> body;
            m_lexer.Take(EVxToken::OpenBrace);
            ReadStatements(EVxToken::CloseBrace, body);
            prototype.Body = body.empty() ? nullptr : body.front();
        }

        m_scopes.pop_back();
        const CVxVrmlPrototype* stored = m_scopes.back().Prototypes[name] = m_store.Add(std::move(prototype));
        if (IsAtTopLevel())
            m_file.Prototypes.emplace_back(name, stored);
    }

    static bool DeclaresField(std::string_view word) { return word == "field" || word == "exposedField"; }
    static bool DeclaresEvent(std::string_view word) { return word == "eventIn" || word == "eventOut"; }

    void ReadInterfaceEntry(std::string_view kind, bool withValues, std::vector<CVxVrmlField>& fields)
    {
        m_lexer.TakeWord();
        const std::string_view name = m_lexer.TakeWord();
        if ((withValues && DeclaresField(kind)) || m_lexer.IsAt("IS"))
            fields.push_back({name, ReadValue()});
    }

    void ReadRoute()
    {
        const std::string_view source = m_lexer.TakeWord();
        m_lexer.Accept("TO");
        const std::string_view target = m_lexer.TakeWord();

        const size_t dot = source.find('.');
        const CVxVrmlNode* from = FindNode(source.substr(0, dot));
        const CVxVrmlNode* to = FindNode(target.substr(0, target.find('.')));
        if (IsAtTopLevel() && from && to)
            m_file.Routes.push_back({from, source.substr(dot + 1), to});
    }

    void ReadNodeInto(std::vector<const CVxVrmlNode*>& nodes)
    {
        if (m_lexer.Accept("NULL"))
            return;
        if (const CVxVrmlNode* node = m_lexer.Accept("USE") ? ReadUse() : ReadNode())
            nodes.push_back(node);
    }

    const CVxVrmlNode* ReadUse()
    {
        const std::string_view name = m_lexer.TakeWord();
        const CVxVrmlNode* node = FindNode(name);
        if (!node)
            m_warnings.Add(QStringLiteral("%1: no node is named \"%2\"").arg(m_path, QuoteVrmlText(name)));
        return node;
    }

    const CVxVrmlNode* ReadNode()
    {
        const auto level = Descend();
        CVxVrmlNode node;
        if (m_lexer.Accept("DEF"))
            node.Name = m_lexer.TakeWord();
        node.Type = m_lexer.TakeWord();
        node.Prototype = FindPrototype(node.Type);

        m_lexer.Take(EVxToken::OpenBrace);
        while (!m_lexer.Accept(EVxToken::CloseBrace)) {
            if (ReadDeclaration())
                continue;
            const std::string_view word = m_lexer.TakeWord();
            if (DeclaresField(word) || DeclaresEvent(word))
                ReadInterfaceEntry(word, true, node.Fields);
            else
                node.Fields.push_back({word, ReadValue()});
        }
        node.IsBound = std::any_of(node.Fields.begin(), node.Fields.end(),
                                   [](const CVxVrmlField& field) { return field.Value->IsBound; });

        const CVxVrmlNode* stored = m_store.Add(std::move(node));
        if (!stored->Name.empty())
            m_scopes.back().Nodes[stored->Name] = stored;
        return stored;
    }

    const CVxVrmlValue* ReadValue()
    {
        CVxVrmlValue value;
        if (m_lexer.Accept("IS")) {
            value.Binding = m_lexer.TakeWord();
        } else if (m_lexer.Accept(EVxToken::OpenBracket)) {
            while (!m_lexer.Accept(EVxToken::CloseBracket)) {
                if (!ReadLiterals(value) && !ReadDeclaration())
                    ReadNodeInto(value.Nodes);
            }
        } else if (!ReadLiterals(value)) {
            ReadNodeInto(value.Nodes);
        }
        value.IsBound = !value.Binding.empty() || std::any_of(value.Nodes.begin(), value.Nodes.end(),
                                                              [](const CVxVrmlNode* node) { return node->IsBound; });
        return m_store.Add(std::move(value));
    }

    bool ReadLiterals(CVxVrmlValue& value)
    {
        if (m_lexer.Peek() == EVxToken::Number) {
            while (m_lexer.Peek() == EVxToken::Number)
                value.Numbers.push_back(m_lexer.TakeNumber());
        } else if (m_lexer.Peek() == EVxToken::String) {
            value.Strings += m_lexer.TakeString();
            value.Folder = m_folder;
            value.IsInScene = m_isScene;
        } else if (m_lexer.IsAt("TRUE") || m_lexer.IsAt("FALSE")) {
            value.Numbers.push_back(m_lexer.TakeWord() == "TRUE");
        } else {
            return false;
        }
        return true;
    }

    const CVxVrmlNode* FindNode(std::string_view name) const
    {
        const auto& nodes = m_scopes.back().Nodes;
        const auto found = nodes.find(name);
        return found == nodes.end() ? nullptr : found->second;
    }

    const CVxVrmlPrototype* FindPrototype(std::string_view name) const
    {
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope) {
            if (const auto found = scope->Prototypes.find(name); found != scope->Prototypes.end())
                return found->second;
        }
        return nullptr;
    }

    CVxVrmlLexer m_lexer;
    const QString m_path;
    const QString m_folder;
    const bool m_isScene;
    CVxVrmlStore& m_store;
    CVxWarnings& m_warnings;
    CVxVrmlFile m_file;
    std::vector<CVxScope> m_scopes{1};
    int m_depth = 0;
};

} // namespace

CVxVrmlFile ParseVrml(std::string_view text, const QString& path, CVxVrmlStore& store, CVxWarnings& warnings,
                      bool isScene)
{
    return CVxParser(text, path, store, warnings, isScene).Parse();
}
