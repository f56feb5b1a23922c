#pragma once

#include "foundation/text/String.h"

#include <QFileSystemWatcher>

#include <cstdint>

/// Watches one file for changes on the disk. It filters nothing: the receiver of the signal decides by the start tick.
class CVxFileWatcher {
public:
    /// Replaces the file watched so far. False, watching nothing, for a path without a folder.
    bool Watch(const CVxString& path);
    void Unwatch();

    [[nodiscard]] bool IsWatching() const { return m_watching; }
    /// The app helper's tick count when watching began.
    [[nodiscard]] uint32_t GetStartTick() const { return m_startTick; }
    QFileSystemWatcher* GetWatcher() { return &m_watcher; }

private:
    QFileSystemWatcher m_watcher;
    CVxString m_path;
    bool m_watching = false;
    uint32_t m_startTick = 0;
};
