#pragma once

#include "foundation/text/String.h"

#include <QTemporaryDir>

/// Empty when the file cannot be read.
QByteArray ReadFileBytes(const CVxString& path);
/// Creates the missing folders too, and fails the test when it cannot write.
void WriteFileBytes(const CVxString& path, const QByteArray& bytes);

/// An empty folder that is removed with all it holds at the end of the test.
class CVxTestFolder {
public:
    // Written out, so that fixtures may hold a const one without an initializer under every compiler.
    CVxTestFolder() {}
    /// The full path of `name`; without one, the folder's own with a closing "/".
    CVxString Path(const CVxString& name = {}) const { return m_folder.path() + '/' + name.ToQString(); }
    /// Answers the file's full path.
    CVxString Write(const CVxString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_folder;
};
