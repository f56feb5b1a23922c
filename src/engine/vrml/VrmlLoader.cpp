#include "engine/vrml/VrmlLoader.h"

#include "engine/vrml/VrmlParser.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <zlib.h>

namespace {

/// The scene is written by the program, and a large house takes room. A model's own text is read whole before its
/// triangles are counted: at this size that takes about a second, and a model within its budget of triangles needs
/// far less text.
constexpr size_t kMaxSceneFileSize = size_t(256) << 20;
constexpr size_t kMaxModelFileSize = size_t(32) << 20;

/// Models are often packed with gzip; zlib reads those and plain files alike.
std::optional<std::string> ReadText(const QString& path, size_t maxSize, bool& isTooLarge)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const std::unique_ptr<gzFile_s, decltype(&gzclose)> file(gzopen(QFile::encodeName(path), "rb"), &gzclose);
    if (!file)
        return std::nullopt;

    std::string text;
    char block[1 << 16];
    while (text.size() <= maxSize) {
        const int count = gzread(file.get(), block, sizeof block);
        if (count < 0)
            break;
        if (count == 0)
            return text;
        text.append(block, count);
    }
    isTooLarge = text.size() > maxSize;
    return std::nullopt;
}

QString FindLocalFile(QString address, const QString& folder)
{
    const QLatin1String scheme("file://");
    if (address.startsWith(scheme, Qt::CaseInsensitive))
        address.remove(0, scheme.size());
    else if (address.contains("://"))
        return {};

    // Scenes escape only these three characters, so any other "%" may well belong to the name.
    const QString asWritten = QString(address).replace("%20", " ").replace("%23", "#").replace("%3F", "?");
    const QString decoded = QUrl::fromPercentEncoding(address.toUtf8()).replace('\\', '/');
    for (const QString& candidate : {asWritten, decoded, address}) {
        const QFileInfo file(QDir(folder), candidate);
        if (file.isFile())
            return file.canonicalFilePath();
    }
    return {};
}

/// An address as a warning quotes it: the name of its file, which tells the model that is missing.
QString QuoteAddress(const QString& address)
{
    constexpr int kLongestName = 64;
    const QString name = QFileInfo(address.section('#', 0, 0)).fileName();
    return name.size() <= kLongestName ? name : name.left(kLongestName) + "...";
}

bool LiesInFolder(const QString& path, const QString& folder)
{
    const QString own = QFileInfo(folder).canonicalFilePath();
    return !own.isEmpty() && path.startsWith(own.endsWith('/') ? own : own + '/');
}

} // namespace

struct CVxVrmlLoader::CInstance {
    const std::vector<CVxVrmlField>& Arguments;
    const std::vector<CVxVrmlField>& Defaults;
    std::unordered_map<const CVxVrmlNode*, const CVxVrmlNode*> Copies; ///< Keeps what USE shares shared.
};

const CVxVrmlFile& CVxVrmlLoader::LoadScene(const QString& path)
{
    m_scenePath = path;
    return Load(path);
}

const CVxVrmlFile& CVxVrmlLoader::Load(const QString& path)
{
    const auto [entry, isNew] = m_files.try_emplace(path);
    if (!isNew)
        return entry->second;

    const size_t maxSize = path == m_scenePath ? kMaxSceneFileSize : kMaxModelFileSize;
    bool isTooLarge = false;
    std::optional<std::string> text = ReadText(path, maxSize, isTooLarge);
    if (isTooLarge)
        m_warnings.Add(QStringLiteral("%1: the file holds more than %2 MiB of text, more than any model")
                           .arg(path)
                           .arg(maxSize >> 20));
    else if (!text)
        m_warnings.Add(QStringLiteral("%1: the file cannot be read").arg(path));
    else if (text->rfind("#VRML V1", 0) == 0)
        m_warnings.Add(QStringLiteral("%1: VRML 1.0 is not supported").arg(path));
    else
        entry->second = ParseVrml(m_store.Add(std::move(*text)), path, m_store, m_warnings, path == m_scenePath);
    return entry->second;
}

CVxVrmlLoader::CAddress CVxVrmlLoader::Locate(const CVxVrmlValue& addresses)
{
    const auto [entry, isNew] = m_addresses.try_emplace(&addresses);
    if (!isNew || addresses.Strings.isEmpty())
        return entry->second;

    bool refused = false;
    for (const QString& address : addresses.Strings) {
        const QString path = FindLocalFile(address.section('#', 0, 0), addresses.Folder);
        if (!path.isEmpty() && (addresses.IsInScene || LiesInFolder(path, addresses.Folder)))
            return entry->second = {path, address.section('#', 1)};
        if (!path.isEmpty()) {
            m_warnings.Add(
                QStringLiteral("\"%1\" lies outside the folder of the file that names it").arg(QuoteAddress(address)));
            refused = true;
        }
    }
    if (!refused) {
        m_warnings.Add(QStringLiteral("There is no local file \"%1\"").arg(QuoteAddress(addresses.Strings.first())));
    }
    return {};
}

const CVxVrmlNode* CVxVrmlLoader::Expand(const CVxVrmlNode* node)
{
    for (int depth = 0; node && node->Prototype; ++depth) {
        if (depth > kMaxVrmlDepth)
            throw CVxVrmlError("a prototype contains itself");
        auto known = m_instances.find(node);
        if (known == m_instances.end())
            known = m_instances.emplace(node, Instantiate(*node)).first;
        node = known->second;
    }
    return node;
}

const CVxVrmlPrototype* CVxVrmlLoader::Definition(const CVxVrmlPrototype* prototype)
{
    for (int depth = 0; prototype && prototype->Addresses; ++depth) {
        if (depth > kMaxVrmlDepth)
            throw CVxVrmlError("an external prototype refers to itself");
        const auto [entry, isNew] = m_imports.try_emplace(prototype);
        if (isNew)
            entry->second = Import(*prototype->Addresses);
        prototype = entry->second;
    }
    return prototype;
}

const CVxVrmlPrototype* CVxVrmlLoader::Import(const CVxVrmlValue& addresses)
{
    const CAddress address = Locate(addresses);
    if (address.Path.isEmpty())
        return nullptr;

    const std::string wanted = address.Fragment.toStdString();
    for (const auto& [name, prototype] : Load(address.Path).Prototypes) {
        if (wanted.empty() ? !prototype->Addresses : name == wanted)
            return prototype;
    }
    m_warnings.Add(
        QStringLiteral("%1: there is no prototype \"%2\"").arg(address.Path, QuoteVrmlText(address.Fragment)));
    return nullptr;
}

const CVxVrmlNode* CVxVrmlLoader::Instantiate(const CVxVrmlNode& node)
{
    const CVxVrmlPrototype* definition = Definition(node.Prototype);
    if (!definition || !definition->Body)
        return nullptr;
    CInstance instance{node.Fields, definition->Defaults, {}};
    return Bind(definition->Body, instance, 0);
}

/// Copies only what depends on the instance, so that all instances share their geometry and its triangles.
const CVxVrmlNode* CVxVrmlLoader::Bind(const CVxVrmlNode* node, CInstance& instance, int depth)
{
    if (!node->IsBound)
        return node;
    if (const auto known = instance.Copies.find(node); known != instance.Copies.end())
        return known->second;
    if (depth > kMaxVrmlDepth)
        throw CVxVrmlError("nodes are nested too deeply");

    CVxVrmlNode copy{node->Type, node->Name, {}, node->Prototype};
    copy.Fields.reserve(node->Fields.size());
    for (const CVxVrmlField& field : node->Fields) {
        if (const CVxVrmlValue* value = Bind(field.Value, instance, depth + 1))
            copy.Fields.push_back({field.Name, value});
    }
    return instance.Copies[node] = m_store.Add(std::move(copy));
}

const CVxVrmlValue* CVxVrmlLoader::Bind(const CVxVrmlValue* value, CInstance& instance, int depth)
{
    if (!value->IsBound)
        return value;
    if (!value->Binding.empty()) {
        const CVxVrmlValue* argument = FindVrmlField(instance.Arguments, value->Binding);
        return argument ? argument : FindVrmlField(instance.Defaults, value->Binding);
    }

    CVxVrmlValue copy;
    copy.Nodes.reserve(value->Nodes.size());
    for (const CVxVrmlNode* node : value->Nodes)
        copy.Nodes.push_back(Bind(node, instance, depth));
    return m_store.Add(std::move(copy));
}
