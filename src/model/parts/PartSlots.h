#pragma once

#include "model/parts/Part.h"

#include <vector>

/// The parts of a floor or a library. Clearing `CVxPart::Used` deletes a part and frees its slot, so indexes stay
/// stable; pointers and references do not, since the array grows. Iteration visits free slots too.
class CVxPartSlots : public std::vector<CVxPart> {
public:
    using std::vector<CVxPart>::vector;

    [[nodiscard]] int GetSlotCount() const { return static_cast<int>(size()); }
    [[nodiscard]] int GetUsedCount() const;
    /// Null for a free slot or an index out of range.
    CVxPart* GetUsed(int index) { return IsUsed(index) ? &at(index) : nullptr; }
    [[nodiscard]] const CVxPart* GetUsed(int index) const { return IsUsed(index) ? &at(index) : nullptr; }
    [[nodiscard]] bool IsUsed(int index) const { return index >= 0 && index < GetSlotCount() && at(index).Used; }
    /// The slot of a part, or -1 for one that lies elsewhere.
    [[nodiscard]] int IndexOf(const CVxPart* part) const;

    /// The first free slot, reset, or a new one at the end. It stays free until the caller sets `Used`.
    /// Whoever adds many parts passes the last index as `searchFrom`, to look at every slot only once.
    CVxPart& NewPart(int* index = nullptr, bool forceAppend = false, int searchFrom = 0);
    /// Makes room for a count announced by a file, which is trusted only up to a modest amount.
    void ReserveAnnounced(int count);
};
