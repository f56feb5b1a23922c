#include "foundation/text/TableCells.h"

#include <QRegularExpression>

namespace {

[[nodiscard]] bool IsNumber(const QString& text)
{
    // Either decimal point, since the listing writes prices with the locale's.
    static const QRegularExpression number(R"(^[-+]?(\d+([.,]\d*)?|[.,]\d+)([eE][-+]?\d+)?$)");
    return number.match(text).hasMatch();
}

[[nodiscard]] bool BeginsAsFormula(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    return !text.isEmpty() && starts.contains(text.front());
}

} // namespace

CVxString GuardFormulaStart(const CVxString& cell)
{
    const QString text = cell.ToQString();
    return BeginsAsFormula(text) && !IsNumber(text) ? "'" + cell : cell;
}

CVxString MakeTableCell(const CVxString& text, const CVxString& separator)
{
    const CVxString cell = GuardFormulaStart(text);
    const bool splits = (!separator.IsEmpty() && cell.Contains(separator)) || cell.Contains("\n") ||
                        cell.Contains("\r") || cell.StartsWith("\"");
    return splits ? "\"" + cell.ReplaceAll("\"", "\"\"") + "\"" : cell;
}
