#pragma once

#include "foundation/ini/ReadIniClient.h"

/// Extracts the entry of one [File] section of a container. Loaders use ExtractContainer.
class CVxCompressedFileReader : public IVxReadIniClient {
public:
    /// `targetFolder` ends in "/".
    explicit CVxCompressedFileReader(CVxString targetFolder) : m_targetFolder(std::move(targetFolder)) {}

    void OnValue(const CVxStringA& key, const CVxString& value, CVxIniFileReader& reader) override;

    /// Whether the entry is a project or library text. The last such entry is the owner's.
    bool IsMainEntry() const;
    /// Empty unless the entry was extracted whole.
    const CVxString& GetExtractedPath() const { return m_extractedPath; }
    /// Whether the entry's data lies within the file. If not, whatever should have followed is lost too.
    bool IsComplete() const { return m_isComplete; }

private:
    void ReadEntryData(int storedSize, CVxIniFileReader& reader);

    CVxString m_targetFolder;
    CVxString m_name;
    std::optional<int> m_uncompressedSize;
    CVxString m_extractedPath;
    bool m_isComplete = false;
};

/// Extracts the [File] sections at which `reader` stands into `targetFolder` (ending in "/"). Answers the path of the
/// owner's INI text; empty when the container is damaged, has no such text, or the text cannot be written.
[[nodiscard]] CVxString ExtractContainer(CVxIniFileReader& reader, const CVxString& targetFolder);
