#pragma once

#include "draw/symbols/Sketch.h"

#include <vector>

/// Drawings by number: library object ids on the plan, picture codes from the side. Each theme file adds its own.
/// A table is filled once and only read afterwards, so that any thread may draw from it.
class CVxSymbolTable {
public:
    using Drawing = void (*)(const CVxSketch&);

    void Add(int number, Drawing drawing) { Set(number, {drawing}); }
    void Add(std::initializer_list<int> numbers, Drawing drawing);
    /// `twin` is the drawing with left and right exchanged.
    void AddPair(int number, int twin, Drawing drawing);
    /// A pair, and the same pair upside down.
    void AddQuartet(int number, int twin, int flipped, int flippedTwin, Drawing drawing);

    /// False when nothing has that number.
    bool Draw(int number, const CVxSketch& sketch) const;

private:
    struct Entry {
        Drawing Function = nullptr;
        bool Mirrored = false;
        bool Flipped = false;
    };

    void Set(int number, const Entry& entry);

    std::vector<Entry> m_entries;
};
