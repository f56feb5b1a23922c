#include "dialogs/project/LanguageDlg.h"

#include "dialogs/project/LanguageLists.h"
#include "foundation/system/AppHelperCallback.h"
#include "foundation/system/Options.h"
#include "ui_LanguageDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"
#include "widgets/Shell.h"

#include <QTimer>

namespace {

constexpr int kAskDelay = 100; ///< Milliseconds, so that the question comes after the dialog is on the screen.
constexpr char kEnglishTitle[] = "Select the Language";

[[nodiscard]] CVxString CountryQuestion()
{
    return Localize("LanguagesDlg", 5, "Please select your country.");
}

} // namespace

CVxLanguageDlg::CVxLanguageDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxLanguageDlg>())
{
    m_ui->setupUi(this);
    MakeResizableDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Options);
    LocalizeForm("LanguagesDlg", {{m_ui->LbLang, 2}, {m_ui->LbCountry, 4}});
    SetUpButtonBox(this, m_ui->buttonBox);
    if (CVxString title; CVxLocalize::GetInstance().TryGetString("LanguagesDlg", 1, title))
        setWindowTitle((title == kEnglishTitle ? title : title + " / " + kEnglishTitle).ToQString());
    FillLanguageLists(m_ui->LsLang, m_ui->CbCountry, m_countryCodes);
}

CVxLanguageDlg::~CVxLanguageDlg() = default;

void CVxLanguageDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (AskForCountry)
        QTimer::singleShot(kAskDelay, this, &CVxLanguageDlg::OnAfterShow);
}

void CVxLanguageDlg::OnAfterShow()
{
    // Without a country file there is nothing to choose from.
    if (!AskForCountry || m_countryCodes.empty())
        return;
    m_ui->CbCountry->setFocus();
    GetAppHelper().MessageBox(CountryQuestion(), "Vintora", EVxMsgBox::Information | EVxMsgBox::Ok, this);
}

void CVxLanguageDlg::accept()
{
    const CVxString country = GetChosenCountry(m_ui->CbCountry, m_countryCodes);
    if (country.IsEmpty() && !m_countryCodes.empty()) {
        GetAppHelper().MessageBox(CountryQuestion(), Localize("Messages", 34, "Error"),
                                  EVxMsgBox::Critical | EVxMsgBox::Ok, this);
        return;
    }
    if (!country.IsEmpty())
        CVxOptions::GetInstance()->Country = country;
    if (const int language = GetChosenLanguageId(m_ui->LsLang); language != 0) {
        CVxLocalize::GetInstance().SelectLanguageByID(language);
        GetShell().ApplyLanguage();
    }
    QDialog::accept();
}
