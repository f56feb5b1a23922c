#pragma once

#include "foundation/system/FileStream.h"
#include "foundation/text/NumberText.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CVxAtomicFile;
class IVxReadIniClient;

/// The FileVersion of everything written now.
inline constexpr int kFileVersion = 956;

/// The first line of every clipboard text.
inline constexpr char kClipboardHeader[] = "[Vintora Clipboard]";

/// Writes an INI file in UTF-8. The save is atomic: only a successful Close replaces the old file, and a writer that
/// is destroyed without Close leaves it as it was. A key is written once in a section: a second write of it is left
/// out, since a reader would take whichever came last, and some readers count or number the keys. Only a list's keys
/// repeat, through WriteListString.
class CVxIniWriter {
public:
    explicit CVxIniWriter(const CVxString& path);
    virtual ~CVxIniWriter();

    [[nodiscard]] virtual bool IsOpen() const;
    /// False when the file could not be opened or any write failed.
    [[nodiscard]] virtual bool Close();
    /// Has Close sum the file that it has written before the file takes its name, for GetWrittenFile.
    void SumWrittenFile() { m_sumsWrittenFile = true; }
    /// What the last Close wrote, when it succeeded and SumWrittenFile asked for it.
    [[nodiscard]] const std::optional<CVxFileSum>& GetWrittenFile() const { return m_writtenFile; }

    void BeginSection(const CVxStringA& name);
    void WriteInt(const CVxStringA& key, int value);
    /// A CR or LF becomes a blank; texts with line breaks go through EscapeLineBreaks first.
    void WriteString(const CVxStringA& key, const CVxString& value);
    void WriteDouble(const CVxStringA& key, double value);
    void WriteBool(const CVxStringA& key, bool value) { WriteInt(key, value ? 1 : 0); }
    /// A key that the format repeats in its section, once for each item of a list, as the annotations do theirs.
    void WriteListString(const CVxStringA& key, const CVxString& value);

    /// The base of relative paths, ending in "/".
    [[nodiscard]] const CVxString& GetFolder() const { return m_folder; }
    /// Of the text written so far, with the preamble of a writer without a file.
    [[nodiscard]] qint64 GetWrittenSize() const { return m_text.GetLength(); }
    /// `client` is not owned, and is asked first by MakePathRef.
    void SetPathClient(IVxReadIniClient* client) { m_pathClient = client; }
    /// The text to store for a path.
    virtual CVxString MakePathRef(const CVxString& path);

protected:
    /// A writer without a file, whose text begins with `preamble`.
    CVxIniWriter(CVxStringA preamble, CVxString folder);
    [[nodiscard]] const CVxStringA& GetWrittenText() const { return m_text; }
    /// Commits the file as Close does, summing it when SumWrittenFile asked for that.
    [[nodiscard]] bool CommitFile(CVxAtomicFile& file);

private:
    /// A key of the current section, by where its line starts in the text.
    struct SectionKey {
        int Start;
        int Length;
        size_t Slot;
    };

    /// Leaves the line out when the section has the key already.
    void AddKeyLine(const CVxStringA& key, const CVxStringA& value);
    void AppendKeyLine(const CVxStringA& key, const CVxStringA& value);
    /// False when the section has the key; otherwise notes it as the key of a line that starts at the text's end.
    [[nodiscard]] bool NoteSectionKey(std::string_view key);
    void GrowKeySlots();

    std::unique_ptr<CVxAtomicFile> m_file;
    CVxStringA m_text;
    // Every key that a save writes is looked up, so the keys live in the text and a table of open addressing finds
    // them, which allocates nothing once it has grown to the largest section.
    std::vector<SectionKey> m_sectionKeys;
    std::vector<int> m_keySlots; ///< Indices into m_sectionKeys, or -1 where free; a power of two long.
    CVxString m_folder;
    bool m_hasSection = false;
    bool m_sumsWrittenFile = false;
    std::optional<CVxFileSum> m_writtenFile;
    IVxReadIniClient* m_pathClient = nullptr;
};

/// Writes a clipboard text: a header line, an empty line and the sections.
class CVxStringWriter : public CVxIniWriter {
public:
    explicit CVxStringWriter(const CVxStringA& header = kClipboardHeader);

    [[nodiscard]] bool IsOpen() const override { return true; }
    bool Close() override { return true; }
    [[nodiscard]] CVxStringA GetText() const { return GetWrittenText(); }
};

inline constexpr char kIniLineEnd[] = "\r\n";
/// How every INI file begins: the UTF-8 byte-order mark and an empty line.
inline constexpr char kIniPreamble[] = "\xEF\xBB\xBF\r\n";

/// For INI text mixed with other data. The caller commits the file; null when it cannot be opened.
[[nodiscard]] std::unique_ptr<CVxAtomicFile> OpenIniFileForWrite(const CVxString& path, bool withByteOrderMark);

// One line each into an open file, which may be null. The stream remembers a failure.
void WriteIniSection(FILE* file, const CVxStringA& name);
void WriteIniInt(FILE* file, const CVxStringA& key, int value);
void WriteIniString(FILE* file, const CVxStringA& key, const CVxString& value);
void WriteIniDouble(FILE* file, const CVxStringA& key, double value);
