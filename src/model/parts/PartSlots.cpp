#include "model/parts/PartSlots.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kMaxReservedSlots = 4096;

} // namespace

int CVxPartSlots::GetUsedCount() const
{
    return static_cast<int>(std::count_if(begin(), end(), std::mem_fn(&CVxPart::Used)));
}

int CVxPartSlots::IndexOf(const CVxPart* part) const
{
    const std::less<const CVxPart*> before;
    return !before(part, data()) && before(part, data() + size()) ? static_cast<int>(part - data()) : -1;
}

CVxPart& CVxPartSlots::NewPart(int* index, bool forceAppend, int searchFrom)
{
    const auto first = forceAppend ? end() : begin() + std::clamp(searchFrom, 0, GetSlotCount());
    const auto slot = std::find_if_not(first, end(), std::mem_fn(&CVxPart::Used));
    if (index)
        *index = static_cast<int>(slot - begin());
    if (slot == end())
        return emplace_back();
    slot->Reset();
    return *slot;
}

void CVxPartSlots::ReserveAnnounced(int count)
{
    reserve(std::clamp(count, 0, kMaxReservedSlots));
}
