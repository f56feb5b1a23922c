#pragma once

#include <QDir>
#include <QFile>

/// Points every per-user folder into `home`, so that a run neither sees the developer's files nor leaves any, and
/// runs side by side never see each other's.
inline void UsePrivateHome(const QDir& home)
{
    const struct {
        const char* Variable;
        const char* Folder;
    } folders[] = {
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", "run"},
        {"TMPDIR", "tmp"},
    };

    qputenv("HOME", QFile::encodeName(home.path()));
    for (const auto& [variable, folder] : folders) {
        const QString path = home.filePath(folder);
        home.mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(path));
    }
}
