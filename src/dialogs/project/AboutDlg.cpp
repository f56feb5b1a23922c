#include "dialogs/project/AboutDlg.h"

#include "foundation/system/WebAddresses.h"
#include "foundation/text/Localize.h"
#include "ui_AboutDlg.h"
#include "view3d/OpenGLInfo.h"
#include "widgets/DialogSetup.h"

#include <QMessageBox>
#include <QSysInfo>
#include <QUrl>

namespace {

[[nodiscard]] QString MakeLink(const QString& address, const QString& text)
{
    return QString("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), text.toHtmlEscaped());
}

/// The mail subject names the program and the platform, so that the maker knows which build writes.
[[nodiscard]] QString MakeMailLink()
{
    const QString subject = "Vintora for " + GetPlatformLine().ToQString();
    return MakeLink(QString("mailto:%1?subject=%2").arg(kMailAddress, QUrl::toPercentEncoding(subject)), kMailAddress);
}

} // namespace

CVxString GetPlatformLine()
{
    QString system = QSysInfo::kernelType();
    if (system == "linux")
        system = "Linux";
    else if (system == "winnt")
        system = "Windows";
    else if (system == "darwin")
        system = "macOS";
    return CVxString::Formatted("%s, %d bit", CVxString(system), int(QSysInfo::WordSize));
}

CVxAboutDlg::CVxAboutDlg(const CVxString& aboutText, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxAboutDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    setWindowTitle(LocalizeQ("Messages", 25, "About"));
    SetUpButtonBox(this, m_ui->buttonBox);
    m_ui->label->setPixmap(QPixmap(":/icons/splash.png"));
    m_ui->LbWebLink->setText(MakeLink(kWebSiteUrl, kWebSiteUrl));
    m_ui->LbEmailLink->setText(MakeMailLink());
    m_ui->LbAbout->setTextFormat(Qt::PlainText);
    m_ui->LbAbout->setText(aboutText.ToQString());
    adjustSize();
    setFixedSize(size());
}

CVxAboutDlg::~CVxAboutDlg() = default;

void CVxAboutDlg::on_btnAboutQt_clicked()
{
    // Qt 5.15, which the program links, is licensed under version 3 of the LGPL.
    QMessageBox::aboutQt(this, "Vintora uses Qt under LGPL v3 license");
}

void CVxAboutDlg::on_btnOpenGL_clicked()
{
    ShowQtOpenGLInformation(this);
}
