#include "app/DocumentAddress.h"

#include "foundation/system/Folders.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char kForwardingPageName[] = "help.html";

[[nodiscard]] bool IsWebPage(const QUrl& address)
{
    const QString suffix = QFileInfo(address.path()).suffix().toLower();
    return suffix == "html" || suffix == "htm";
}

/// Goes at once, by script or by refresh, and shows a link where a browser allows neither.
[[nodiscard]] QByteArray MakeForwardingPage(const QUrl& address)
{
    // Fully encoded, the address holds no quote, bracket or backslash; an apostrophe would end the refresh's address.
    const QString target = address.toString(QUrl::FullyEncoded).replace('\'', "%27").toHtmlEscaped();
    return QString("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                   "<meta http-equiv=\"refresh\" content=\"0; url='%1'\">\n"
                   "<script>location.replace(\"%1\");</script>\n"
                   "<title>%2</title></head>\n<body><a href=\"%1\">%2</a></body></html>\n")
        .arg(target, QFileInfo(address.path()).fileName().toHtmlEscaped())
        .toUtf8();
}

} // namespace

QUrl MakeDocumentUrl(const CVxString& path)
{
    const QString text = path.ToQString();
    // A "#" in a folder's name is part of the path.
    const int hash = text.lastIndexOf('#');
    const bool hasAnchor = hash > text.lastIndexOf('/') + 1;
    QUrl address = QUrl::fromLocalFile(hasAnchor ? text.left(hash) : text);
    if (hasAnchor)
        address.setFragment(text.mid(hash + 1));
    return address;
}

QUrl GetDesktopUrl(const QUrl& address)
{
    const CVxString folder = GetPrivateTempPath();
    if (!address.isLocalFile() || !address.hasFragment() || !IsWebPage(address) || folder.IsEmpty())
        return address;
    const CVxString pagePath = MakeUniqueFileName(folder + kForwardingPageName);
    QSaveFile page(pagePath.ToQString());
    if (!page.open(QIODevice::WriteOnly) || page.write(MakeForwardingPage(address)) < 0 || !page.commit())
        return address;
    return QUrl::fromLocalFile(pagePath.ToQString());
}
