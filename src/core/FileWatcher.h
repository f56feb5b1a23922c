#pragma once

#include "foundation/system/FileStream.h"
#include "foundation/text/String.h"

#include <QFileSystemWatcher>

#include <cstdint>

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

    /// Remembers the file as the program has read or written it; `stamp` is taken before reading and after writing.
    void NoteKnownFile(const CVxString& path, const CVxFileStamp& stamp);
    void ForgetKnownFile();
    /// Whether the file is the one last read or written, and another program or instance has written it since. A file
    /// that is gone has not changed, as writing it anew loses nothing.
    [[nodiscard]] bool IsChangedSinceKnown(const CVxString& path) const;

private:
    QFileSystemWatcher m_watcher;
    CVxString m_path;
    bool m_watching = false;
    uint32_t m_startTick = 0;
    CVxString m_knownPath;
    CVxFileStamp m_knownStamp;
};
