#include "dialogs/library/NewLibItemDlg.h"
#include "ui_NewLibItemDlg.h"

#include "core/AppDoc.h"
#include "widgets/DialogSetup.h"

CVxNewLibItemDlg::CVxNewLibItemDlg(const CVxString& proposedName, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxNewLibItemDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    LocalizeForm("NewLibItemDlg", {{this, 1}, {m_ui->LbName, 2}, {m_ui->LbPages, 3}});

    m_ui->EdName->setText(proposedName.ToQString());
    m_ui->EdName->selectAll();
    for (const CVxLibraryPage& page : CVxAppDoc::GetInstance().Library.Pages)
        m_ui->ListPages->addItem(page.GetDisplayName().ToQString());
    m_ui->ListPages->setCurrentRow(0);
    m_ui->LbPages->setVisible(m_ui->ListPages->count() > 1);
    m_ui->ListPages->setVisible(m_ui->ListPages->count() > 1);
}

CVxNewLibItemDlg::~CVxNewLibItemDlg() = default;

void CVxNewLibItemDlg::GetResult(CVxString& name, int& page) const
{
    name = m_ui->EdName->text();
    page = std::max(m_ui->ListPages->currentRow(), 0);
}
