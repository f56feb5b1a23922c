#pragma once

#include "foundation/system/FileStream.h"
#include "foundation/text/String.h"

#include <QFileSystemWatcher>

#include <cstdint>
#include <optional>

/// Watches one file for changes on the disk. It filters nothing: the receiver of the signal decides by the start tick.
/// It also knows the file as the program last read or wrote it, which a change since shows even in the quiet time.
class CVxFileWatcher {
public:
    /// Replaces the file watched so far. False, watching nothing, for a path without a folder.
    bool Watch(const CVxString& path);
    void Unwatch();

    [[nodiscard]] bool IsWatching() const { return m_watching; }
    /// The app helper's tick count when watching began.
    [[nodiscard]] uint32_t GetStartTick() const { return m_startTick; }
    QFileSystemWatcher* GetWatcher() { return &m_watcher; }

    /// Remembers the file as the program has read or written it. Summed as they were read, or before the file had its
    /// name, the bytes of `known` are the program's own, even where another program changed the file at once, as a
    /// sync tool may. Without them, any new time or size of the file counts as another program's change.
    void NoteKnownFile(const CVxString& path, const CVxFileSumLater& known);
    void ForgetKnownFile();
    /// Whether the file is the one last read or written, and another program or instance has written other bytes into
    /// it since. A new time or size is only the quick test: a backup or sync tool touches files, and a copy may bring
    /// the same bytes back. A file that is gone has not changed, as writing it anew loses nothing.
    [[nodiscard]] bool IsChangedSinceKnown(const CVxString& path);
    /// Whether the file is the one last read or written, and holds the same bytes, however often it was touched.
    [[nodiscard]] bool IsSameAsKnown(const CVxString& path);
    /// Whether the file has kept one time and size for `settleTimeMs` since a call first saw them. A change that the
    /// watcher announces may be the first of many writes, so it is judged once the file has come to rest.
    [[nodiscard]] bool HasSettled(const CVxString& path, uint32_t settleTimeMs);

private:
    enum class EKnownState { Other, Gone, Same, Changed };
    /// Takes the file's new stamp when only that has changed, so that the quick test holds again.
    [[nodiscard]] EKnownState CompareWithKnown(const CVxString& path);

    QFileSystemWatcher m_watcher;
    CVxString m_path;
    bool m_watching = false;
    uint32_t m_startTick = 0;
    CVxString m_knownPath;
    CVxFileSumLater m_known;
    /// A later stamp of the known bytes.
    std::optional<CVxFileStamp> m_knownStamp;
    CVxFileStamp m_lastSeenStamp;
    uint32_t m_lastSeenSince = 0; ///< The tick since which the file has had that stamp.
};
