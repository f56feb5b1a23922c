#include "model/project/ProjectBounds.h"

#include "foundation/ini/CompressedFileReader.h"
#include "foundation/ini/IniWriter.h"
#include "foundation/system/StoredPath.h"
#include "model/project/Project.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

/// Writes a project's text into memory as a container would hold it, and notes the files that it would embed.
class ExtentWriter : public CVxIniWriter {
public:
    ExtentWriter(CVxProject& project, QSet<CVxString>& embedded)
        : CVxIniWriter(kIniPreamble, project.WorkFolder.GetPath()), m_project(project), m_embedded(embedded)
    {}

    [[nodiscard]] bool IsOpen() const override { return true; }
    bool Close() override { return true; }

    CVxString MakePathRef(const CVxString& path) override
    {
        if (path.IsEmpty() || !m_project.IsEmbeddedFile(path))
            return CVxIniWriter::MakePathRef(path);
        m_embedded.insert(path);
        // As a save marks it, so that the pictures' section is counted as it is written.
        m_project.PictureResizeCache.MarkUsed(path);
        return path.GetFileName();
    }

private:
    CVxProject& m_project;
    QSet<CVxString>& m_embedded;
};

} // namespace

EVxReadFailure JudgeOpenBounds(const CVxProjectExtent& extent)
{
    const CVxUnpackLimits limits;
    if (extent.MostLayers > CVxViewLayers::kMaxLayers)
        return EVxReadFailure::TooManyLayers;
    if (extent.MostStrokes > CVxAnnotation::kMaxStrokes)
        return EVxReadFailure::TooManyStrokes;
    if (extent.TextSize > limits.TextCeiling)
        return EVxReadFailure::TextTooLarge;
    // The text is an entry of the container too.
    if (extent.FileCount + 1 > limits.EntryCeiling)
        return EVxReadFailure::TooManyEntries;
    if (extent.LargestFile > limits.FileCeiling)
        return EVxReadFailure::EntryTooLarge;
    if (extent.FilesSize + extent.TextSize > limits.TotalCeiling)
        return EVxReadFailure::TooLargeInTotal;
    return EVxReadFailure::None;
}

EVxReadFailure JudgeChosenFile(const CVxString& path)
{
    CVxProjectExtent extent;
    extent.AddFile(QFileInfo(path.ToQString()).size());
    return JudgeOpenBounds(extent);
}

CVxProjectExtent CVxProject::MeasurePlans() const
{
    CVxProjectExtent extent;
    for (const CVxFloor& floor : Floors) {
        extent.MostLayers = std::max(extent.MostLayers, floor.Layers.GetCount());
        extent.MostStrokes = std::max(extent.MostStrokes, floor.Annotations.Strokes.size());
    }
    return extent;
}

bool CVxProject::IsEmbeddedFile(const CVxString& path) const
{
    return !IsUrl(path) && !WorkFolder.IsBarred(path) && QFileInfo(path.ToQString()).isFile();
}

CVxProjectExtent CVxProject::MeasureSavedExtent()
{
    CVxProjectExtent extent = MeasurePlans();
    QSet<CVxString> embedded;
    ExtentWriter writer(*this, embedded);
    WriteText(writer);
    extent.TextSize = writer.GetWrittenSize();
    for (const CVxString& path : embedded)
        extent.AddFile(QFileInfo(path.ToQString()).size());
    return extent;
}
