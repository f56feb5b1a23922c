#pragma once

#include "core/AppDoc.h"
#include "editors/SideEditor.h"

/// While the side editor is active, gives the floor's objects their plan values for as long as it lives.
class CVxPlanValuesScope {
public:
    explicit CVxPlanValuesScope(CVxAppDoc& doc)
        : m_editor(doc.IsModeActive(EVxEditingMode::Side) ? &doc.GetEditor<CVxSideEditor>() : nullptr)
    {
        if (m_editor)
            m_editor->ConvertFromSideView(true);
    }
    ~CVxPlanValuesScope()
    {
        if (m_editor)
            m_editor->ConvertToSideView(true);
    }
    Q_DISABLE_COPY_MOVE(CVxPlanValuesScope)

    /// For the copy of a complex object, whose members the side view has rearranged.
    void RestoreGroupParts(CVxPart& copy) const
    {
        if (m_editor)
            m_editor->RestoreGroupParts(copy);
    }

private:
    CVxSideEditor* const m_editor;
};
