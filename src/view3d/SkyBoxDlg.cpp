#include "view3d/SkyBoxDlg.h"

#include "core/AppDoc.h"
#include "foundation/system/StoredPath.h"
#include "ui_SkyBoxDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/StandardDialogs.h"

#include <QImageReader>

namespace {

void ShowPreview(QLabel* preview, const CVxString& path)
{
    const CVxString folder = IsAbsolutePath(path) ? "" : CVxAppDoc::GetInstance().Project.WorkFolder.GetPath();
    QImageReader reader((folder + path).ToQString());
    reader.setScaledSize(preview->size() * preview->devicePixelRatioF());
    preview->setPixmap(QPixmap::fromImageReader(&reader));
}

} // namespace

CVxSkyBoxDlg::CVxSkyBoxDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxSkyBoxDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    LocalizeForm("SkyBoxDlg", {{this, 1},
                               {m_ui->LbLeft, 2},
                               {m_ui->LbRight, 3},
                               {m_ui->LbFront, 4},
                               {m_ui->LbBack, 5},
                               {m_ui->LbTop, 6},
                               {m_ui->LbBottom, 7}});

    const struct {
        QLabel* Preview;
        QLineEdit* Edit;
        QToolButton* Browse;
        QToolButton* Clear;
    } rows[] = {
        {m_ui->PicLeft, m_ui->EdLeft, m_ui->BtnBrowseLeft, m_ui->BtnClearLeft},
        {m_ui->PicRight, m_ui->EdRight, m_ui->BtnBrowseRight, m_ui->BtnClearRight},
        {m_ui->PicFront, m_ui->EdFront, m_ui->BtnBrowseFront, m_ui->BtnClearFront},
        {m_ui->PicBack, m_ui->EdBack, m_ui->BtnBrowseBack, m_ui->BtnClearBack},
        {m_ui->PicTop, m_ui->EdTop, m_ui->BtnBrowseTop, m_ui->BtnClearTop},
        {m_ui->PicBottom, m_ui->EdBottom, m_ui->BtnBrowseBottom, m_ui->BtnClearBottom},
    };
    for (const auto& row : rows) {
        m_edits.push_back(row.Edit);
        LocalizeToolTips("SkyBoxDlg", {{row.Browse, 8, "Choose a picture"}, {row.Clear, 9, "Clear"}});
        connect(row.Browse, &QToolButton::clicked, this, [this, row] { Browse(row.Edit, row.Browse->toolTip()); });
        connect(row.Clear, &QToolButton::clicked, row.Edit, &QLineEdit::clear);
        connect(row.Edit, &QLineEdit::textChanged, this, [row](const QString& path) {
            row.Clear->setEnabled(!path.isEmpty());
            ShowPreview(row.Preview, path);
        });
    }
}

CVxSkyBoxDlg::~CVxSkyBoxDlg() = default;

void CVxSkyBoxDlg::SetPaths(const Paths& paths)
{
    for (size_t face = 0; face < paths.size(); ++face)
        m_edits[face]->setText(paths[face].ToQString());
}

CVxSkyBoxDlg::Paths CVxSkyBoxDlg::GetPaths() const
{
    Paths paths;
    for (size_t face = 0; face < paths.size(); ++face)
        paths[face] = m_edits[face]->text();
    return paths;
}

void CVxSkyBoxDlg::Browse(QLineEdit* edit, const QString& caption)
{
    const QString filter = LocalizeQ("SkyBoxDlg", 10, "Images") + " (*.jpg *.jpeg *.png *.bmp *.gif *.webp)";
    if (const CVxString path = SelectFileToOpen(this, caption, filter);
        !path.IsEmpty() && AcceptChosenPicture(this, path))
        edit->setText(path.ToQString());
}
