#include "core/Messages.h"

#include "foundation/graphics/ImageFile.h"
#include "foundation/ini/ReadFailureTexts.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/text/Localize.h"
#include "model/floor/Annotation.h"
#include "model/floor/ViewLayers.h"
#include "model/parts/PartLoader.h"
#include "model/project/ProjectBounds.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLocale>

bool AskToProceed(const CVxString& question)
{
    return GetAppHelper().MessageBox(question, Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Question | EVxMsgBox::YesNo) != EVxAnswer::No;
}

CVxString DescribeNotAFile(const CVxString& path)
{
    return CVxString::Formatted(Localize("Files", 1, "%s is not a file."), path);
}

void ReportSaveFailure(const CVxString& path)
{
    CVxString text = Localize("Messages", 90, "Saving of project failed. Try selecting another file or folder.");
    const QFileInfo target(path.ToQString());
    if (!path.IsEmpty())
        text += "\n\n" + (target.exists() && !target.isFile() ? DescribeNotAFile(path) : path);
    if (const CVxString reason = GetLastWriteError(); !reason.IsEmpty() && (!target.exists() || target.isFile()))
        text += "\n" + reason;
    GetAppHelper().MessageBox(text, Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}

CVxString DescribeOpenFailure(EVxReadFailure failure)
{
    switch (failure) {
    case EVxReadFailure::TooManyLayers:
        return CVxString::Formatted(
            Localize("PlanBounds", 1, "A floor of it has more than %d layers, more than any real project."),
            CVxViewLayers::kMaxLayers);
    case EVxReadFailure::TooManyStrokes:
        return CVxString::Formatted(
            Localize("PlanBounds", 2, "A floor of it has more than %d annotation strokes, more than any real project."),
            int(CVxAnnotation::kMaxStrokes));
    default:
        // A plain project is read whole, as a container's text is, and so is held to the same ceiling.
        return DescribeReadFailure(failure, CVxUnpackLimits().TextCeiling);
    }
}

CVxString DescribeSaveRefusal(EVxReadFailure bound)
{
    return Localize("PlanBounds", 9, "The project was not saved, since its file could not be opened again:") + "\n" +
           DescribeOpenFailure(bound);
}

void ReportSaveRefusal(const CVxString& path, EVxReadFailure bound)
{
    const CVxString kept = Localize("PlanBounds", 10, "The file keeps what it held before.");
    GetAppHelper().MessageBox(DescribeSaveRefusal(bound) + "\n" + kept + "\n\n" + path,
                              Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}

void ReportChangeRefusal(EVxReadFailure bound)
{
    const CVxString text =
        Localize("PlanBounds", 11, "This would make a project that cannot be opened again, so nothing was changed:");
    GetAppHelper().MessageBox(text + "\n" + DescribeOpenFailure(bound), Localize("Messages", 33, "Warning"),
                              EVxMsgBox::Warning);
}

void ReportGroupNestingRefusal()
{
    const CVxString text =
        Localize("PlanBounds", 11, "This would make a project that cannot be opened again, so nothing was changed:");
    const CVxString bound = CVxString::Formatted(
        Localize("PlanBounds", 14,
                 "Its groups would lie more than %d deep, one inside another, more than in any real "
                 "project."),
        int(CVxPartLoader::kMaxGroupDepth));
    GetAppHelper().MessageBox(text + "\n" + bound, Localize("Messages", 33, "Warning"), EVxMsgBox::Warning);
}

namespace {

/// The side of the square that holds as many pixels as the bound of pictures.
constexpr int kSquareOfMostPixels = 2 * kLongestDecodedEdge;
static_assert(int64_t(kSquareOfMostPixels) * kSquareOfMostPixels == kMostDecodedPixels);

/// The most pixels that a picture may have, written out whole.
[[nodiscard]] CVxString FormatPixelBound()
{
    return QLocale().toString(qlonglong(kMostDecodedPixels));
}

} // namespace

void ReportOpenFailure(const CVxString& path, EVxReadFailure failure)
{
    if (failure == EVxReadFailure::None || failure == EVxReadFailure::Unreadable) {
        if (const QFileInfo file(path.ToQString()); file.exists() && !file.isFile()) {
            GetAppHelper().PrepareForMessage();
            GetAppHelper().MessageBox(DescribeNotAFile(path), Localize("Messages", 28, "Cannot open file"),
                                      EVxMsgBox::Critical);
            return;
        }
        failure = EVxReadFailure::Unreadable;
    }
    const CVxString reason = DescribeOpenFailure(failure);
    GetAppHelper().PrepareForMessage();
    GetAppHelper().MessageBox(reason + "\n" + path, Localize("Messages", 28, "Cannot open file"), EVxMsgBox::Critical);
}

bool AcceptChosenFile(const CVxString& path)
{
    const EVxReadFailure bound = JudgeChosenFile(path);
    if (bound != EVxReadFailure::None)
        ReportChangeRefusal(bound);
    return bound == EVxReadFailure::None;
}

CVxString DescribeNoPicture(const CVxString& path)
{
    const QImageReader reader(path.ToQString());
    const QSize size = reader.size();
    // A header that claims more pixels than any memory holds belongs to no picture.
    if (IsPlausibleImageSize(size.width(), size.height()) && IsTooLargeToDecode(size, reader.format())) {
        return CVxString::Formatted(Localize("PlanBounds", 5,
                                             "This picture has more than %s pixels (%d x %d), more than any use "
                                             "of it can show. Make it smaller in an image editor:"),
                                    FormatPixelBound(), kSquareOfMostPixels, kSquareOfMostPixels) +
               "\n" + path;
    }
    return Localize("TextureLibraryDlg", 11, "This file is no picture:") + "\n" + path;
}

CVxString DescribePictureTooLarge()
{
    return CVxString::Formatted(Localize("PlanBounds", 6,
                                         "This picture has more than %s pixels (%d x %d), more than any use of it "
                                         "can show. Make it smaller in an image editor and copy it again."),
                                FormatPixelBound(), kSquareOfMostPixels, kSquareOfMostPixels);
}

void ReportPicturesLeftOut(const std::vector<CVxString>& paths)
{
    if (paths.empty())
        return;
    CVxString text = CVxString::Formatted(Localize("PlanBounds", 7,
                                                   "These pictures of the project have more than %s pixels (%d x %d), "
                                                   "more than any use of them can show, and are left out. Make them "
                                                   "smaller in an image editor and choose them again:"),
                                          FormatPixelBound(), kSquareOfMostPixels, kSquareOfMostPixels);
    for (const CVxString& path : paths)
        text += "\n" + path;
    GetAppHelper().MessageBox(text, Localize("Messages", 33, "Warning"), EVxMsgBox::Warning);
}

void ReportNoPicture(const CVxString& path)
{
    GetAppHelper().MessageBox(DescribeNoPicture(path), Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}

void ReportOutOfMemory()
{
    GetAppHelper().MessageBox(Localize("Messages", 343, "There is not enough memory to read it."),
                              Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}

void ReportUserLibrarySaveFailure(bool unreadable, const CVxString& libraryPath)
{
    CVxString text = Localize("UserLibEditDlg", 30, "The library could not be saved:") + "\n" + libraryPath;
    if (unreadable)
        text += "\n" + Localize("Messages", 344, "It cannot be read, so it is kept as it is.");
    GetAppHelper().MessageBox(text, Localize("Messages", 34, "Error"), EVxMsgBox::Critical);
}
