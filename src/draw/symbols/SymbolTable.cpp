#include "draw/symbols/SymbolTable.h"

void CVxSymbolTable::Add(std::initializer_list<int> numbers, Drawing drawing)
{
    for (const int number : numbers)
        Add(number, drawing);
}

void CVxSymbolTable::AddPair(int number, int twin, Drawing drawing)
{
    Add(number, drawing);
    Set(twin, {drawing, true});
}

void CVxSymbolTable::AddQuartet(int number, int twin, int flipped, int flippedTwin, Drawing drawing)
{
    AddPair(number, twin, drawing);
    Set(flipped, {drawing, false, true});
    Set(flippedTwin, {drawing, true, true});
}

bool CVxSymbolTable::Draw(int number, const CVxSketch& sketch) const
{
    if (number < 0 || number >= int(m_entries.size()) || !m_entries[number].Function)
        return false;
    const Entry& entry = m_entries[number];
    const CVxSketch sided = entry.Mirrored ? sketch.Mirrored() : sketch;
    entry.Function(entry.Flipped ? sided.Flipped() : sided);
    return true;
}

void CVxSymbolTable::Set(int number, const Entry& entry)
{
    if (number >= int(m_entries.size()))
        m_entries.resize(number + 1);
    Q_ASSERT_X(!m_entries[number].Function, "CVxSymbolTable", "two drawings have one number");
    m_entries[number] = entry;
}
