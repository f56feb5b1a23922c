#pragma once

#include "foundation/geometry/Rect.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <optional>

class CVxProject;

/// The edge of a project browser thumbnail, which is also the icon size of its file list, so that nothing is scaled.
inline constexpr int kThumbnailSize = 128;

/// Where the plan lies in a thumbnail: device position = plan position x Scale + origin.
struct CVxThumbnailFrame {
    double Scale = 1;
    int OriginX = 0;
    int OriginY = 0;
};

/// The frame that fits an area of width x height, whose plan origin lies at (x0, y0) in it, into the thumbnail: the
/// longer side fills it and the shorter one is centred. None for an area that is empty or not finite, as in a
/// damaged file.
[[nodiscard]] std::optional<CVxThumbnailFrame> FitThumbnailFrame(double width, double height, double x0, double y0);

/// The 32 x 32 picture of the file's type, by its suffix: object file, object library, or project. `dense` gives the
/// picture of twice the pixels, for a screen at a scale above 1.
[[nodiscard]] const QImage& GetFileTypeIcon(const QString& path, bool dense = false);
/// A transparent thumbnail with the file-type picture in its centre, for a file that is still being drawn. It has
/// `ratio` device pixels for each of its kThumbnailSize pixels across, and that device pixel ratio.
[[nodiscard]] QImage MakePlaceholderIcon(const QString& path, double ratio = 1);

/// Loads a project, template or object file as a thumbnail shows it. Of a compressed file only the text is unpacked,
/// so that looking through a folder of large projects writes none of their pictures, models or sounds to disk; the
/// caller clears the project's work folder. A file that cannot be read leaves a new project.
void LoadThumbnailProject(CVxProject& project, const QString& path);

/// Loads a project, template or object file into a project of its own and draws its current floor in plain colours:
/// rooms, walls and objects, without labels and measure lines, with the file-type picture in the bottom-left corner.
/// A file that cannot be read is drawn as a new project. Objects stop being drawn once `stop` is set. Any thread may
/// call this; it never touches the open project, and leaves nothing unpacked. The picture is drawn at the screen's
/// `ratio`, as MakePlaceholderIcon's is.
[[nodiscard]] QImage RenderProjectThumbnail(const QString& path, const std::atomic<bool>& stop, double ratio = 1);
