#include "dialogs/output/PrintDlg.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "ui_PrintDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/FitToScreen.h"
#include "widgets/Icons.h"
#include "widgets/ScrollToFit.h"
#include "widgets/Shell.h"
#include "widgets/StandardDialogs.h"

#include <QFontDialog>
#include <QPrinter>
#include <QShowEvent>

namespace {

[[nodiscard]] QString GetProjectFilter(const char* patterns)
{
    return LocalizeQ("Messages", 18, "Vintora projects") + " (" + patterns + ")";
}

[[nodiscard]] auto Tie(CVxProject& project)
{
    return std::tie(project.PrintSetup, project.PrintTitle, project.PrintNote1, project.PrintNote2,
                    project.PrintTitleFont, project.PrintNotesFont);
}

[[nodiscard]] auto Tie(const CVxString& setup, const CVxString& title, const CVxString& note1, const CVxString& note2,
                       const CVxString& titleFont, const CVxString& notesFont)
{
    return std::tie(setup, title, note1, note2, titleFont, notesFont);
}

} // namespace

CVxPrintDlg::CVxPrintDlg(QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::CVxPrintDlg>()),
      m_inEditingMode(CVxAppDoc::GetInstance().ActiveEditor != nullptr)
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::Print);
    SetUpButtonBox(this, m_ui->buttonBox, EVxHelpTopic::PrintDlg);
    LocalizeTexts();
    for (QWidget* onlyForPdf : std::initializer_list<QWidget*>{m_ui->LbPaperSize, m_ui->CbPaperSize}) {
        QSizePolicy policy = onlyForPdf->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        onlyForPdf->setSizePolicy(policy);
    }

    LoadSettings(CVxAppDoc::GetInstance().Project);
    FillAutomaticTexts();
    CreatePrinters();
    UpdateHeaderText();
    // Only now, so that filling the form is not taken for the user's doing.
    ConnectControls();
    m_ui->ImgPreview->installEventFilter(this);
    UpdateTextEdits();
    ChkMultiPageClick();
    StoreSettings(nullptr);
    m_openingTexts = GetStoredTexts(ReadStoredTexts(CVxAppDoc::GetInstance().Project));
}

CVxPrintDlg::~CVxPrintDlg() = default;

void CVxPrintDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (sizeHint().width() > GetRoomOnScreen(this).width()) {
        m_ui->columnsLayout->setDirection(QBoxLayout::TopToBottom);
        // Laid out at once, so that what follows measures the stacked columns.
        m_ui->columnsLayout->activate();
        m_ui->Content->updateGeometry();
        layout()->activate();
    }
    ScrollFixedSizeDialogToFitScreen(this, m_ui->Content);
    // It was placed for the size that it had before.
    FitWidgetToScreen(this);
}

void CVxPrintDlg::accept()
{
    UpdateAll();
    KeepSettings();
    if (Print())
        QDialog::accept();
}

void CVxPrintDlg::reject()
{
    KeepSettings();
    QDialog::reject();
}

void CVxPrintDlg::LocalizeTexts()
{
    Ui::CVxPrintDlg& ui = *m_ui;
    // clang-format off
    LocalizeForm("PrintDlg", {
        {this, 1}, {ui.BoxPrinter, 2}, {ui.LbOrientation, 4}, {ui.BtnSetup, 7}, {ui.ChkPrintInColor, 8},
        {ui.BoxLayout, 9}, {ui.ChkTitle, 10}, {ui.ChkScale, 12}, {ui.ChkNote1, 13}, {ui.ChkNote2, 14},
        {ui.BoxImageScale, 15}, {ui.RbMaximize, 16}, {ui.RbScale, 17, "Scale:", " 1 :"}, {ui.BoxPrintAttr, 18},
        {ui.LbPageBorder, 22}, {ui.ChkCropmarks, 27}, {ui.ChkCenterHorz, 29}, {ui.ChkCenterVert, 30},
        {ui.ChkScaleTextGrid, 31}, {ui.BoxPrintRange, 32}, {ui.RbRangeAll, 33}, {ui.RbRangePages, 34},
        {ui.LbPrintRangeHint, 35}, {ui.ChkPrintArea, 40}});
    // clang-format on
    LocalizeForm("MainMenu",
                 {{ui.ChkComment, 97}, {ui.BtnHeaderOpen, 4}, {ui.BtnHeaderNew, 3}, {ui.BtnHeaderEdit, 42}});
    LocalizeForm("ExportHTMLDlg", {{ui.LbPaperSize, 14}});
    LocalizeForm("LabelPropertiesDlg", {{ui.BtnFontTitle, 3}, {ui.BtnFontNote, 3}});
    LocalizeForm("Messages", {{ui.BtnSelectPrintArea, 150, "Define", "..."}});
    ui.ChkMultiPage->setText(LocalizeQ("PrintDlg", 26, "Print over more pages (vector method)").section(" (", 0, 0));
    ui.CbOrientation->addItems({LocalizeQ("PrintDlg", 5, "Portrait"), LocalizeQ("PrintDlg", 6, "Landscape")});
    AlignUnitLabels({ui.LbUnit});
}

void CVxPrintDlg::ConnectControls()
{
    using Self = CVxPrintDlg;
    Ui::CVxPrintDlg& ui = *m_ui;
    const auto connectClicks = [this](std::initializer_list<QAbstractButton*> buttons, void (Self::*slot)()) {
        for (QAbstractButton* button : buttons)
            connect(button, &QAbstractButton::clicked, this, slot);
    };
    connectClicks({ui.ChkTitle, ui.ChkNote1, ui.ChkNote2, ui.ChkComment}, &Self::ChkTitleClick);
    connectClicks({ui.RbScale, ui.RbMaximize, ui.RbRangeAll, ui.RbRangePages, ui.ChkPrintInColor, ui.ChkScaleTextGrid,
                   ui.ChkScaleTextScale, ui.ChkCropmarks},
                  &Self::RbScaleClick);
    connectClicks({ui.ChkCenterHorz, ui.ChkCenterVert}, &Self::ChkCenterHorzClick);
    connectClicks({ui.ChkHeader}, &Self::ChkHeaderClick);
    connectClicks({ui.ChkPrintArea}, &Self::ChkPrintAreaClick);
    for (QLineEdit* edit : {ui.EdTitle, ui.EdNote1, ui.EdNote2})
        connect(edit, &QLineEdit::editingFinished, this, &Self::ChkCenterHorzClick);
    connect(ui.EdPageBorder, &QLineEdit::textChanged, this, &Self::ChkTitleClick);
    connect(ui.EdPrintInScale, &QLineEdit::textChanged, this, &Self::EdPrintInScaleChange);
    connect(ui.EdTitle, &QLineEdit::textChanged, this, &Self::EdTitleChange);
    connect(ui.EdNote1, &QLineEdit::textChanged, this, &Self::EdNote1Change);
    connect(ui.EdPrintRange, &QLineEdit::textChanged, this, &Self::EdPrintRangeChange);
    connect(ui.BtnFontTitle, &QPushButton::clicked, this, &Self::BtnFontTitleClick);
    connect(ui.BtnFontNote, &QPushButton::clicked, this, &Self::BtnFontNoteClick);
    connect(ui.BtnHeaderOpen, &QPushButton::clicked, this, &Self::BtnHeaderOpenClick);
    connect(ui.BtnHeaderNew, &QPushButton::clicked, this, &Self::BtnHeaderNewClick);
    connect(ui.BtnHeaderEdit, &QPushButton::clicked, this, &Self::BtnHeaderEditClick);
    connect(ui.BtnSelectPrintArea, &QPushButton::clicked, this, &Self::BtnSelectPrintAreaClick);
    connect(ui.BtnSetup, &QPushButton::clicked, this, &Self::BtnSetupClick);
    connect(ui.ChkScale, &QCheckBox::clicked, this, &Self::ChkScaleClick);
    connect(ui.ChkMultiPage, &QCheckBox::clicked, this, &Self::ChkMultiPageClick);
    connect(ui.ChkPdf, &QCheckBox::clicked, this, &Self::ChkPDFClicked);
    connect(ui.CbOrientation, qOverload<int>(&QComboBox::currentIndexChanged), this, &Self::CbOrientationChange);
    connect(ui.CbPaperSize, qOverload<int>(&QComboBox::currentIndexChanged), this, &Self::CbPaperSizeChange);
}

std::vector<std::pair<QAbstractButton*, bool CVxPrintSetup::*>> CVxPrintDlg::GetFlagBoxes() const
{
    return {
        {m_ui->ChkMultiPage, &CVxPrintSetup::MultiPage},
        {m_ui->ChkPrintInColor, &CVxPrintSetup::PrintInColor},
        {m_ui->ChkCropmarks, &CVxPrintSetup::CropMarks},
        {m_ui->ChkScale, &CVxPrintSetup::DrawScale},
        {m_ui->ChkCenterHorz, &CVxPrintSetup::CenterHorizontally},
        {m_ui->ChkCenterVert, &CVxPrintSetup::CenterVertically},
        {m_ui->ChkScaleTextGrid, &CVxPrintSetup::ScaleTextGridSize},
        {m_ui->ChkScaleTextScale, &CVxPrintSetup::ScaleTextScale},
        {m_ui->ChkTitle, &CVxPrintSetup::PrintTitle},
        {m_ui->ChkNote1, &CVxPrintSetup::PrintNote1},
        {m_ui->ChkNote2, &CVxPrintSetup::PrintNote2},
        {m_ui->ChkComment, &CVxPrintSetup::PrintComment},
        {m_ui->ChkPrintArea, &CVxPrintSetup::UsePrintArea},
    };
}

void CVxPrintDlg::LoadSettings(const CVxProject& project)
{
    m_automaticTitle = project.PrintTitle.IsEmpty();
    m_automaticNote = project.PrintNote1.IsEmpty();
    m_ui->EdTitle->setText(project.PrintTitle.ToQString());
    m_ui->EdNote1->setText(project.PrintNote1.ToQString());
    m_ui->EdNote2->setText(project.PrintNote2.ToQString());
    if (!project.PrintTitleFont.IsEmpty())
        m_titleFont.FromString(project.PrintTitleFont);
    if (!project.PrintNotesFont.IsEmpty())
        m_noteFont.FromString(project.PrintNotesFont);

    const CVxOptions& options = *CVxOptions::GetInstance();
    m_setup.FromText(project.PrintSetup);
    m_setup.DrawScale = options.PrintScale;
    m_setup.UsePrintArea = m_setup.UsePrintArea && !m_inEditingMode;
    for (const auto& [box, flag] : GetFlagBoxes())
        box->setChecked(m_setup.*flag);
    m_ui->CbOrientation->setCurrentIndex(m_setup.Landscape);
    m_ui->EdPageBorder->setText(CVxString(m_setup.PageBorder).ToQString());
    if (m_setup.PrintScale > 0) {
        m_ui->RbScale->setChecked(true);
        m_ui->EdPrintInScale->setText(CVxString(m_setup.PrintScale).ToQString());
    }

    m_layoutFile = options.PrintCustomLayoutFile;
    m_ui->ChkHeader->setChecked(options.PrintCustomLayout && !m_inEditingMode);
    m_ui->ChkPdf->setChecked(options.PrintToPDF);
}

void CVxPrintDlg::FillAutomaticTexts()
{
    const CVxAppDoc& doc = CVxAppDoc::GetInstance();
    if (m_automaticTitle) {
        const QString name = doc.FilePath.GetFileTitle().ToQString();
        const QString untitled = LocalizeQ("Messages", 17, "Room") + " (" + LocalizeQ("Messages", 8, "untitled") + ")";
        m_ui->EdTitle->setText(name.isEmpty() ? untitled : name);
    }
    if (m_automaticNote && CVxOptions::GetInstance()->ExpAddText) {
        const CVxString note = CVxString::Formatted("%s: %sx%s %s", Localize("Messages", 41, "Project dimensions"),
                                                    CVxString(doc.Project.Width), CVxString(doc.Project.Height),
                                                    GetUnitShortName(doc.Project.Unit));
        m_ui->EdNote1->setText(note.ToQString());
    }
}

void CVxPrintDlg::StoreSettings(CVxProject* project)
{
    for (const auto& [box, flag] : GetFlagBoxes())
        m_setup.*flag = box->isChecked();
    m_setup.Landscape = m_ui->CbOrientation->currentIndex() != 0;
    m_setup.PrintMethod = false;
    m_setup.PrintScale = m_ui->RbMaximize->isChecked() ? CVxPrintSetup::kMaximize
                                                       : LineEditToNumber(m_ui->EdPrintInScale, m_setup.PrintScale);
    m_setup.Title = m_ui->EdTitle->text();
    m_setup.Note1 = m_ui->EdNote1->text();
    m_setup.Note2 = m_ui->EdNote2->text();
    m_setup.UseCustomLayout = m_ui->ChkHeader->isChecked();

    CVxOptions& options = *CVxOptions::GetInstance();
    options.PrintCustomLayout = m_setup.UseCustomLayout;
    options.PrintCustomLayoutFile = m_layoutFile;
    options.PaperOrientation = m_setup.Landscape;
    options.PrintToPDF = m_ui->ChkPdf->isChecked();
    options.PrintPaperSize = GetSelectedPageSize();
    if (project)
        StoreTexts(*project);
}

bool CVxPrintDlg::StoredTexts::operator==(const StoredTexts& other) const
{
    return Tie(Setup, Title, Note1, Note2, TitleFont, NotesFont) ==
           Tie(other.Setup, other.Title, other.Note1, other.Note2, other.TitleFont, other.NotesFont);
}

CVxPrintDlg::StoredTexts CVxPrintDlg::ReadStoredTexts(const CVxProject& project)
{
    return {project.PrintSetup, project.PrintTitle,     project.PrintNote1,
            project.PrintNote2, project.PrintTitleFont, project.PrintNotesFont};
}

CVxPrintDlg::StoredTexts CVxPrintDlg::GetStoredTexts(const StoredTexts& current) const
{
    return {m_setup.ToText(),
            m_automaticTitle ? current.Title : m_setup.Title,
            m_automaticNote ? current.Note1 : m_setup.Note1,
            m_setup.Note2,
            m_titleFont.ToString(),
            m_noteFont.ToString()};
}

void CVxPrintDlg::StoreTexts(CVxProject& project) const
{
    // What the dialog fills in for a project that was never printed is no change of the user's, to save or to keep
    // when an editing mode is discarded.
    const StoredTexts before = ReadStoredTexts(project);
    const StoredTexts stored = GetStoredTexts(before);
    if (stored == m_openingTexts)
        return;
    // A font that the user changes also becomes that of new projects.
    CVxOptions& options = *CVxOptions::GetInstance();
    if (stored.TitleFont != before.TitleFont)
        options.DefPrintTitleFont = stored.TitleFont;
    if (stored.NotesFont != before.NotesFont)
        options.DefPrintNoteFont = stored.NotesFont;
    Tie(project) = std::tie(stored.Setup, stored.Title, stored.Note1, stored.Note2, stored.TitleFont, stored.NotesFont);
    if (!(stored == before) && !std::exchange(project.Modified, true))
        GetAppHelper().UpdateUndoButtons();
}

void CVxPrintDlg::KeepSettings()
{
    StoreSettings(&CVxAppDoc::GetInstance().Project);
    RememberPrinter();
}

void CVxPrintDlg::EnableControls()
{
    Ui::CVxPrintDlg& ui = *m_ui;
    const bool pdf = ui.ChkPdf->isChecked();
    ui.BtnSetup->setEnabled(!pdf);
    ui.LbPaperSize->setVisible(pdf);
    ui.CbPaperSize->setVisible(pdf);

    ui.ChkScaleTextGrid->setEnabled(ui.ChkScale->isChecked());
    ui.ChkScaleTextScale->setEnabled(ui.ChkScale->isChecked());
    ui.ChkPrintArea->setEnabled(!m_inEditingMode);
    ui.BtnSelectPrintArea->setEnabled(ui.ChkPrintArea->isChecked());

    const bool multiPage = ui.ChkMultiPage->isChecked();
    ui.LbMaxScale->setEnabled(!multiPage);
    ui.ChkCropmarks->setEnabled(multiPage);
    ui.BoxPrintRange->setEnabled(multiPage);

    const bool layoutAllowed = !multiPage && !m_inEditingMode;
    ui.ChkHeader->setEnabled(layoutAllowed);
    ui.BtnHeaderOpen->setEnabled(layoutAllowed);
    ui.BtnHeaderNew->setEnabled(layoutAllowed);
    ui.BtnHeaderEdit->setEnabled(layoutAllowed && !m_layoutFile.IsEmpty());
}

void CVxPrintDlg::UpdateHeaderText()
{
    QString name =
        m_layoutFile.IsEmpty() ? LocalizeQ("PrintDlg", 38, "none selected") : m_layoutFile.GetFileName().ToQString();
    m_ui->ChkHeader->setText(LocalizeQ("PrintDlg", 37, "Header, footer") + ": " + name.replace("&", "&&"));
}

void CVxPrintDlg::ChooseFont(CVxFontDef& font)
{
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, font.ToQFont(), this);
    if (!accepted)
        return;
    font.FromQFont(chosen);
    UpdateAll();
}

bool CVxPrintDlg::SetLayoutFile(const CVxString& path)
{
    if (path.IsEmpty())
        return false;
    m_layoutFile = path;
    m_layoutFileRead = false;
    UpdateHeaderText();
    UpdateAll();
    return true;
}

void CVxPrintDlg::UpdateTextEdits()
{
    Ui::CVxPrintDlg& ui = *m_ui;
    ui.EdTitle->setEnabled(ui.ChkTitle->isChecked());
    ui.EdNote1->setEnabled(ui.ChkNote1->isChecked());
    ui.EdNote2->setEnabled(ui.ChkNote2->isChecked());
    UpdateAll();
}

void CVxPrintDlg::ChkTitleClick()
{
    UpdateTextEdits();
}

void CVxPrintDlg::EdTitleChange()
{
    m_automaticTitle = false;
}

void CVxPrintDlg::EdNote1Change()
{
    m_automaticNote = false;
}

// Each of these changes the layout of the pages, so each recomputes them.

void CVxPrintDlg::RbScaleClick()
{
    UpdateAll();
}

void CVxPrintDlg::EdPrintInScaleChange()
{
    UpdateAll();
}

void CVxPrintDlg::ChkCenterHorzClick()
{
    UpdateAll();
}

void CVxPrintDlg::ChkHeaderClick()
{
    UpdateAll();
}

void CVxPrintDlg::ChkPrintAreaClick()
{
    UpdateAll();
}

void CVxPrintDlg::BtnFontTitleClick()
{
    ChooseFont(m_titleFont);
}

void CVxPrintDlg::BtnFontNoteClick()
{
    ChooseFont(m_noteFont);
}

void CVxPrintDlg::ChkScaleClick(bool checked)
{
    CVxOptions::GetInstance()->PrintScale = checked;
    m_ui->ChkScaleTextGrid->setChecked(checked);
    m_ui->ChkScaleTextScale->setChecked(checked);
    UpdateAll();
}

void CVxPrintDlg::ChkMultiPageClick()
{
    const bool multiPage = m_ui->ChkMultiPage->isChecked();
    m_ui->ChkCropmarks->setChecked(multiPage);
    m_ui->RbRangeAll->setChecked(true);
    if (multiPage)
        m_ui->ChkHeader->setChecked(false);
    UpdateAll();
}

void CVxPrintDlg::EdPrintRangeChange(const QString& text)
{
    if (m_ui->EdPrintRange->isEnabled() && !text.isEmpty())
        m_ui->RbRangePages->setChecked(true);
    UpdatePreview();
}

void CVxPrintDlg::BtnHeaderOpenClick()
{
    const CVxString path =
        SelectFileToOpen(this, LocalizeQ("Messages", 21, "Open saved project"), GetProjectFilter("*.vnp *.mst"));
    if (SetLayoutFile(path) && m_setup.IsLayoutAreaOffPaper()) {
        GetAppHelper().MessageBox(
            Localize("PrintDlg", 39, "The loaded header/footer layout does not fit the current page size."),
            Localize("Messages", 33, "Warning"), EVxMsgBox::Warning, this);
    }
}

void CVxPrintDlg::BtnHeaderNewClick()
{
    SetLayoutFile(SelectFileToSave(this, LocalizeQ("PrintDlg", 36, "New Page Layout"),
                                   Localize("PrintDlg", 9, "Page Layout") + ".vnp", GetProjectFilter("*.vnp")));
}

void CVxPrintDlg::BtnHeaderEditClick()
{
    // Stored beforehand and not again, since the layout is about to take the place of the open project.
    KeepSettings();
    GetShell().SaveViewState();
    if (CVxAppDoc::GetInstance().SetPageLayoutEditing(true, false, m_layoutFile, &m_setup))
        QDialog::reject();
}

void CVxPrintDlg::BtnSelectPrintAreaClick()
{
    KeepSettings();
    if (CVxAppDoc::GetInstance().StartPrintAreaEditing(m_setup.PrintArea))
        QDialog::reject();
}
