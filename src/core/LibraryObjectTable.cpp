#include "core/LibraryObjectTable.h"

#include "foundation/text/Localize.h"
#include "library/UserLibrary.h"

void CVxLibraryObjectTable::Build(const CVxUserLibrary& library)
{
    *this = {};
    for (int index = 0; index < library.Parts.GetSlotCount(); ++index) {
        const CVxPart* object = library.Parts.GetUsed(index);
        if (!object || object->LibObjID <= LibObj::kNone)
            continue;
        if (!m_models.contains(object->LibObjID))
            m_models.insert(object->LibObjID, {object->ZHeight, object->WrlProto});
        if (!library.IsUserObject(index))
            AddName(*object);
    }
    for (auto& [id, entry] : m_names) {
        if (entry.BaseId == id || m_names.count(entry.BaseId) == 0)
            entry.BaseId = LibObj::kNone;
    }
    DeriveNames();
}

void CVxLibraryObjectTable::Localize()
{
    for (auto& [id, entry] : m_names)
        entry.Name = CVxLocalize::GetInstance().GetLibraryString(id, entry.Caption);
    DeriveNames();
}

CVxString CVxLibraryObjectTable::GetName(int id) const
{
    const auto found = m_names.find(id);
    return found == m_names.end() ? CVxString() : found->second.Name;
}

void CVxLibraryObjectTable::AddName(const CVxPart& object)
{
    const CVxString& caption = object.Caption;
    if (object.LibObjID > kHighestNamedId || caption.IsEmpty())
        return;
    CVxLibObjNameEntry entry;
    entry.Name = entry.Caption = caption;
    // "@12 (mirrored)" names the object after object 12.
    if (caption.StartsWith("@")) {
        entry.BaseId = caption.Mid(1).ToInt();
        if (const int blank = caption.Find(QChar(' ')); blank >= 0)
            entry.Suffix = caption.Mid(blank);
    }
    m_names.emplace(object.LibObjID, std::move(entry));
}

void CVxLibraryObjectTable::DeriveNames()
{
    for (auto& [id, entry] : m_names) {
        if (entry.BaseId != LibObj::kNone)
            entry.Name = GetName(entry.BaseId) + entry.Suffix;
    }
}
