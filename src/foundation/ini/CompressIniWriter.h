#pragma once

#include "foundation/ini/IniWriter.h"

#include <QHash>
#include <QSet>

#include <functional>

/// The project or library that is being saved as a container.
class IVxContainerOwner {
public:
    virtual ~IVxContainerOwner() = default;

    /// Writes the container's first section, with WriteIniSection, WriteIniInt and their like.
    virtual bool WriteContainerHeader(FILE* file) = 0;
    /// The file to embed in place of `path`: a project answers the copy in its work folder. With an empty answer
    /// nothing is embedded and the reference stays a plain path.
    virtual CVxString PrepareEmbeddedFile(const CVxString& path) { return path; }
};

/// Writes a container: the owner's header, a [File] entry for every file that MakePathRef is asked about, and the
/// owner's INI text as the last entry. As with any writer, only a successful Close replaces the old file.
class CVxCompressIniWriter : public CVxIniWriter {
public:
    /// The INI text is collected in memory. `iniPath` only lends its name to the last entry and its folder to
    /// references that cannot be embedded. `owner` is not owned and may be null.
    CVxCompressIniWriter(const CVxString& containerPath, const CVxString& iniPath, IVxContainerOwner* owner);
    ~CVxCompressIniWriter() override;

    [[nodiscard]] bool IsOpen() const override { return m_container != nullptr; }
    [[nodiscard]] bool Close() override;
    /// Embeds the file, once, and answers the name of its entry. A file that cannot be opened stays a plain path.
    CVxString MakePathRef(const CVxString& path) override;

private:
    using Compressor = std::function<bool(FILE* target, qint64& compressedSize)>;

    CVxString ReserveEntryName(const CVxString& path);
    bool AppendFile(FILE* source, const CVxString& name);
    bool AppendEntry(const CVxString& name, qint64 size, const Compressor& compress, const std::function<bool()>& copy);
    bool WriteCompressedData(int size, const Compressor& compress);
    bool CopyFileData(FILE* source, qint64 size);

    std::unique_ptr<CVxAtomicFile> m_container;
    IVxContainerOwner* m_owner;
    CVxString m_mainEntryName;
    QHash<CVxString, CVxString> m_entryNameOfPath;
    QSet<CVxString> m_usedNames;
    bool m_failed = false;
};
