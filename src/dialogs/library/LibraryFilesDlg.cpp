#include "dialogs/library/LibraryFilesDlg.h"
#include "ui_LibraryFilesDlg.h"

#include "core/AppDoc.h"
#include "dialogs/library/UserObjects.h"
#include "foundation/system/Options.h"
#include "library/TextureLibraryFile.h"
#include "widgets/DialogSetup.h"
#include "widgets/StandardDialogs.h"

#include <QFileInfo>

namespace {

enum Column { kNameColumn, kVersionColumn, kFileColumn };

[[nodiscard]] bool IsReadableLibrary(const CVxString& path)
{
    const QString extension = QFileInfo(path.ToQString()).suffix().toLower();
    if (extension == "vntl")
        return ReadTextureLibraryFile(path).has_value();
    CVxLibraryFile file;
    const bool readable = extension == "vnl" && file.Load(path);
    file.UnpackFolder.Delete();
    return readable;
}

[[nodiscard]] bool IsAlwaysLoaded(const CVxString& path)
{
    const CVxString& appFolder = CVxAppDoc::GetInstance().AppFolder;
    return CVxStringArray{CVxUserLibrary::GetUserLibPath(), appFolder + "library.vnl",
                          appFolder + "textures/textures.vntl"}
        .Contains(path);
}

[[nodiscard]] CVxStringArray GetEnabledPaths(const CVxExtLibraryOptionList& libraries)
{
    CVxStringArray paths;
    for (const CVxExtLibraryOption& entry : libraries.Entries) {
        if (entry.Enabled)
            paths.push_back(entry.Path);
    }
    return paths;
}

} // namespace

CVxLibraryFilesDlg::CVxLibraryFilesDlg(QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxLibraryFilesDlg>()),
      m_libraries(CVxOptions::GetInstance()->ExtLibOpt)
{
    m_ui->setupUi(this);
    MakeResizableDialog(this);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::AdditionalLibrariesDlg);
    LocalizeForm("LibraryFilesDlg", {{this, 1}, {m_ui->LbHint, 2}, {m_ui->BtnAdd, 3}, {m_ui->BtnRemove, 4}});
    m_ui->TreeFiles->setHeaderLabels({LocalizeQ("LibraryFilesDlg", 5, "Library"),
                                      LocalizeQ("LibraryFilesDlg", 6, "Version"),
                                      LocalizeQ("LibraryFilesDlg", 7, "File")});

    connect(m_ui->BtnAdd, &QPushButton::clicked, this, &CVxLibraryFilesDlg::ChooseFiles);
    connect(m_ui->BtnRemove, &QPushButton::clicked, this, &CVxLibraryFilesDlg::RemoveCurrent);
    connect(m_ui->TreeFiles, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        m_libraries.Entries[m_ui->TreeFiles->indexOfTopLevelItem(item)].Enabled =
            item->checkState(kNameColumn) == Qt::Checked;
    });
    // A library in the program's or the shared folder would be found again, so it can only be switched off.
    connect(m_ui->TreeFiles, &QTreeWidget::currentItemChanged, this, [this] {
        m_ui->BtnRemove->setEnabled(GetCurrentRow() >= 0 && m_libraries.Entries[GetCurrentRow()].AddedByUser);
    });
    FillList();
}

CVxLibraryFilesDlg::~CVxLibraryFilesDlg() = default;

void CVxLibraryFilesDlg::FillList()
{
    const QSignalBlocker blocker(m_ui->TreeFiles);
    m_ui->TreeFiles->clear();
    for (const CVxExtLibraryOption& entry : m_libraries.Entries) {
        const CVxString name = entry.LibName.IsEmpty() ? entry.Path.GetFileTitle() : entry.LibName;
        auto* item = new QTreeWidgetItem(m_ui->TreeFiles);
        item->setText(kNameColumn, name.ToQString());
        item->setCheckState(kNameColumn, entry.Enabled ? Qt::Checked : Qt::Unchecked);
        if (entry.LibVersion > 0)
            item->setText(kVersionColumn, QString::number(entry.LibVersion));
        item->setText(kFileColumn, entry.Path.ToQString());
    }
    m_ui->TreeFiles->resizeColumnToContents(kNameColumn);
    m_ui->BtnRemove->setEnabled(false);
}

int CVxLibraryFilesDlg::GetCurrentRow() const
{
    return m_ui->TreeFiles->indexOfTopLevelItem(m_ui->TreeFiles->currentItem());
}

void CVxLibraryFilesDlg::ChooseFiles()
{
    const QString filter = LocalizeQ("LibraryFilesDlg", 9, "Object and texture libraries") + " (*.vnl *.vntl)";
    for (const QString& path : SelectFilesToOpen(this, LocalizeQ("LibraryFilesDlg", 8, "Add Library"), filter))
        AddFile(path);
}

void CVxLibraryFilesDlg::AddFile(const CVxString& path)
{
    if (IsAlwaysLoaded(path))
        return ReportLibraryError(Localize("LibraryFilesDlg", 10, "This library is always loaded:") + "\n" + path,
                                  this);
    if (!IsReadableLibrary(path))
        return ReportUnreadableLibrary(path);

    CVxExtLibraryOption& entry = m_libraries.FindOrAdd(path, true);
    entry.Enabled = true;
    FillList();
    m_ui->TreeFiles->setCurrentItem(
        m_ui->TreeFiles->topLevelItem(static_cast<int>(&entry - m_libraries.Entries.data())));
}

void CVxLibraryFilesDlg::RemoveCurrent()
{
    m_libraries.Entries.erase(m_libraries.Entries.begin() + GetCurrentRow());
    FillList();
}

void CVxLibraryFilesDlg::accept()
{
    CVxExtLibraryOptionList& stored = CVxOptions::GetInstance()->ExtLibOpt;
    m_changed = GetEnabledPaths(stored) != GetEnabledPaths(m_libraries);
    stored = m_libraries;
    QDialog::accept();
}
