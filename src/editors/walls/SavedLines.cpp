#include "editors/walls/SavedLines.h"

namespace {

/// The slot is kept above the bits of PartTag, so that no line is mistaken for a table cell or a distance line.
constexpr int kSlotShift = 8;

[[nodiscard]] int MakeLinkTag(int slot)
{
    return (slot + 1) << kSlotShift;
}

/// Negative for an object that is new.
[[nodiscard]] int GetLinkedSlot(const CVxPart& part)
{
    return (part.AppTag >> kSlotShift) - 1;
}

} // namespace

bool IsEditableLine(const CVxPart& part)
{
    return part.Used && part.Type == EVxPartType::MeasLine && part.AppTag != PartTag::kWallDimension;
}

CVxPartSlots ExtractEditableLines(const CVxPartSlots& parts)
{
    CVxPartSlots lines;
    for (int slot = 0; slot < parts.GetSlotCount(); ++slot) {
        if (IsEditableLine(parts[slot]))
            lines.emplace_back(parts[slot]).AppTag = MakeLinkTag(slot);
    }
    return lines;
}

CVxPartSlots MergeEditedLines(CVxPartSlots saved, const CVxPartSlots& edited)
{
    std::vector<bool> awaited(saved.size());
    for (size_t slot = 0; slot < saved.size(); ++slot) {
        awaited[slot] = IsEditableLine(saved[slot]);
        saved[slot].Used = saved[slot].Used && !awaited[slot];
    }

    std::vector<CVxPart> added;
    for (CVxPart part : edited) {
        if (!part.Used)
            continue;
        const auto slot = static_cast<size_t>(GetLinkedSlot(part));
        if (slot < awaited.size() && awaited[slot]) {
            part.AppTag = saved[slot].AppTag;
            saved[slot] = std::move(part);
            awaited[slot] = false;
        } else {
            part.AppTag = 0;
            added.push_back(std::move(part));
        }
    }

    int slot = 0;
    for (CVxPart& part : added)
        saved.NewPart(&slot, false, slot) = std::move(part);
    return saved;
}
