#pragma once

#include "foundation/text/String.h"
#include "model/parts/PartCodes.h"

#include <cstdint>
#include <optional>

class CVxFloor;
class CVxProject;

/// The material of a built-in library object, for parts from files that did not store it yet.
struct CVxLibraryObjectMaterial {
    int Transparency = 0;
    int EmissiveColor = 0;
    uint32_t MatSpecular = 0;
    int MatShininess = 0;
};

/// What the model needs to know about the open document and the object libraries. The application document installs
/// its own; the default bodies stand for an empty project at zoom 1 and no library.
///
/// Projects are also read on worker threads, so the library getters must be safe to call from any thread.
class IVxModelContext {
public:
    virtual ~IVxModelContext() = default;

    /// The open project, whose precision rounds every change. Prefer the project at hand where there is one.
    virtual CVxProject& GetProject();
    /// Device pixels per plan unit.
    [[nodiscard]] virtual double GetZoom() const { return 1; }
    /// The side from which the side editor shows the floor; None while the plan is edited.
    [[nodiscard]] virtual EVxViewSide GetViewSide() const { return EVxViewSide::None; }
    /// The floor's walls were split, merged or sorted; when it is the one shown, the zoom-dependent view data is stale.
    virtual void OnWallsRearranged(const CVxFloor& /*floor*/) {}

    /// The localized name; empty when there is none.
    [[nodiscard]] virtual CVxString GetLibraryObjectName(int /*libObjId*/) const { return {}; }
    /// -1 when the library gives no height.
    [[nodiscard]] virtual double GetLibraryObjectZHeight(int /*libObjId*/) const { return -1; }
    [[nodiscard]] virtual CVxString GetLibraryObjectModelFile(int /*libObjId*/) const { return {}; }
    [[nodiscard]] virtual std::optional<CVxLibraryObjectMaterial> GetLibraryObjectMaterial(int /*libObjId*/) const
    {
        return {};
    }
    /// The type of the library page of that name, which is added when missing. Called on the GUI thread only.
    virtual int FindOrAddLibraryPage(const CVxString& /*name*/) { return 0; }
};

[[nodiscard]] IVxModelContext& GetModelContext();
/// The context is not owned; null brings the default one back.
void SetModelContext(IVxModelContext* context);
