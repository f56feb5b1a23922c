#include "foundation/ini/ReadFailureTexts.h"

#include "foundation/text/Localize.h"

#include <QLocale>

CVxString FormatSizeBound(qint64 bytes)
{
    // Whole units are shown whole, and a bound between them keeps the digits that tell it from its neighbours. The
    // bounds are counted in units of 1024, so they are named so: "32 MiB", not the "32 MB" of a thousand thousands.
    qint64 unit = 1;
    while (unit < (qint64(1) << 60) && bytes >= unit * 1024)
        unit *= 1024;
    const int decimals = bytes % unit == 0 ? 0 : 2;
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeIecFormat);
}

CVxString DescribeFileCeiling(qint64 ceiling)
{
    return CVxString::Formatted(Localize("FileBounds", 8, "It is larger than %s, more than any real file of its kind."),
                                FormatSizeBound(ceiling));
}

CVxString DescribeReadFailure(EVxReadFailure failure, qint64 fileCeiling, const CVxUnpackLimits& limits)
{
    const CVxString damaged = Localize("Messages", 340, "The file is damaged or is not a file of this program.");
    switch (failure) {
    case EVxReadFailure::None:
        return {};
    case EVxReadFailure::Unreadable:
        return Localize("Messages", 27, "The file doesn't exist or you don't have the permission to read it.");
    case EVxReadFailure::Damaged:
        return damaged;
    case EVxReadFailure::CutShort:
        return Localize("Files", 3,
                        "The file ends before its last part: another program may still be writing it, or it was cut "
                        "short.");
    case EVxReadFailure::TooLarge:
        return damaged + "\n" +
               Localize("Messages", 341,
                        "It unpacks to a file larger than it declares or than any real project holds.");
    case EVxReadFailure::NoSpace:
        return Localize("Messages", 342, "Unpacking it would leave too little free space on the disk.");
    case EVxReadFailure::NoMemory:
        return Localize("Messages", 343, "There is not enough memory to read it.");
    case EVxReadFailure::TooManyEntries:
        return CVxString::Formatted(
            Localize("FileBounds", 1, "It holds more than %d files, more than any real project."), limits.EntryCeiling);
    case EVxReadFailure::TooLargeInTotal:
        return CVxString::Formatted(
            Localize("FileBounds", 11, "Its files unpack to more than %s together, more than any real project holds."),
            FormatSizeBound(limits.TotalCeiling));
    case EVxReadFailure::InflatesTooFar:
        return CVxString::Formatted(Localize("FileBounds", 12,
                                             "One of its files would unpack to more than %s and to more than %d "
                                             "times its packed size, which no real file does."),
                                    FormatSizeBound(limits.RatioGrace), limits.RatioCeiling);
    case EVxReadFailure::TextTooLarge:
        return CVxString::Formatted(
            Localize("FileBounds", 9, "Its text would unpack to more than %s, more than any real file of its kind."),
            FormatSizeBound(limits.TextCeiling));
    case EVxReadFailure::EntryTooLarge:
        return CVxString::Formatted(Localize("FileBounds", 10,
                                             "One of its files would unpack to more than %s, more than any real "
                                             "picture, model or sound."),
                                    FormatSizeBound(limits.FileCeiling));
    case EVxReadFailure::FileTooLarge:
        return DescribeFileCeiling(fileCeiling);
    case EVxReadFailure::TooManyLayers:
    case EVxReadFailure::TooManyStrokes:
        break; // The bounds of a plan, which the reader of plans tells.
    }
    return damaged;
}
