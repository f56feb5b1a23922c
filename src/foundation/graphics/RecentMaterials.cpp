#include "foundation/graphics/RecentMaterials.h"

#include "foundation/system/AppHelperCallback.h"

#include <algorithm>

namespace {

constexpr uint32_t kNeverChosen = 0;

struct RecentMaterial {
    CVxMaterialItem material;
    uint32_t useCount = 1;
    uint32_t lastUsed = kNeverChosen;
};

std::vector<RecentMaterial> recentMaterials;

[[nodiscard]] const RecentMaterial* FindLastChosenBefore(uint64_t ticks)
{
    const RecentMaterial* latest = nullptr;
    for (const RecentMaterial& entry : recentMaterials) {
        if (entry.lastUsed < ticks && entry.lastUsed > (latest ? latest->lastUsed : kNeverChosen))
            latest = &entry;
    }
    return latest;
}

} // namespace

void AddRecentMaterial(const CVxMaterialItem& item, bool stamp, bool count)
{
    if (IsColorOff(item.Appearance.Main.Color))
        return;

    auto entry = std::find_if(recentMaterials.begin(), recentMaterials.end(),
                              [&](const RecentMaterial& known) { return known.material == item; });
    if (entry == recentMaterials.end())
        entry = recentMaterials.insert(entry, {item});
    else if (count)
        ++entry->useCount;
    if (stamp)
        entry->lastUsed = GetAppHelper().GetTickCount();
}

void AddRecentMaterialColor(uint32_t color, int transparency, const CVxString& texturePath, bool stamp, bool count)
{
    AddRecentMaterialColorTexture(CVxColorTexture(color, transparency, texturePath), stamp, count);
}

void AddRecentMaterialColorTexture(const CVxColorTexture& layer, bool stamp, bool count)
{
    AddRecentMaterial(CVxMaterialItem(layer), stamp, count);
}

void AddRecentMaterialAppearance(const CVxAppearance& appearance, bool stamp, bool count)
{
    AddRecentMaterial(CVxMaterialItem(appearance), stamp, count);
}

void ResetRecentMaterialCounts()
{
    for (RecentMaterial& entry : recentMaterials)
        entry.useCount = 0;
}

void ClearRecentMaterials()
{
    recentMaterials.clear();
}

void GetRecentMaterials(CVxMaterialList& target, int count)
{
    std::stable_sort(recentMaterials.begin(), recentMaterials.end(),
                     [](const RecentMaterial& a, const RecentMaterial& b) { return a.useCount > b.useCount; });
    target.Clear();

    // Beyond every stamp, also after the tick counter has wrapped round.
    uint64_t threshold = UINT64_MAX;
    while (target.GetItemCount() < count / 2) {
        const RecentMaterial* latest = FindLastChosenBefore(threshold);
        if (!latest)
            break;
        target.Items.push_back(latest->material);
        threshold = latest->lastUsed;
    }

    for (const RecentMaterial& entry : recentMaterials) {
        if (target.GetItemCount() < count && entry.lastUsed < threshold)
            target.Items.push_back(entry.material);
    }
}
