#pragma once

#include "foundation/ini/IniFileReader.h"

#include <QHash>

#include <optional>
#include <vector>

/// How far one unpacking may go. No real file comes near the ceilings; they keep a small hostile file from filling
/// the memory or the disk.
struct CVxUnpackLimits {
    static constexpr qint64 kMiB = qint64(1) << 20;

    /// The owner's INI text, which is read whole into memory; the largest real projects hold a few MiB of it.
    qint64 TextCeiling = 256 * kMiB;
    /// Any other entry: a picture, model or sound.
    qint64 FileCeiling = 1024 * kMiB;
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

/// Extracts the entry of one [File] section of a container. Loaders use ExtractContainer.
class CVxCompressedFileReader : public IVxReadIniClient {
public:
    /// `targetFolder` ends in "/". Each extracted file takes its size from `spaceLeft` and joins `unpacked`.
    CVxCompressedFileReader(CVxString targetFolder, const CVxUnpackLimits& limits, qint64& spaceLeft,
                            std::vector<CVxUnpackedFile>& unpacked, const CVxReusableFiles* reusable = nullptr)
        : m_targetFolder(std::move(targetFolder)),
          m_limits(limits),
          m_spaceLeft(spaceLeft),
          m_unpacked(unpacked),
          m_reusable(reusable)
    {}

    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    /// Whether the entry is a project or library text. The last such entry is the owner's.
    [[nodiscard]] bool IsMainEntry() const;
    /// Empty unless the entry was extracted whole.
    [[nodiscard]] const CVxString& GetExtractedPath() const { return m_extractedPath; }
    /// Whether the entry's data lies within the file. If not, whatever should have followed is lost too.
    [[nodiscard]] bool IsComplete() const { return m_isComplete; }
    /// Why the whole container must be refused; None for an entry that was extracted or may be missed.
    [[nodiscard]] EVxReadFailure GetFailure() const { return m_failure; }

private:
    void ReadEntryData(int storedSize, CVxIniFileReader& reader);
    /// Links the stored entry to an identical file of the earlier unpacking; false when there is none.
    bool ReuseEarlierFile(int storedSize, const CVxString& path, CVxIniFileReader& reader);
    /// Refuses an entry beyond a ceiling or the space left before anything of it is written.
    [[nodiscard]] EVxReadFailure CheckSize(qint64 size) const;

    CVxString m_targetFolder;
    const CVxUnpackLimits& m_limits;
    qint64& m_spaceLeft;
    std::vector<CVxUnpackedFile>& m_unpacked; ///< A damaged section may hold several.
    const CVxReusableFiles* m_reusable;
    CVxString m_name;
    std::optional<int> m_uncompressedSize;
    CVxString m_extractedPath;
    bool m_isComplete = false;
    EVxReadFailure m_failure = EVxReadFailure::None;
};

/// Extracts the [File] sections at which `reader` stands into `targetFolder` (ending in "/"). Answers the path of the
/// owner's INI text; empty when the container is damaged, has no such text, the text cannot be written, or an entry
/// passes the limits. Nothing that it extracted is left then, and the reader's Failure says why. What it wrote joins
/// `unpacked` when given.
[[nodiscard]] CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder,
                                         const CVxUnpackLimits& limits = {},
                                         std::vector<CVxUnpackedFile>* unpacked = nullptr,
                                         const CVxReusableFiles* reusable = nullptr);
