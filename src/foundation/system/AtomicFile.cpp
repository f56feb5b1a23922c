#include "foundation/system/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CVxAtomicFile::CVxAtomicFile(const CVxString& path) : m_file(std::make_unique<QSaveFile>(path.ToQString()))
{
    // The final rename would put a plain file in the place of a device or a pipe.
    const QFileInfo target(path.ToQString());
    if (path.IsEmpty() || (target.exists() && !target.isFile()) || !m_file->open(QIODevice::WriteOnly))
        return;

    const int descriptor = fcntl(m_file->handle(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return;
    m_stream.reset(fdopen(descriptor, "wb"));
    if (!m_stream)
        close(descriptor);
}

CVxAtomicFile::~CVxAtomicFile() = default;

bool CVxAtomicFile::Truncate()
{
    return IsOpen() && std::fflush(GetStream()) == 0 && ftruncate(m_file->handle(), TellFile(GetStream())) == 0;
}

bool CVxAtomicFile::Commit()
{
    // QSaveFile syncs too, but ignores the result; some file systems report a full disk only then.
    return CloseFile(std::move(m_stream)) && (fsync(m_file->handle()) == 0 || errno == EINVAL) && m_file->commit();
}
