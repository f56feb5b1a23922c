#pragma once

#include "foundation/text/String.h"

#include <cstdint>

/// What a page of the object library is. The value is also its bit in `CVxPart::LibraryPageMask`.
enum class EVxLibraryPageType {
    UserDefined = 0,
    BasicShapes = 1, ///< Their sizes follow the project's base zoom.
    DoorsAndWindows,
    Stairs,
    Construction,
    LivingRoom,
    DiningRoom,
    Kitchen,
    Bedroom,
    Bathroom,
    Office,
    Lighting,
    Appliances,
    Accessories,
    Garden = 14,
    Named = 30, ///< A page of an additional library.
};

/// One category of the object library.
class CVxLibraryPage {
public:
    static constexpr int kBuiltInCount = static_cast<int>(EVxLibraryPageType::Garden) + 1;

    explicit CVxLibraryPage(EVxLibraryPageType type = EVxLibraryPageType::UserDefined) : m_type(type) {}
    /// A page that objects refer to by its name.
    CVxLibraryPage(CVxString name, bool onDemand);

    [[nodiscard]] EVxLibraryPageType GetType() const { return m_type; }
    [[nodiscard]] uint32_t GetTypeBit() const { return 1u << static_cast<int>(m_type); }
    /// The name, or else the title of the built-in category in the current language.
    [[nodiscard]] CVxString GetDisplayName() const;
    /// The key by which files and sub-pages refer to the page, in every language.
    [[nodiscard]] CVxString GetUniqueName() const;

    CVxString Name;
    CVxString UniquePageName;
    CVxString ParentPage;         ///< The unique name of the page above; empty at the top.
    bool OnDemand = false;        ///< Made because an object named it, not listed by a library.
    bool ObjAddDimensions = true; ///< Its objects are listed with their sizes.
    bool Hide3DThumbs = false;    ///< Its objects are always listed with their plan symbols.

private:
    EVxLibraryPageType m_type;
};
