#include "foundation/system/OutsideLinks.h"

#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/StoredPath.h"
#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QUrl>

namespace {

/// Enough of a file's start to tell a program, a script or a launcher.
constexpr qint64 kSniffedBytes = 4096;

// By name, for files that are not there to be read, or whose start says nothing.
const QStringList kProgramSuffixes = {"exe", "com", "scr", "msi", "jar", "appimage", "run", "bin", "so"};
const QStringList kScriptSuffixes = {"sh",  "bash", "zsh", "csh", "ksh", "fish", "py",     "pyw",
                                     "pl",  "rb",   "php", "js",  "mjs", "vbs",  "vbe",    "wsf",
                                     "ps1", "bat",  "cmd", "tcl", "lua", "awk",  "command"};
const QStringList kShareSchemes = {"smb", "cifs", "nfs", "afp", "sftp", "ftp", "ftps", "dav", "davs", "webdav"};
const QStringList kNetworkFileSystems = {"cifs",  "smb3",        "smbfs",          "nfs",        "nfs4",
                                         "afs",   "9p",          "ncpfs",          "fuse.sshfs", "sshfs",
                                         "davfs", "fuse.davfs2", "fuse.gvfsd-fuse"};
const QStringList kProgramTypes = {
    "application/x-executable", "application/x-sharedlib", "application/x-ms-dos-executable",
    "application/x-msdownload", "application/x-msi",       "application/java-archive"};
const QStringList kScriptTypes = {"application/x-shellscript", "text/x-python",      "text/x-python3",
                                  "application/x-perl",        "application/x-ruby", "application/x-php",
                                  "application/javascript",    "text/javascript"};

/// The scheme of an address, without its colon; none for a local path, whose drive letter is no scheme.
[[nodiscard]] QString GetScheme(const QString& link)
{
    static const QRegularExpression scheme(R"(^([A-Za-z][A-Za-z0-9+.-]+):)");
    return scheme.match(link).captured(1).toLower();
}

/// A "file:" address without a host, such as "file:run.sh", "file:sub/x.sh" or "file:/home/plan.pdf", names the path
/// after it, which the app helper would otherwise take for a file named "file:run.sh". Any other link is itself, as is
/// one whose path holds another scheme ("file:javascript:...").
[[nodiscard]] QString GetPathOfFileLink(const QString& link)
{
    if (GetScheme(link) != "file" || link.mid(int(std::size("file:")) - 1).startsWith("//"))
        return link;
    const QString path = QUrl(link, QUrl::TolerantMode).toLocalFile();
    return path.isEmpty() || !GetScheme(path).isEmpty() ? link : path;
}

[[nodiscard]] bool IsOnNetwork(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    QDir existing = file.exists() ? QDir(file.isDir() ? path : file.absolutePath()) : QDir(file.absolutePath());
    while (!existing.exists() && existing.cdUp()) {
    }
    const QStorageInfo storage(existing);
    return storage.isValid() && kNetworkFileSystems.contains(QString(storage.fileSystemType()).toLower());
}

[[nodiscard]] bool InheritsAny(const QMimeType& type, const QStringList& names)
{
    for (const QString& name : names) {
        if (type.inherits(name))
            return true;
    }
    return false;
}

[[nodiscard]] EVxLinkKind ClassifyLocalFile(const QString& path)
{
    // The name of a share, "//server/share" or "\\\\server\\share"; a file's path cleans away the double slash.
    if (path.startsWith("//") || path.startsWith("\\\\"))
        return EVxLinkKind::NetworkShare;
    const QFileInfo file(path);
    if (IsOnNetwork(file))
        return EVxLinkKind::NetworkShare;
    if (file.isDir())
        return EVxLinkKind::Document;
    const QString suffix = file.suffix().toLower();
    if (suffix == "desktop")
        return EVxLinkKind::DesktopFile;

    QByteArray start;
    if (QFile data(file.absoluteFilePath()); file.isFile() && data.open(QIODevice::ReadOnly))
        start = data.read(kSniffedBytes);
    if (start.contains("[Desktop Entry]"))
        return EVxLinkKind::DesktopFile;
    if (start.startsWith("#!"))
        return EVxLinkKind::Script;
    if (start.startsWith("\x7F"
                         "ELF") ||
        start.startsWith("MZ"))
        return EVxLinkKind::Program;

    const QMimeDatabase types;
    const QMimeType byName = types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    if (kScriptSuffixes.contains(suffix) || InheritsAny(byName, kScriptTypes))
        return EVxLinkKind::Script;
    if (kProgramSuffixes.contains(suffix) || InheritsAny(byName, kProgramTypes))
        return EVxLinkKind::Program;
    // Many shares and sticks mark every file as a program, so the content decides what a marked file is.
    if (file.isFile() && file.isExecutable()) {
        const QMimeType byContent = types.mimeTypeForData(start);
        if (byContent.inherits("text/plain") || byContent.isDefault() || InheritsAny(byContent, kProgramTypes))
            return EVxLinkKind::Program;
    }
    return EVxLinkKind::Document;
}

[[nodiscard]] CVxString DescribeLink(EVxLinkKind kind, const QString& scheme)
{
    switch (kind) {
    case EVxLinkKind::Program:
        return Localize("Links", 1, "This link opens a program:");
    case EVxLinkKind::Script:
        return Localize("Links", 2, "This link opens a script, which runs as a program:");
    case EVxLinkKind::DesktopFile:
        return Localize("Links", 3, "This link opens a desktop launcher, which may start any program:");
    case EVxLinkKind::NetworkShare:
        return Localize("Links", 4, "This link opens a place on another computer:");
    default:
        return CVxString::Formatted(Localize("Links", 5,
                                             "This link is an address of the kind \"%s\", not a web "
                                             "address, and may start a program:"),
                                    CVxString(scheme + ':'));
    }
}

} // namespace

EVxLinkKind ClassifyLink(const CVxString& link)
{
    if (IsWebAddress(link))
        return EVxLinkKind::Web;
    const QString text = link.ToQString();
    const QString scheme = GetScheme(text);
    if (scheme.isEmpty())
        return ClassifyLocalFile(text);
    if (kShareSchemes.contains(scheme))
        return EVxLinkKind::NetworkShare;
    const QUrl address(text, QUrl::TolerantMode);
    if (scheme == "file" && address.isLocalFile() && QDir::isAbsolutePath(address.toLocalFile()))
        return ClassifyLocalFile(address.toLocalFile());
    return EVxLinkKind::OtherScheme;
}

bool ConfirmOpeningLink(const CVxString& link)
{
    const EVxLinkKind kind = ClassifyLink(link);
    if (kind == EVxLinkKind::Web || kind == EVxLinkKind::Document)
        return true;
    const CVxString question = DescribeLink(kind, GetScheme(link.ToQString())) + "\n\n" + link + "\n\n" +
                               Localize("Links", 6, "Do you want to open it?");
    return GetAppHelper().MessageBox(question, Localize("Messages", 33, "Warning"),
                                     EVxMsgBox::Warning | EVxMsgBox::YesNo | EVxMsgBox::DefaultNo) == EVxAnswer::Yes;
}

CVxString ResolveProjectLink(const CVxString& link, const CVxString& projectFolder)
{
    const QString text = GetPathOfFileLink(link.ToQString());
    if (text.isEmpty() || !GetScheme(text).isEmpty() || IsAbsolutePath(text) || text.startsWith('\\'))
        return text;
    if (projectFolder.IsEmpty()) {
        GetAppHelper().MessageBox(Localize("Links", 7,
                                           "This link names a file beside the project, which has no folder until "
                                           "it is saved:") +
                                      "\n\n" + link,
                                  Localize("Messages", 33, "Warning"), EVxMsgBox::Warning);
        return {};
    }
    return QDir::cleanPath(projectFolder.ToQString() + '/' + text);
}

bool OpenOutsideLink(const CVxString& link, const CVxString& projectFolder)
{
    const CVxString resolved = ResolveProjectLink(link, projectFolder);
    if (resolved.IsEmpty() || !ConfirmOpeningLink(resolved))
        return false;
    GetAppHelper().OpenUrl(resolved);
    return true;
}

bool OpenSceneLink(const CVxString& address, const CVxString& projectFolder)
{
    const CVxString fileScheme = "file://";
    if (address.StartsWith(fileScheme)) {
        const CVxString path = ResolveProjectLink(address.Mid(fileScheme.GetLength()), projectFolder);
        if (path.IsEmpty() || !ConfirmOpeningLink(path))
            return false;
        GetAppHelper().OpenDocument(path);
        return true;
    }
    if (!IsWebAddress(address))
        return false;
    GetAppHelper().OpenUrl(address);
    return true;
}
