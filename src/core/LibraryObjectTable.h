#pragma once

#include "foundation/text/String.h"

#include <QHash>

#include <map>

class CVxPart;
class CVxUserLibrary;

/// How a built-in library object is named.
struct CVxLibObjNameEntry {
    CVxString Name;
    CVxString Caption; ///< As in the library file; the name where the language has none.
    int BaseId = 0;    ///< Unless 0, the name is that object's followed by the suffix.
    CVxString Suffix;
};

/// What is asked about library objects by their id. It holds copies, so that threads which read projects do not meet
/// the library while the user changes it.
class CVxLibraryObjectTable {
public:
    /// Objects with a higher id keep their caption.
    static constexpr int kHighestNamedId = 65535;

    struct Model {
        double ZHeight = -1;
        CVxString File;
    };

    /// Of several objects with one id the first counts. Only those of the library files are named.
    void Build(const CVxUserLibrary& library);
    /// Takes the names from the selected language.
    void Localize();

    [[nodiscard]] bool IsEmpty() const { return m_models.isEmpty(); }
    /// Empty for an unknown id.
    [[nodiscard]] CVxString GetName(int id) const;
    [[nodiscard]] Model GetModel(int id) const { return m_models.value(id); }

private:
    void AddName(const CVxPart& object);
    void DeriveNames();

    std::map<int, CVxLibObjNameEntry> m_names;
    QHash<int, Model> m_models;
};
