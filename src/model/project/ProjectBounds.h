#pragma once

#include "foundation/ini/IniFileReader.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

/// What Open counts of a saved project against its bounds: what the program saves, it must open again.
struct CVxProjectExtent {
    qint64 TextSize = 0;    ///< Of the project's own text, as the container holds it.
    int MostLayers = 0;     ///< Of any one floor.
    size_t MostStrokes = 0; ///< Annotation strokes of any one floor.
    int FileCount = 0;      ///< Pictures, models and sounds that the container embeds.
    qint64 LargestFile = 0; ///< Of those files.
    qint64 FilesSize = 0;   ///< Of those files together.

    void AddFile(qint64 size)
    {
        ++FileCount;
        LargestFile = std::max(LargestFile, size);
        FilesSize += size;
    }
    void TakePlansOf(const CVxProjectExtent& other)
    {
        MostLayers = other.MostLayers;
        MostStrokes = other.MostStrokes;
    }
};

class CVxFloor;
class CVxPart;
class CVxProject;
class CVxString;

/// The bound of Open that a project of that extent passes, or None when its file would open again whole. The bounds
/// are those that Open itself applies, so that the two never drift apart.
[[nodiscard]] EVxReadFailure JudgeOpenBounds(const CVxProjectExtent& extent);

/// The bound of Open that a picture, model or sound chosen for a project passes by itself, judged by its size before
/// it is read; None for a file that a project may embed.
[[nodiscard]] EVxReadFailure JudgeChosenFile(const CVxString& path);

/// The copies of a floor's objects, by slot, that another owner keeps and that a meter may keep with it.
using CVxSharedParts = std::vector<std::shared_ptr<const CVxPart>>;

/// Measures what a save would write, as CVxProject::MeasureSavedExtent does, for one project measured again and
/// again. An object keeps the size it was written with for as long as it and the files that it names stay as they
/// were, so that after a change only the objects that changed are written again; the rest of the text is written
/// each time.
class CVxSavedExtentMeter {
public:
    /// For a floor, the copies of its objects that the meter may keep in place of its own; null when there are none.
    using PartLender = std::function<const CVxSharedParts*(const CVxFloor& floor)>;

    CVxSavedExtentMeter();
    ~CVxSavedExtentMeter();
    CVxSavedExtentMeter(CVxSavedExtentMeter&&) noexcept;
    CVxSavedExtentMeter& operator=(CVxSavedExtentMeter&&) noexcept;

    /// Sets the objects' GroupID for the file, as a save does.
    [[nodiscard]] CVxProjectExtent Measure(CVxProject& project, const PartLender& lender = {});
    /// Lets go of what it knows, as for another project.
    void Forget();

private:
    struct NamedPath;
    struct MeasuredPart;
    struct MeasuredFloor;
    class Writer;

    [[nodiscard]] qint64 MeasureParts(CVxFloor& floor, MeasuredFloor& measured, const CVxSharedParts* lent,
                                      Writer& writer);

    std::vector<MeasuredFloor> m_floors;
    CVxString m_folders; ///< Those that the paths were written relative to, one after the other.
};
