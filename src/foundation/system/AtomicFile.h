#pragma once

#include "foundation/system/FileStream.h"

/// The way to write a file that holds the user's work. The old file stays until Commit has the new one whole on the
/// disk; without a Commit nothing changes.
///
/// The new file is written beside the old one under a hidden name that holds the writer's process id, and locked while
/// it is written, so that a later start can tell the one left by a killed writer from one being written.
class CVxAtomicFile {
public:
    explicit CVxAtomicFile(const CVxString& path);
    ~CVxAtomicFile();
    Q_DISABLE_COPY_MOVE(CVxAtomicFile)

    [[nodiscard]] bool IsOpen() const { return m_stream != nullptr; }
    /// Null when the file is not open. Writes need not be checked one by one.
    [[nodiscard]] FILE* GetStream() const { return m_stream.get(); }
    /// Cuts off everything behind the stream's position.
    [[nodiscard]] bool Truncate();
    /// False when any write failed. With `written`, the new file is read back and summed before it takes the old one's
    /// place, while no other program knows it: what `written` tells is what this writer wrote, whatever another program
    /// does to the file once it has its name.
    [[nodiscard]] bool Commit(CVxFileSum* written = nullptr);

private:
    QByteArray m_target;
    QByteArray m_temporary;
    int m_descriptor = -1; ///< Holds the lock.
    CVxFileStream m_stream;
};

/// Deletes the files that writers of the folder's files left when they were killed. Files that are being written stay,
/// and so does everything else.
void RemoveStaleTemporaryFiles(const CVxString& folder);
