#pragma once

#include "foundation/text/String.h"

#include <utility>
#include <vector>

class CVxObjPropDialog;
class CVxPart;
class QLineEdit;
struct CVxAppearance;

/// The names under which the object dialog and its pages tell each other of a change.
namespace PropertyName {
inline constexpr char kFill[] = "Fill";
inline constexpr char kFront[] = "Front";
inline constexpr char kSubType[] = "PartSubType";
} // namespace PropertyName

/// The second base of every page of the object properties dialog.
class CVxObjPropSync {
public:
    /// Called once, right after the owner was set: the place for LinkEdit.
    virtual void GetLinkedEdits() = 0;
    /// From the page to the dialog. Answers whether a copy or a load was running already.
    virtual bool CopyLinkedEditsForward();
    /// From the dialog to the page, unless a copy or a load is running.
    virtual void CopyLinkedEditsBack();

    virtual void OnAppearanceChanged(const CVxAppearance& /*appearance*/, const CVxString& /*name*/) {}
    virtual void OnValueChanged(int /*value*/, const CVxString& /*name*/) {}
    /// The dialog's working copy has new values.
    virtual void RefreshPreview() {}

    /// With `multiple` the part is a further one of a selection, and is merged into what the page shows.
    virtual void LoadFromPart(const CVxPart& part, bool multiple) = 0;
    /// With `multiple` a value that is shown as differing is not written.
    virtual void StoreToPart(CVxPart& part, bool multiple) = 0;
    /// Asked before anything is stored: false for values that the page refuses, after a message that names the field,
    /// which is then shown for correcting.
    [[nodiscard]] virtual bool ConfirmValues() { return true; }

    CVxObjPropDialog* Owner = nullptr;

protected:
    ~CVxObjPropSync() = default;

    /// Pairs the page's edit with the owner's edit of that object name, if there is one.
    void LinkEdit(QLineEdit* pageEdit, const char* ownerEditName);
    /// Whether a change on the page is the user's, and so one to pass on to the owner.
    [[nodiscard]] bool IsLive() const { return Owner && !m_syncing; }
    /// What the handler of a linked edit does: while live, copies forward and updates the owner's preview.
    void OnLinkedEditChanged();

    bool m_syncing = false; ///< Set while the page loads values or linked edits are copied.

private:
    std::vector<std::pair<QLineEdit*, QLineEdit*>> m_linkedEdits; ///< The page's edit, and the owner's.
};
