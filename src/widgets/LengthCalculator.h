#pragma once

#include "foundation/text/Units.h"

/// The arithmetic of the pocket calculator. An entry is a number in the project's unit, or yards, feet and inches,
/// each followed by its mark. Operators apply from left to right.
class CVxLengthCalculator {
public:
    enum class Operator { None, Add, Subtract, Multiply, Divide };
    /// In the order in which they may follow each other.
    enum class Mark { Yard, Foot, Inch };

    /// The entry being typed, or the last result.
    [[nodiscard]] const QString& GetText() const { return m_text; }
    [[nodiscard]] bool IsShowingResult() const { return m_fresh && m_pending == Operator::None; }
    /// False after a division by zero.
    [[nodiscard]] bool IsResultFinite() const;
    [[nodiscard]] bool CanEnterMark(Mark mark) const;
    [[nodiscard]] bool CanEnterPoint() const;

    void EnterDigit(QChar digit);
    void EnterPoint();
    void EnterMark(Mark mark);
    void ToggleSign();
    void DeleteLast();
    /// Directly after another operator it only replaces that one.
    void EnterOperator(Operator next);
    void Finish();

private:
    void Append(QChar character);
    [[nodiscard]] double ReadEntry() const;
    void Evaluate();

    QString m_text = "0";
    double m_accumulator = 0;
    Operator m_pending = Operator::None;
    bool m_fresh = true; ///< The text is a result, which the next key replaces.
};
