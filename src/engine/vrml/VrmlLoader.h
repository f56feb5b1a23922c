#pragma once

#include "engine/Warnings.h"
#include "engine/vrml/VrmlNode.h"

#include <map>
#include <unordered_map>

/// Reads a scene's files, each on its own and only when it is needed, and expands their prototypes.
/// Only local files are opened.
class CVxVrmlLoader {
public:
    struct CAddress {
        QString Path; ///< Empty when there is no such file.
        QString Fragment;
    };

    explicit CVxVrmlLoader(CVxWarnings& warnings) : m_warnings(warnings) {}

    /// The scene file, which may name any local file.
    const CVxVrmlFile& LoadScene(const QString& path);
    const CVxVrmlFile& Load(const QString& path);

    /// The first of a field's addresses that names a local file that it may reach. Warns when none does. Any file
    /// but the scene names only files in its own folder or below: a model from elsewhere must not make the view read
    /// the user's private files.
    CAddress Locate(const CVxVrmlValue& addresses);

    /// The built-in node that `node` stands for: itself, or for an instance the prototype's body with the instance's
    /// fields filled in. Null when there is none. Throws `CVxVrmlError` for a prototype that contains itself.
    const CVxVrmlNode* Expand(const CVxVrmlNode* node);

private:
    struct CInstance;

    const CVxVrmlPrototype* Definition(const CVxVrmlPrototype* prototype);
    const CVxVrmlPrototype* Import(const CVxVrmlValue& addresses);
    const CVxVrmlNode* Instantiate(const CVxVrmlNode& node);
    const CVxVrmlNode* Bind(const CVxVrmlNode* node, CInstance& instance, int depth);
    const CVxVrmlValue* Bind(const CVxVrmlValue* value, CInstance& instance, int depth);

    CVxWarnings& m_warnings;
    CVxVrmlStore m_store;
    QString m_scenePath;
    std::map<QString, CVxVrmlFile> m_files;
    std::unordered_map<const CVxVrmlValue*, CAddress> m_addresses;
    std::unordered_map<const CVxVrmlPrototype*, const CVxVrmlPrototype*> m_imports;
    std::unordered_map<const CVxVrmlNode*, const CVxVrmlNode*> m_instances;
};
