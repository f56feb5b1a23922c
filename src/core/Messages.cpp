#include "core/Messages.h"

#include "foundation/graphics/ImageFile.h"
#include "foundation/ini/CompressedFileReader.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/FileStream.h"
#include "foundation/text/Localize.h"
#include "model/floor/Annotation.h"
#include "model/floor/ViewLayers.h"

#include <QFileInfo>
#include <QImageReader>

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

void ReportOpenFailure(const CVxString& path, EVxReadFailure failure)
{
    const CVxUnpackLimits limits;
    const CVxString damaged = Localize("Messages", 340, "The file is damaged or is not a file of this program.");
    CVxString reason;
    switch (failure) {
    case EVxReadFailure::None:
    case EVxReadFailure::Unreadable:
        if (const QFileInfo file(path.ToQString()); file.exists() && !file.isFile()) {
            GetAppHelper().PrepareForMessage();
            GetAppHelper().MessageBox(DescribeNotAFile(path), Localize("Messages", 28, "Cannot open file"),
                                      EVxMsgBox::Critical);
            return;
        }
        reason = Localize("Messages", 27, "The file doesn't exist or you don't have the permission to read it.");
        break;
    case EVxReadFailure::Damaged:
        reason = damaged;
        break;
    case EVxReadFailure::TooLarge:
        reason =
            damaged + "\n" +
            Localize("Messages", 341, "It unpacks to a file larger than it declares or than any real project holds.");
        break;
    case EVxReadFailure::NoSpace:
        reason = Localize("Messages", 342, "Unpacking it would leave too little free space on the disk.");
        break;
    case EVxReadFailure::NoMemory:
        reason = Localize("Messages", 343, "There is not enough memory to read it.");
        break;
    case EVxReadFailure::TooManyEntries:
        reason = CVxString::Formatted(
            Localize("FileBounds", 1, "It holds more than %d files, more than any real project."), limits.EntryCeiling);
        break;
    case EVxReadFailure::TooLargeInTotal:
        reason = CVxString::Formatted(Localize("FileBounds", 2,
                                               "Its files unpack to more than %d MB together, more "
                                               "than any real project holds."),
                                      int(limits.TotalCeiling / CVxUnpackLimits::kMiB));
        break;
    case EVxReadFailure::InflatesTooFar:
        reason = CVxString::Formatted(Localize("FileBounds", 3,
                                               "One of its files would unpack to more than %d MB and "
                                               "to more than %d times its packed size, which no "
                                               "real file does."),
                                      int(limits.RatioGrace / CVxUnpackLimits::kMiB), limits.RatioCeiling);
        break;
    case EVxReadFailure::FileTooLarge:
        reason = Localize("FileBounds", 4, "It is larger than any real file of its kind.");
        break;
    case EVxReadFailure::TooManyLayers:
        reason = CVxString::Formatted(
            Localize("PlanBounds", 1, "A floor of it has more than %d layers, more than any real project."),
            CVxViewLayers::kMaxLayers);
        break;
    case EVxReadFailure::TooManyStrokes:
        reason = CVxString::Formatted(
            Localize("PlanBounds", 2, "A floor of it has more than %d annotation strokes, more than any real project."),
            int(CVxAnnotation::kMaxStrokes));
        break;
    }
    GetAppHelper().PrepareForMessage();
    GetAppHelper().MessageBox(reason + "\n" + path, Localize("Messages", 28, "Cannot open file"), EVxMsgBox::Critical);
}

CVxString DescribeNoPicture(const CVxString& path)
{
    const QImageReader reader(path.ToQString());
    const QSize size = reader.size();
    // A header that claims more pixels than any memory holds belongs to no picture.
    if (IsPlausibleImageSize(size.width(), size.height()) && IsTooLargeToDecode(size, reader.format())) {
        return CVxString::Formatted(Localize("PlanBounds", 3,
                                             "This picture has more than %d million pixels, more than any use "
                                             "of it can show. Make it smaller in an image editor:"),
                                    int(kMostDecodedPixels / 1'000'000)) +
               "\n" + path;
    }
    return Localize("TextureLibraryDlg", 11, "This file is no picture:") + "\n" + path;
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
