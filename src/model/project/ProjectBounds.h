#pragma once

#include "foundation/ini/IniFileReader.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>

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

class CVxString;

/// The bound of Open that a project of that extent passes, or None when its file would open again whole. The bounds
/// are those that Open itself applies, so that the two never drift apart.
[[nodiscard]] EVxReadFailure JudgeOpenBounds(const CVxProjectExtent& extent);

/// The bound of Open that a picture, model or sound chosen for a project passes by itself, judged by its size before
/// it is read; None for a file that a project may embed.
[[nodiscard]] EVxReadFailure JudgeChosenFile(const CVxString& path);
