#pragma once

#include "editors/SpecialEditor.h"

class CVxPrintSetup;

/// The editing mode for a custom page layout. The layout file, a project that shows one sheet of paper, takes the place
/// of the user's project and is edited by the document's own tools; the user's project comes back untouched.
class CVxPageLayoutEditor final : public IVxSpecialEditor {
public:
    static constexpr EVxEditingMode kMode = EVxEditingMode::PageLayout;

    /// A file that is missing, unreadable or empty gives a new sheet of the paper of `page`, of which the printable
    /// size, the horizontal resolution and the unprintable margins count.
    bool Start(const CVxString& layoutPath, const CVxPrintSetup& page);

    [[nodiscard]] CVxString GetName() const override;
    [[nodiscard]] bool IsCommandEnabled(EVxCommand command) const override;
    bool OnKeyDown(EVxKey key, EVxModifiers modifiers) override;
    bool SaveChanges() override;
    bool End(bool discard) override;

private:
    CVxString m_layoutPath;
};
