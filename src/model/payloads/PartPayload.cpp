#include "model/payloads/PartPayload.h"

#include "model/parts/LibraryObjectIds.h"
#include "model/payloads/BanisterStairsPayload.h"
#include "model/payloads/StairsPayload.h"
#include "model/payloads/VelmarWardrobePayload.h"

#include <algorithm>
#include <vector>

namespace {

struct CVxPayloadKind {
    CVxString name;
    int libObjId;
    CVxPartPayload::Factory factory;
};

[[nodiscard]] std::vector<CVxPayloadKind>& GetRegistry()
{
    static std::vector<CVxPayloadKind> registry;
    return registry;
}

template <typename Value>
const CVxPayloadKind* FindKind(Value CVxPayloadKind::*field, const Value& value)
{
    const auto& registry = GetRegistry();
    const auto found =
        std::find_if(registry.begin(), registry.end(), [&](const auto& kind) { return kind.*field == value; });
    return found != registry.end() ? &*found : nullptr;
}

template <typename Kind>
void RegisterKind(int libObjId)
{
    CVxPartPayload::Register(Kind::GetStaticTypeName(), libObjId,
                             []() -> std::unique_ptr<CVxPartPayload> { return std::make_unique<Kind>(); });
}

} // namespace

void CVxPartPayload::Register(const CVxString& name, int libObjId, Factory factory)
{
    if (!FindKind(&CVxPayloadKind::name, name))
        GetRegistry().push_back({name, libObjId, factory});
}

std::unique_ptr<CVxPartPayload> CVxPartPayload::CreateById(int libObjId)
{
    const CVxPayloadKind* kind = FindKind(&CVxPayloadKind::libObjId, libObjId);
    return kind ? kind->factory() : nullptr;
}

std::unique_ptr<CVxPartPayload> CVxPartPayload::CreateFromText(const CVxString& text)
{
    const int colon = text.Find(QChar(':'));
    const CVxPayloadKind* kind = FindKind(&CVxPayloadKind::name, colon < 0 ? text : text.Left(colon));
    std::unique_ptr<CVxPartPayload> payload = kind ? kind->factory() : nullptr;
    const CVxString params = colon < 0 ? CVxString() : text.Mid(colon + 1);
    if (payload && !params.IsEmpty() && !payload->SetParams(params))
        return nullptr;
    return payload;
}

CVxString CVxPartPayload::ToText() const
{
    return GetTypeName() + ":" + GetParams();
}

bool CVxPartPayload::DrawPlan(const CVxPart&, CVxDC&, const CVxIntCorners&, const CVxCorners&, bool) const
{
    return false;
}

bool CVxPartPayload::DrawSide(const CVxPart&, CVxDC&, EVxViewSide, EVxUnit, const CVxIntCorners&, bool, bool,
                              EVxDrawFlags) const
{
    return false;
}

CVxStringA CVxPartPayload::WriteVrml(const CVxPart&, const CVxStringA&, CVxVrmlContext&, const CVxPart*) const
{
    return {};
}

void RegisterPartPayloads()
{
    RegisterKind<CVxStairsPayload>(LibObj::kStairs);
    RegisterKind<CVxBanisterStairsPayload>(LibObj::kBanister);
    RegisterKind<CVxVelmarWardrobePayload>(LibObj::kWardrobe);
}
