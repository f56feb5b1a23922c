#include "dialogs/output/PartListExportDlg.h"

#include "dialogs/output/PartListing.h"
#include "foundation/system/Options.h"
#include "ui_PartListExportDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Icons.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kShortestSettings = 6;
const CVxString kTab = "\t";

[[nodiscard]] CVxString WithoutColons(const CVxString& text)
{
    return text.ReplaceAll(":", "");
}

} // namespace

CVxPartListExportDlg::CVxPartListExportDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxPartListExportDlg>())
{
    Ui::CVxPartListExportDlg& ui = *m_ui;
    ui.setupUi(this);
    SetWindowIconFromCommand(this, EVxCommand::Export);
    LocalizeTexts();

    // The dialog's own radio buttons would take those in its group boxes for theirs: a click on the checked Tab
    // would clear it, and checking one could clear the choice of a box.
    const std::initializer_list<QRadioButton*> groups[] = {{ui.RbColSepTab, ui.RbColSepCustom},
                                                           {ui.RbSizeSepTab, ui.RbSizeSepX, ui.RbSizeSepCustom},
                                                           {ui.RbPosSepTab, ui.RbPosSepComma, ui.RbPosSepCustom}};
    for (const auto& buttons : groups) {
        auto* group = new QButtonGroup(this);
        for (QRadioButton* button : buttons)
            group->addButton(button);
    }

    // The settings text ends each separator with "~".
    for (QLineEdit* edit : {ui.EdColSepCustom, ui.EdSizeSepCustom, ui.EdPosSepCustom})
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[^~]*"), edit));

    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &CVxPartListExportDlg::BtnOKClick);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui.ChkSizeAll, &QCheckBox::clicked, this, &CVxPartListExportDlg::ChkSizeAllClick);
    connect(ui.ChkPosAll, &QCheckBox::clicked, this, &CVxPartListExportDlg::ChkPosAllClick);
    for (QCheckBox* box : {ui.ChkSizeW, ui.ChkSizeL, ui.ChkSizeH})
        connect(box, &QCheckBox::clicked, this, &CVxPartListExportDlg::ChkSizeWClick);
    for (QCheckBox* box : {ui.ChkPosX, ui.ChkPosY, ui.ChkPosZ})
        connect(box, &QCheckBox::clicked, this, &CVxPartListExportDlg::ChkPosXClick);

    LoadSettings(CVxOptions::GetInstance()->ListExportOptions);
    ChkSizeWClick();
    ChkPosXClick();
    MakeFixedSizeDialog(this);
}

CVxPartListExportDlg::~CVxPartListExportDlg() = default;

void CVxPartListExportDlg::LocalizeTexts()
{
    Ui::CVxPartListExportDlg& ui = *m_ui;
    LocalizeForm("PartListExportDlg", {{this, 1, "Export Options"},
                                       {ui.BoxSize, 2, "Sizes"},
                                       {ui.BoxPositions, 3, "Positions"},
                                       {ui.LbColSep, 4, "Separator", ":"},
                                       {ui.LbSizeSep, 4, "Separator", ":"},
                                       {ui.LbPosSep, 4, "Separator", ":"},
                                       {ui.RbColSepTab, 5, "Tab"},
                                       {ui.RbSizeSepTab, 5, "Tab"},
                                       {ui.RbPosSepTab, 5, "Tab"},
                                       {ui.ChkColHeadings, 6, "Headings"}});
    LocalizeForm(
        "Library",
        {{ui.RbColSepCustom, 10, "Other"}, {ui.RbSizeSepCustom, 10, "Other"}, {ui.RbPosSepCustom, 10, "Other"}});
    LocalizeForm("MainMenu", {{ui.ChkSizeAll, 46, "Select All"}, {ui.ChkPosAll, 46, "Select All"}});
    const std::pair<QCheckBox*, std::pair<int, const char*>> properties[] = {
        {ui.ChkSizeW, {5, "Width"}},
        {ui.ChkSizeL, {6, "Length"}},
        {ui.ChkSizeH, {26, "Height"}},
        {ui.ChkRotation, {8, "Rotation"}},
    };
    for (const auto& [box, item] : properties)
        box->setText(WithoutColons(Localize("ObjectPropertiesDlg", item.first, item.second)).ToQString());
    CVxLocalize::GetInstance().LocalizeButtonBox(ui.buttonBox);
    ui.buttonBox->button(QDialogButtonBox::Ok)->setText(LocalizeQ("MainMenu", 25, "Copy to Clipboard"));
}

void CVxPartListExportDlg::LoadSettings(const CVxStringA& text)
{
    if (text.GetLength() < kShortestSettings)
        return;
    Ui::CVxPartListExportDlg& ui = *m_ui;
    CVxListExportSettings settings;
    settings.SizeSeparator.Empty();
    settings.PositionSeparator.Empty();
    settings.ColumnSeparator.Empty();
    settings.Headings = ui.ChkColHeadings->isChecked();
    settings.Rotation = ui.ChkRotation->isChecked();
    settings.FromText(CVxString(text));

    QCheckBox* const components[] = {ui.ChkSizeW, ui.ChkSizeL, ui.ChkSizeH, ui.ChkPosX, ui.ChkPosY, ui.ChkPosZ};
    for (int i = 0; i < 6; ++i)
        components[i]->setChecked(settings.Components[i]);
    ui.ChkColHeadings->setChecked(settings.Headings);
    ui.ChkRotation->setChecked(settings.Rotation);
    m_sizeSeparator = settings.SizeSeparator;
    m_positionSeparator = settings.PositionSeparator;
    m_columnSeparator = settings.ColumnSeparator;

    const auto show = [](const CVxString& separator, const std::vector<std::pair<QRadioButton*, CVxString>>& fixed,
                         QRadioButton* custom, QLineEdit* edit) {
        for (const auto& [button, text] : fixed) {
            if (separator == text) {
                button->setChecked(true);
                return;
            }
        }
        custom->setChecked(true);
        edit->setText(separator.ToQString());
    };
    show(m_sizeSeparator, {{ui.RbSizeSepTab, kTab}, {ui.RbSizeSepX, "x"}}, ui.RbSizeSepCustom, ui.EdSizeSepCustom);
    show(m_positionSeparator, {{ui.RbPosSepTab, kTab}, {ui.RbPosSepComma, ", "}}, ui.RbPosSepCustom, ui.EdPosSepCustom);
    show(m_columnSeparator, {{ui.RbColSepTab, kTab}}, ui.RbColSepCustom, ui.EdColSepCustom);
}

CVxStringA CVxPartListExportDlg::BuildSettings() const
{
    const Ui::CVxPartListExportDlg& ui = *m_ui;
    CVxListExportSettings settings;
    const QCheckBox* const components[] = {ui.ChkSizeW, ui.ChkSizeL, ui.ChkSizeH, ui.ChkPosX, ui.ChkPosY, ui.ChkPosZ};
    for (int i = 0; i < 6; ++i)
        settings.Components[i] = components[i]->isChecked();
    settings.SizeSeparator = m_sizeSeparator;
    settings.PositionSeparator = m_positionSeparator;
    settings.ColumnSeparator = m_columnSeparator;
    settings.Headings = ui.ChkColHeadings->isChecked();
    settings.Rotation = ui.ChkRotation->isChecked();
    return CVxStringA(settings.ToText());
}

void CVxPartListExportDlg::BtnOKClick()
{
    Ui::CVxPartListExportDlg& ui = *m_ui;
    const auto choose = [](const std::vector<std::pair<const QRadioButton*, CVxString>>& fixed, const QLineEdit* edit) {
        for (const auto& [button, text] : fixed) {
            if (button->isChecked())
                return text;
        }
        return CVxString(edit->text());
    };
    m_sizeSeparator = choose({{ui.RbSizeSepTab, kTab}, {ui.RbSizeSepX, "x"}}, ui.EdSizeSepCustom);
    m_positionSeparator = choose({{ui.RbPosSepTab, kTab}, {ui.RbPosSepComma, ", "}}, ui.EdPosSepCustom);
    m_columnSeparator = choose({{ui.RbColSepTab, kTab}}, ui.EdColSepCustom);
    CVxOptions::GetInstance()->ListExportOptions = BuildSettings();
    accept();
}

void CVxPartListExportDlg::ChkSizeAllClick()
{
    for (QCheckBox* box : {m_ui->ChkSizeW, m_ui->ChkSizeL, m_ui->ChkSizeH})
        box->setChecked(m_ui->ChkSizeAll->isChecked());
}

void CVxPartListExportDlg::ChkPosAllClick()
{
    for (QCheckBox* box : {m_ui->ChkPosX, m_ui->ChkPosY, m_ui->ChkPosZ})
        box->setChecked(m_ui->ChkPosAll->isChecked());
}

void CVxPartListExportDlg::ChkSizeWClick()
{
    m_ui->ChkSizeAll->setChecked(m_ui->ChkSizeW->isChecked() && m_ui->ChkSizeL->isChecked() &&
                                 m_ui->ChkSizeH->isChecked());
}

void CVxPartListExportDlg::ChkPosXClick()
{
    m_ui->ChkPosAll->setChecked(m_ui->ChkPosX->isChecked() && m_ui->ChkPosY->isChecked() && m_ui->ChkPosZ->isChecked());
}
