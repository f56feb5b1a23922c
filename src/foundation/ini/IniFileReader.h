#pragma once

#include "foundation/ini/Compression.h"
#include "foundation/ini/ReadIniClient.h"
#include "foundation/system/FileStream.h"
#include "foundation/system/PieceCrc.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Units.h"

#include <QFlags>

#include <functional>
#include <optional>

/// What is being loaded; objects choose their defaults by it.
enum class EVxLoadKind {
    Default,
    Project, ///< Also a paste from the clipboard.
    Library,
    BuiltInLibrary,
};

enum class EVxLoadFlag {
    NoVersionWarning = 1,
    SkipEmbeddedFiles = 2,
    SkipParts = 4,
    /// Files that a project refers to are used where they lie, not copied into its work folder; for a look only.
    LeaveFilesInPlace = 8,
    /// The file's bytes are summed as they are read, so that the program knows them from what another program writes.
    SumsReadFile = 16,
};
Q_DECLARE_FLAGS(EVxLoadFlags, EVxLoadFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxLoadFlags)

/// Why a file could not be read, for the message that refuses it.
enum class EVxReadFailure {
    None,
    Unreadable, ///< Missing, or not ours to read.
    Damaged,    ///< Garbled, or no file of this program.
    CutShort,   ///< Ends before its last floor or entry: another program may still be writing it.
    TooLarge,   ///< An entry larger than it declares.
    NoSpace,    ///< Unpacking it would leave the device too little room.
    NoMemory,
    TooManyEntries,  ///< A container of more entries than any real one holds.
    TooLargeInTotal, ///< A container whose entries together unpack to more than any real one holds.
    InflatesTooFar,  ///< An entry that would inflate far beyond what real files do.
    TextTooLarge,    ///< A container whose owner's text declares more than any real one holds.
    EntryTooLarge,   ///< A container with a picture, model or sound that declares more than any real one holds.
    FileTooLarge,    ///< A file larger than any real one of its kind, refused before it is read.
    TooManyLayers,   ///< A floor of more layers than any real project has.
    TooManyStrokes,  ///< A floor of more annotation strokes than any real project has.
};

/// Reads INI text in UTF-8 or UTF-16, once and from start to end. Nothing is trimmed, keys may repeat, there are no
/// comments, and raw bytes may follow a key line.
///
///     reader.SkipToFirstSection();
///     while (!reader.SectionName.IsEmpty())
///         reader.ReadSection(reader.SectionName == "Room" ? &room : nullptr);
class CVxIniFileReader {
public:
    /// For InflateDataToFile: all that is left of the file, or no limit.
    static constexpr qint64 kAllData = -1;
    /// No line of a real file comes near it; a longer one ends the reading with the Failure FileTooLarge instead of
    /// filling the memory.
    static constexpr int kLongestLine = 256 << 20;

    /// A file that cannot be opened reads as empty; see IsOpen. A file larger than `sizeCeiling` is not opened, and
    /// its Failure is FileTooLarge.
    explicit CVxIniFileReader(const CVxString& path, int codePage = kCodePageUtf8, qint64 sizeCeiling = kAllData);
    virtual ~CVxIniFileReader() = default;

    [[nodiscard]] bool IsOpen() const { return m_file != nullptr; }
    /// Has the reader sum the bytes of its file as it reads them, from the chunk that it holds on, for GetReadFile.
    void SumReadFile();
    /// The file as this reader has read it: its stamp when it was opened, and the CRC-32 of the bytes that it read,
    /// whatever another program has written since. Bytes that it passed over are read now; those noted with
    /// NoteDataInFile are summed on a thread, from their files. None unless SumReadFile asked for it, or when the file
    /// no longer holds all the bytes that it had.
    [[nodiscard]] CVxFileSumLater GetReadFile();
    [[nodiscard]] const CVxString& GetPath() const { return m_path; }
    /// The base of relative paths, ending in "/".
    [[nodiscard]] CVxString GetFolder() const { return m_path.GetFolder(); }
    /// Kept for the clients; values are decoded as UTF-8 regardless.
    [[nodiscard]] int GetCodePage() const { return m_codePage; }
    void SetCodePage(int codePage) { m_codePage = codePage; }

    bool SkipToFirstSection() { return ReadSection(nullptr); }
    /// Hands the keys of the current section to `client` (null passes over them) and leaves the name of the next one in
    /// SectionName. False at the end of the text.
    bool ReadSection(IVxReadIniClient* client);
    /// ReadSection for a caller too small to be a client.
    bool ReadKeys(const std::function<void(const CVxStringA& key, const CVxString& value)>& onValue);
    /// `atEnd` is set with the last line, which may be empty.
    CVxString ReadLine(bool& atEnd);

    /// `client` is not owned, and is asked first by ResolvePath.
    void SetPathClient(IVxReadIniClient* client) { m_pathClient = client; }
    /// The usable form of a path stored in this file.
    [[nodiscard]] CVxString ResolvePath(const CVxString& stored) const;

    // The raw bytes that follow the line read last. Each operation leaves the reader behind them, whatever its result.

    [[nodiscard]] qint64 GetBytesLeft() const { return m_size - GetOffset(); }
    /// Where the next line or byte is read, counted from the start of the file.
    [[nodiscard]] qint64 GetOffset() const { return m_chunkOffset + m_position; }
    /// Goes back or forth to an offset that GetOffset answered.
    void Seek(qint64 offset) { MoveTo(offset); }
    void SkipData(qint64 count);
    /// Answers the number of bytes copied.
    qint64 ReadData(qint64 count, char* memory);
    /// False when the bytes are not all there or cannot be written; no file is left then. `watcher`, when given, is
    /// shown what is written as it is written.
    [[nodiscard]] bool CopyDataToFile(qint64 count, const CVxString& path, const CVxBytesWatcher& watcher = {});
    /// The same for a zlib stream, which also fails unless it inflates to `expectedSize`; `tooLarge` tells when it
    /// would have inflated to more, which is then not written. `crc`, when given, receives the CRC-32 of what was
    /// written.
    [[nodiscard]] bool InflateDataToFile(qint64 count, const CVxString& path, qint64 expectedSize = kAllData,
                                         bool* tooLarge = nullptr, uint32_t* crc = nullptr,
                                         const CVxBytesWatcher& watcher = {});
    /// Whether the next `count` bytes are those of the file. Unlike the others it leaves the reader before them.
    [[nodiscard]] bool IsDataSameAsFile(qint64 count, const CVxString& path);
    /// The bytes at `offset`, which CopyDataToFile wrote or IsDataSameAsFile found in the file at `path`, are summed
    /// from there, which no other program writes, rather than as they are read.
    void NoteDataInFile(qint64 offset, qint64 count, const CVxString& path);

    CVxStringA SectionName; ///< Of the header read last; empty before the first and at the end.
    int FileVersion = 0;    ///< Stored by the client that reads the header.
    EVxUnit FileUnit = EVxUnit::Centimetre;
    EVxLoadKind LoadKind = EVxLoadKind::Default;
    EVxLoadFlags LoadFlags;
    /// Set by whatever gave up on the file.
    EVxReadFailure Failure = EVxReadFailure::None;
    /// Told the bytes read and the file's size as the reading passes each mebibyte, and after each container entry.
    std::function<void(qint64 done, qint64 total)> OnProgress;
    void ReportProgress() const;

protected:
    /// A reader without a file, whose only chunk is `text`.
    CVxIniFileReader(int codePage, QByteArray text);

private:
    void DetectByteOrderMark();
    bool ReadNextChunk();
    /// Reads on from where the file stands, which is `offset`, and sums what it read when asked to.
    size_t ReadFromFile(qint64 offset, char* buffer, size_t count);
    /// Within the file; the next chunk is read from there.
    void MoveTo(qint64 offset);
    int PeekUnit();
    QByteArray ReadUtf8Line(bool& atEnd);

    CVxString m_path;
    CVxFileStream m_file;
    CVxFileStamp m_stamp; ///< Taken before anything was read.
    std::optional<CVxPieceCrc> m_sum;
    bool m_sumsLater = false; ///< While the bytes read go into a file, which NoteDataInFile may name.
    qint64 m_size = 0;
    QByteArray m_chunk;
    qint64 m_chunkOffset = 0;
    int m_position = 0;
    bool m_isUtf16 = false;
    int m_codePage;
    IVxReadIniClient* m_pathClient = nullptr;
};

/// Reads INI text held in memory, such as the clipboard's.
class CVxStringReader : public CVxIniFileReader {
public:
    explicit CVxStringReader(const CVxStringA& text, int codePage = kCodePageUtf8)
        : CVxIniFileReader(codePage, text.ToQByteArray())
    {}
};
