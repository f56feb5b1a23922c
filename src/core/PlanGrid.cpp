#include "core/PlanGrid.h"

#include "core/AppDoc.h"

CVxString GetGridColumnName(int column)
{
    constexpr int kLetters = 26;
    QString name;
    for (int rest = column; rest >= 0; rest = rest / kLetters - 1)
        name.prepend(QChar('A' + rest % kLetters));
    return name;
}

CVxString FormatGridReference(const CVxAppDoc& doc, const CVxPoint3D& point)
{
    const CVxProject& project = doc.Project;
    const double size = project.GridSize;
    if (!(size > 0))
        return {};
    const int column = ClampToInt((point.x - GetFirstGridLine(project.SpaceAround.Left, size)) / size);
    const int row = ClampToInt((point.y - GetFirstGridLine(project.SpaceAround.Top, size)) / size);
    return column < 0 || row < 0 ? CVxString() : GetGridColumnName(column) + CVxString(qint64(row) + 1);
}

double GetFirstGridLine(double space, double gridSize)
{
    return -std::floor(space / gridSize) * gridSize;
}
