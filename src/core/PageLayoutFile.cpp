#include "core/PageLayoutFile.h"

#include "model/project/PrintSetup.h"

#include <QFileInfo>

namespace {

[[nodiscard]] QDateTime GetModificationTime(const CVxString& path)
{
    return QFileInfo(path.ToQString()).lastModified();
}

} // namespace

CVxPageLayoutFile::CVxPageLayoutFile(const CVxString& path) : m_path(path), m_modified(GetModificationTime(path))
{
    if (!m_layout.LoadFromFile(path, false, EVxLoadFlag::NoVersionWarning))
        m_layout.Reset();
}

bool CVxPageLayoutFile::IsCurrent(const CVxString& path) const
{
    return path == m_path && GetModificationTime(path) == m_modified;
}

void CVxPageLayoutFile::Draw(CVxDC& dc, const CVxPrintSetup& setup, EVxUnit unit, EVxDrawFlags flags) const
{
    // The layout is life-size, and counts from the corner of the paper instead of that of its printable area.
    const double scale = setup.ResolutionX * ConvertUnits(1, m_layout.Unit, EVxUnit::Inch);
    const CVxPoint origin = setup.UnprintableMargins.TopLeft().Opposite();
    const CVxFloor& floor = m_layout.GetCurrentFloor();
    for (const CVxPart& part : floor.Parts) {
        if (part.Used && part.Type != EVxPartType::PageArea)
            part.DrawPlan(dc, &floor, unit, origin.x, origin.y, scale, flags);
    }
}
