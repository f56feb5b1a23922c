#include "dialogs/output/ImportObjectsDlg.h"

#include "core/AppDoc.h"
#include "core/Messages.h"
#include "dialogs/output/ListingImport.h"
#include "foundation/system/MsgBox.h"
#include "ui_ImportObjectsDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/StandardDialogs.h"

#include <QDir>

namespace {

constexpr int kRowHeight = 22;
constexpr int kNumberColumnWidth = 30;
constexpr int kValueColumnWidth = 130;
enum PreviewColumn { NumberColumn = 0, ValueColumn = 1, AttributeColumn = 2 };

[[nodiscard]] CVxString GetTitle(const QWidget* dialog)
{
    return dialog->windowTitle();
}

} // namespace

CVxImportObjectsDlg::CVxImportObjectsDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxImportObjectsDlg>())
{
    Ui::CVxImportObjectsDlg& ui = *m_ui;
    ui.setupUi(this);
    MakeResizableDialog(this);
    // The guide has a page of its own for the import, not the side editor's.
    SetUpButtonBox(this, ui.buttonBox, EVxHelpTopic::ImportObjectsDlg);
    LocalizeTexts();

    LocalizeUnitNames();
    for (int unit = 0; unit < kUnitCount; ++unit)
        ui.CbUnit->addItem(GetUnitLongName(UnitFromCode(unit)).ToQString());
    ui.CbUnit->setCurrentIndex(static_cast<int>(CVxAppDoc::GetInstance().Project.Unit));
    for (int code = 0; code < kImportAttributeCount; ++code)
        ui.CbMapping->addItem(GetImportAttributeName(code).ToQString());

    QTableWidget* table = ui.LsImport;
    table->setColumnWidth(NumberColumn, kNumberColumnWidth);
    table->setColumnWidth(ValueColumn, kValueColumnWidth);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    connect(ui.BtnOpenSource, &QToolButton::clicked, this, &CVxImportObjectsDlg::BtnOpenSourceClick);
    connect(ui.ChkHeading, &QCheckBox::clicked, this, &CVxImportObjectsDlg::ChkHeadingClick);
    connect(ui.CbMapping, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVxImportObjectsDlg::CbMappingChange);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { LsImportSelectItem(row); });
}

CVxImportObjectsDlg::~CVxImportObjectsDlg() = default;

void CVxImportObjectsDlg::LocalizeTexts()
{
    Ui::CVxImportObjectsDlg& ui = *m_ui;
    LocalizeForm("MainMenu", {{this, 89}, {ui.RdOutProject, 1}});
    LocalizeForm("PartListExportDlg", {{ui.LbSeparators, 4, "Separator", ":"}, {ui.ChkHeading, 6}});
    ui.LbSep2->setText("+" + LocalizeQ("PartListExportDlg", 5, "Tab"));
    LocalizeForm("ImportObjectListingDlg", {{ui.LbSource, 1}, {ui.LbMapping, 2}, {ui.BoxOutput, 3}});
    LocalizeForm("RoomPropertiesDlg", {{ui.LbUnitName, 10}});
    LocalizeForm("ObjectPropertiesDlg", {{ui.RdOutLibrary, 14}});
}

QChar CVxImportObjectsDlg::GetSeparator() const
{
    const QString text = m_ui->EdSeparators->text();
    return text.isEmpty() ? QChar(u'\t') : text.at(0);
}

void CVxImportObjectsDlg::BtnOpenSourceClick()
{
    const CVxString path = SelectFileToOpen(this, LocalizeQ("MainMenu", 4, "Open"),
                                            LocalizeQ("Messages", 119, "Text files") + " (*.txt *.csv)");
    if (path.IsEmpty())
        return;
    m_ui->EdSource->setText(QDir::toNativeSeparators(path.ToQString()));
    if (const std::optional<QStringList> lines = ReadListingLines(path)) {
        m_firstLine = lines->value(0);
        m_secondLine = lines->value(1);
    }
    RefreshPreview();
}

void CVxImportObjectsDlg::ChkHeadingClick()
{
    if (!m_firstLine.IsEmpty() || !m_secondLine.IsEmpty())
        RefreshPreview();
}

void CVxImportObjectsDlg::RefreshPreview()
{
    QTableWidget* table = m_ui->LsImport;
    const bool headings = m_ui->ChkHeading->isChecked();
    const CVxString& preview = headings ? m_secondLine : m_firstLine;
    if (preview.IsEmpty()) {
        table->setRowCount(0);
        return;
    }
    m_updating = true;
    const std::vector<CVxString> fields = SplitListingLine(preview, GetSeparator());
    const std::vector<CVxString> heads =
        headings ? SplitListingLine(m_firstLine, GetSeparator()) : std::vector<CVxString>();
    const int count = static_cast<int>(fields.size());
    m_mapping.resize(fields.size(), 0);
    for (int i = 0; i < count; ++i) {
        if (i >= table->rowCount()) {
            table->insertRow(i);
            table->setItem(i, NumberColumn, new QTableWidgetItem(QString::number(i + 1) + "."));
            table->setItem(i, ValueColumn, new QTableWidgetItem);
            table->setItem(i, AttributeColumn, new QTableWidgetItem);
        }
        table->item(i, ValueColumn)->setText(fields[i].ToQString());
        if (i < int(heads.size()) && !heads[i].IsEmpty()) {
            const QString heading = heads[i].ToQString();
            for (int code = 0; code < m_ui->CbMapping->count(); ++code) {
                if (m_ui->CbMapping->itemText(code).startsWith(heading, Qt::CaseInsensitive)) {
                    if (code != 0)
                        m_mapping[i] = code;
                    break;
                }
            }
        }
        // Every row shows the mapping in force, also one that a shorter preview had kept.
        table->item(i, AttributeColumn)->setText(m_ui->CbMapping->itemText(m_mapping[i]));
    }
    table->setRowCount(count);
    if (table->currentRow() < 0 && count > 0)
        table->setCurrentCell(0, 0);
    m_updating = false;
    ShowMapping(table->currentRow());
}

void CVxImportObjectsDlg::ShowMapping(int row)
{
    if (row < 0 || row >= int(m_mapping.size()))
        return;
    m_updating = true;
    m_ui->CbMapping->setCurrentIndex(m_mapping[row]);
    m_updating = false;
}

void CVxImportObjectsDlg::CbMappingChange(int index)
{
    if (m_updating)
        return;
    m_updating = true;
    const int row = m_ui->LsImport->currentRow();
    if (row >= 0 && row < int(m_mapping.size())) {
        m_mapping[row] = index;
        m_ui->LsImport->item(row, AttributeColumn)->setText(m_ui->CbMapping->itemText(index));
    }
    m_updating = false;
}

void CVxImportObjectsDlg::LsImportSelectItem(int row)
{
    if (!m_updating)
        ShowMapping(row);
}

void CVxImportObjectsDlg::accept()
{
    BtnOKClick();
}

void CVxImportObjectsDlg::BtnOKClick()
{
    CVxAppDoc& doc = CVxAppDoc::GetInstance();
    IVxAppHelperCallback& helper = GetAppHelper();
    CVxListingImport import;
    import.Path = CVxString(QDir::fromNativeSeparators(m_ui->EdSource->text()));
    import.Separator = GetSeparator();
    import.Headings = m_ui->ChkHeading->isChecked();
    import.Unit = UnitFromCode(m_ui->CbUnit->currentIndex());
    import.Mapping = m_mapping;

    const bool intoLibrary = m_ui->RdOutLibrary->isChecked();
    CVxListingImportResult result;
    const auto importListing = [&] {
        result = ImportListing(doc, import, intoLibrary, [&] {
            if (!intoLibrary)
                doc.SetModified(true);
        });
    };
    if (intoLibrary)
        importListing();
    else if (!doc.ChangeWithinOpenBounds(importListing))
        return;
    if (result.OutOfMemory)
        return ReportOutOfMemory();
    if (!result.Opened) {
        helper.MessageBox(Localize("Messages", 28, "Cannot open file") + "\n" + import.Path, GetTitle(this),
                          EVxMsgBox::Warning, this);
        return;
    }
    helper.MessageBox(Localize("Messages", 120, "Number of imported objects:") + " " + CVxString(result.Count),
                      GetTitle(this), EVxMsgBox::Information, this);
    if (result.Count == 0)
        return;
    if (!intoLibrary) {
        doc.Project.UpdateWallSnapping();
        helper.RepaintPlan(nullptr);
        helper.RefreshObjectListing();
        ReportPicturesLeftOut(result.PicturesLeftOut);
    } else {
        if (!doc.Library.SaveUserLib()) {
            helper.MessageBox(Localize("UserLibEditDlg", 30, "The library could not be saved:") + "\n" +
                                  CVxUserLibrary::GetUserLibPath(),
                              GetTitle(this), EVxMsgBox::Critical, this);
        }
        helper.RefreshLibraryPanel(false);
    }
}
