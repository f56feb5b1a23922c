#include "foundation/system/AtomicFile.h"

#include "foundation/system/PieceCrc.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kTemporaryMark[] = ".saving-";
constexpr int kRandomLength = 6;
constexpr int kNameAttempts = 100;

/// ".name.saving-<process id>-<random letters>", with as much of the name as the folder allows beside the rest.
[[nodiscard]] QString MakeTemporaryName(const QDir& folder, const QString& fileName)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString random;
    for (int i = 0; i < kRandomLength; ++i)
        random += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    const QString tail = kTemporaryMark + QString::number(getpid()) + '-' + random;

    const long longest = pathconf(QFile::encodeName(folder.absolutePath()).constData(), _PC_NAME_MAX);
    const long room = (longest > 0 ? longest : NAME_MAX) - 1 - QFile::encodeName(tail).size();
    QString name = fileName;
    while (name.size() > 1 && QFile::encodeName(name).size() > room)
        name.chop(name.at(name.size() - 1).isLowSurrogate() && name.size() > 2 ? 2 : 1);
    return '.' + name + tail;
}

[[nodiscard]] bool IsProcessRunning(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

/// The process id in a name that MakeTemporaryName gave, or 0.
[[nodiscard]] pid_t GetWriterOf(const QString& name)
{
    static const QRegularExpression pattern(
        QString(R"(^\..+%1(\d+)-[A-Za-z0-9]{%2}$)").arg(QRegularExpression::escape(kTemporaryMark)).arg(kRandomLength));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? pid_t(match.captured(1).toLong()) : 0;
}

[[nodiscard]] bool IsLocked(const QByteArray& path)
{
    const int descriptor = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return true;
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return locked;
}

/// Reads the whole file through its descriptor, which stays where it was.
[[nodiscard]] bool DescribeWrittenFile(int descriptor, CVxFileSum& written)
{
    written.Stamp = CVxFileStamp::OfOpenFile(descriptor);
    const std::optional<uint32_t> crc = CVxPieceCrc().Finish(descriptor, written.Stamp.Size);
    written.Crc = crc.value_or(0);
    return crc && written.Stamp.IsOfFile();
}

/// As many links as the system follows before it gives up.
constexpr int kMostLinksFollowed = 40;

/// The file that a link names is the one to replace, so that the link stays; that of a dangling link too, which the
/// save then makes.
[[nodiscard]] QString ResolveLinks(const QString& path)
{
    QFileInfo target(path);
    if (target.exists())
        return target.isSymLink() ? target.canonicalFilePath() : path;
    for (int followed = 0; target.isSymLink() && followed < kMostLinksFollowed; ++followed)
        target.setFile(target.symLinkTarget());
    return target.isSymLink() ? path : target.absoluteFilePath();
}

} // namespace

CVxAtomicFile::CVxAtomicFile(const CVxString& path)
{
    ClearWriteError();
    const QFileInfo target(ResolveLinks(path.ToQString()));
    // The final rename would put a plain file in the place of a device or a pipe.
    if (path.IsEmpty() || (target.exists() && !target.isFile())) {
        errno = target.isDir() ? EISDIR : EINVAL;
        NoteWriteError();
        return;
    }
    RemoveStaleTemporaryFiles(CVxString(target.absolutePath()) + "/");

    m_target = QFile::encodeName(target.absoluteFilePath());
    for (int attempt = 0; attempt < kNameAttempts && m_descriptor < 0; ++attempt) {
        m_temporary = QFile::encodeName(
            target.absoluteDir().filePath(MakeTemporaryName(target.absoluteDir(), target.fileName())));
        // Readable, for a writer that sums what it has written.
        m_descriptor = open(m_temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_descriptor < 0 && errno != EEXIST)
            break;
    }
    if (m_descriptor < 0) {
        NoteWriteError();
        return;
    }
    flock(m_descriptor, LOCK_EX);
    // The new file keeps the old one's permissions; a first one gets the usual ones.
    if (struct stat old = {}; stat(m_target.constData(), &old) == 0)
        fchmod(m_descriptor, old.st_mode & 07777);

    const int descriptor = fcntl(m_descriptor, F_DUPFD_CLOEXEC, 0);
    if (descriptor >= 0)
        m_stream.reset(fdopen(descriptor, "wb"));
    if (descriptor >= 0 && !m_stream)
        close(descriptor);
}

CVxAtomicFile::~CVxAtomicFile()
{
    m_stream.reset();
    if (m_descriptor < 0)
        return;
    if (!m_temporary.isEmpty())
        unlink(m_temporary.constData());
    close(m_descriptor);
}

bool CVxAtomicFile::Truncate()
{
    return IsOpen() && std::fflush(GetStream()) == 0 && ftruncate(m_descriptor, TellFile(GetStream())) == 0;
}

bool CVxAtomicFile::Commit(CVxFileSum* written)
{
    if (!IsOpen() || !CloseFile(std::move(m_stream)))
        return false;
    // Some file systems report a full disk only here.
    if ((fsync(m_descriptor) != 0 && errno != EINVAL) || (written && !DescribeWrittenFile(m_descriptor, *written)) ||
        rename(m_temporary.constData(), m_target.constData()) != 0) {
        NoteWriteError();
        return false;
    }
    m_temporary.clear();
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(m_target)).absolutePath());
    if (const int directory = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); directory >= 0) {
        fsync(directory);
        close(directory);
    }
    return true;
}

void RemoveStaleTemporaryFiles(const CVxString& folder)
{
    const QDir directory(folder.ToQString());
    const QStringList names =
        directory.entryList({QString(".*%1*").arg(kTemporaryMark)}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const pid_t writer = GetWriterOf(name);
        const QByteArray path = QFile::encodeName(directory.filePath(name));
        if (writer > 0 && !IsProcessRunning(writer) && !IsLocked(path))
            unlink(path.constData());
    }
}
