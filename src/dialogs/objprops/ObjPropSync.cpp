#include "dialogs/objprops/ObjPropSync.h"

#include "dialogs/objprops/ObjPropDialog.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

void CopyText(const QLineEdit* from, QLineEdit* to)
{
    // Setting even the same text would move the cursor of an edit in which the user is typing.
    if (to->text() != from->text())
        to->setText(from->text());
}

} // namespace

bool CVxObjPropSync::CopyLinkedEditsForward()
{
    const bool wasSyncing = m_syncing;
    const QScopedValueRollback syncing(m_syncing, true);
    for (const auto& [pageEdit, ownerEdit] : m_linkedEdits)
        CopyText(pageEdit, ownerEdit);
    return wasSyncing;
}

void CVxObjPropSync::CopyLinkedEditsBack()
{
    if (m_syncing)
        return;
    const QScopedValueRollback syncing(m_syncing, true);
    for (const auto& [pageEdit, ownerEdit] : m_linkedEdits)
        CopyText(ownerEdit, pageEdit);
}

void CVxObjPropSync::LinkEdit(QLineEdit* pageEdit, const char* ownerEditName)
{
    if (auto* ownerEdit = Owner ? Owner->findChild<QLineEdit*>(ownerEditName) : nullptr)
        m_linkedEdits.emplace_back(pageEdit, ownerEdit);
}

void CVxObjPropSync::OnLinkedEditChanged()
{
    if (!IsLive())
        return;
    CopyLinkedEditsForward();
    Owner->UpdatePreview();
}
