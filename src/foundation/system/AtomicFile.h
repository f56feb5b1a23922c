#pragma once

#include "foundation/system/FileStream.h"

class QSaveFile;

/// The way to write a file that holds the user's work. The old file stays until Commit has the new one whole on the
/// disk; without a Commit nothing changes.
class CVxAtomicFile {
public:
    explicit CVxAtomicFile(const CVxString& path);
    ~CVxAtomicFile();

    bool IsOpen() const { return m_stream != nullptr; }
    /// Null when the file is not open. Writes need not be checked one by one.
    FILE* GetStream() const { return m_stream.get(); }
    /// Cuts off everything behind the stream's position.
    [[nodiscard]] bool Truncate();
    /// False when any write failed.
    [[nodiscard]] bool Commit();

private:
    std::unique_ptr<QSaveFile> m_file;
    CVxFileStream m_stream;
};
