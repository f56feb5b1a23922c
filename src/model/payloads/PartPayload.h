#pragma once

#include "foundation/geometry/Point.h"
#include "foundation/text/Units.h"
#include "model/parts/DrawFlags.h"
#include "model/parts/PartCodes.h"

#include <memory>

class CVxDC;
class CVxIniFileReader;
class CVxIniWriter;
class CVxPart;
class CVxVrmlContext;

/// Extends a part with the parameters and the drawing of a special kind of object. A payload does not know its part:
/// every operation is handed it. Where an operation declines, the caller falls back on the part's ordinary symbol.
class CVxPartPayload {
public:
    using Factory = std::unique_ptr<CVxPartPayload> (*)();

    virtual ~CVxPartPayload() = default;

    /// The first registration of a name stays. For start-up only, since the registry is read without a lock.
    static void Register(const CVxString& name, int libObjId, Factory factory);
    /// A default payload for the library object, or null.
    [[nodiscard]] static std::unique_ptr<CVxPartPayload> CreateById(int libObjId);
    /// Null for an unknown kind, or for parameters that the kind refuses.
    [[nodiscard]] static std::unique_ptr<CVxPartPayload> CreateFromText(const CVxString& text);
    /// The kind name, a colon and the parameters.
    [[nodiscard]] CVxString ToText() const;

    [[nodiscard]] virtual CVxString GetTypeName() const = 0;
    [[nodiscard]] virtual std::unique_ptr<CVxPartPayload> Clone() const = 0;
    [[nodiscard]] virtual CVxString GetParams() const { return {}; }
    virtual bool SetParams(const CVxString& /*text*/) { return false; }

    /// What does not fit into the parameters, such as appearances with their files, goes into keys of the part's
    /// section. They follow the key Payload.
    virtual void WriteExtraKeys(CVxIniWriter& /*writer*/) const {}
    virtual void ReadExtraKey(const CVxStringA& /*key*/, const CVxString& /*value*/, CVxIniFileReader& /*reader*/) {}
    /// For a change of unit: the tiles of the payload's own appearances keep their size.
    virtual void ScaleTextures(double /*fx*/, double /*fy*/) {}

    /// With `useFrontColor` the outline is filled with the colour of the part's front appearance.
    virtual bool DrawPlan(const CVxPart& part, CVxDC& dc, const CVxIntCorners& corners, const CVxCorners& exactCorners,
                          bool useFrontColor) const;
    /// Corner 0 is on the floor. With `exchanged` the part is in its side-view placement, where `Height` and `ZHeight`
    /// have changed roles.
    virtual bool DrawSide(const CVxPart& part, CVxDC& dc, EVxViewSide side, EVxUnit unit, const CVxIntCorners& corners,
                          bool useFrontColor, bool exchanged, EVxDrawFlags flags) const;
    /// The geometry in a unit cube (x along the width, y up, z along the depth); empty to decline.
    virtual CVxStringA WriteVrml(const CVxPart& part, const CVxStringA& appearanceField, CVxVrmlContext& context,
                                 const CVxPart* parent) const;

protected:
    CVxPartPayload() = default;
    CVxPartPayload(const CVxPartPayload&) = default;
    CVxPartPayload& operator=(const CVxPartPayload&) = default;
};

/// Registers the stairs, the banister and the wardrobe. Calling it again does nothing.
void RegisterPartPayloads();

/// Owns a payload, or none, as a value: a copy holds a clone.
class CVxPayloadPtr {
public:
    CVxPayloadPtr() = default;
    CVxPayloadPtr(std::nullptr_t) {}
    template <typename Kind>
    CVxPayloadPtr(std::unique_ptr<Kind> payload) : m_payload(std::move(payload))
    {}
    CVxPayloadPtr(const CVxPayloadPtr& other) : m_payload(other ? other->Clone() : nullptr) {}
    CVxPayloadPtr(CVxPayloadPtr&&) noexcept = default;
    CVxPayloadPtr& operator=(const CVxPayloadPtr& other) { return *this = CVxPayloadPtr(other); }
    CVxPayloadPtr& operator=(CVxPayloadPtr&&) noexcept = default;

    explicit operator bool() const { return m_payload != nullptr; }
    CVxPartPayload* operator->() { return m_payload.get(); }
    const CVxPartPayload* operator->() const { return m_payload.get(); }

    /// The payload if it is of that kind, else null.
    template <typename Kind>
    Kind* As()
    {
        return dynamic_cast<Kind*>(m_payload.get());
    }
    template <typename Kind>
    [[nodiscard]] const Kind* As() const
    {
        return dynamic_cast<const Kind*>(m_payload.get());
    }

private:
    std::unique_ptr<CVxPartPayload> m_payload;
};
