#pragma once

#include "foundation/text/String.h"

#include <QStringList>

/// What the program was started with.
struct CVxCommandLine {
    /// `arguments` begin with the program itself. Options are case-sensitive; the first other argument is the file.
    [[nodiscard]] static CVxCommandLine Parse(const QStringList& arguments, const QString& programFolder);

    CVxString AppFolder; ///< Where the program's data lies; ends in "/".
    CVxString File;      ///< Absolute, or empty.
    bool Log = false;
    bool Installer = false; ///< The most recent project goes before `File`.
    bool NewInstance = false;
};
