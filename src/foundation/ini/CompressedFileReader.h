#pragma once

#include "foundation/ini/IniFileReader.h"

#include <QHash>

#include <optional>
#include <vector>

/// How far one unpacking may go. No real file comes near the bounds (docs/FORMATS.md gives the measured figures);
/// they keep a small hostile file from filling the memory or the disk, or from taking minutes to open.
struct CVxUnpackLimits {
    static constexpr qint64 kMiB = qint64(1) << 20;

    /// The owner's INI text, whose reading keeps the window waiting: the largest real projects hold a few MiB of it,
    /// and one of 32 MiB still opens within seconds.
    qint64 TextCeiling = 32 * kMiB;
    /// Any other entry: a picture, model or sound.
    qint64 FileCeiling = 1024 * kMiB;
    /// What the entries that are unpacked may take together.
    qint64 TotalCeiling = 4096 * kMiB;
    /// Entries in the whole container, named or not: each costs time even to pass over.
    int EntryCeiling = 20000;
    /// An entry may inflate to this much whatever its ratio: a bitmap of a plan, mostly white, inflates to a few
    /// hundred times its packed size.
    qint64 RatioGrace = 256 * kMiB;
    /// Beyond the grace, how many times its packed size an entry may inflate to.
    int RatioCeiling = 100;
    /// Left free on the device, so that the autosave and the next save still fit; at most a tenth of the device, or a
    /// small one would take nothing.
    qint64 SpaceMargin = 256 * kMiB;
    /// What all entries together may take; negative: the free space of the target's device less the margin.
    qint64 Space = -1;
};

/// A file that an unpacking wrote, and what it held.
struct CVxUnpackedFile {
    CVxString Path;
    qint64 Size = 0;
    std::optional<uint32_t> Crc; ///< Of an inflated entry; a stored one is compared byte for byte when reused.
    bool IsReused = false;       ///< A link to an identical file of an earlier unpacking.
};

/// Files of an earlier unpacking of the same container that are still as it wrote them, by their names. A stored
/// entry that holds the same bytes is linked to its file instead of being written again.
using CVxReusableFiles = QHash<CVxString, CVxUnpackedFile>;

/// Extracts the owner's INI text of the container at whose [File] sections `reader` stands into `targetFolder`
/// (ending in "/"), and every other entry that the text names: an entry that nothing names is never unpacked. Answers
/// the path of the text; empty when the container is damaged, has no such text, the text cannot be written, or the
/// container passes the limits. Nothing that it extracted is left then, and the reader's Failure says why. What it
/// wrote joins `unpacked` when given.
[[nodiscard]] CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder,
                                         const CVxUnpackLimits& limits = {},
                                         std::vector<CVxUnpackedFile>* unpacked = nullptr,
                                         const CVxReusableFiles* reusable = nullptr);

/// Why ExtractContainer would fail, as far as the listing of the container at whose [File] sections `reader` stands
/// tells: None when every entry lies within the file and the owner's text is among them. Nothing is written.
[[nodiscard]] EVxReadFailure CheckContainer(CVxIniFileReader& reader, const CVxUnpackLimits& limits = {});
