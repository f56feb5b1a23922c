#include "dialogs/project/NewProjectDlg.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "foundation/text/LengthText.h"
#include "ui_NewProjectDlg.h"
#include "widgets/CalculatorDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/Icons.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultWidth = 500;
constexpr double kDefaultHeight = 300;
/// What OK takes for a size that cannot be used.
constexpr double kFallbackSize = 100;

/// Millimetres, centimetres and inches are always offered; of the others only the default unit.
[[nodiscard]] bool IsOffered(EVxUnit unit)
{
    return unit <= EVxUnit::Inch || GetUnitKey(unit) == CVxOptions::GetInstance()->DefaultUnit;
}

/// A new plan needs a positive, finite size.
[[nodiscard]] double ReadSize(const QLineEdit* edit, EVxUnit unit)
{
    const double size = LineEditToLength(edit, kFallbackSize, nullptr, unit);
    return std::isfinite(size) && size > 0 ? size : kFallbackSize;
}

/// Rewrites a positive size in the new unit as a whole number of it; other texts stay.
void ConvertSizeField(QLineEdit* edit, EVxUnit from, EVxUnit to)
{
    if (edit->text().isEmpty())
        return;
    const double value = LineEditToLength(edit, 0, nullptr, from);
    if (value > 0 && std::isfinite(value))
        edit->setText(FormatLength(RoundToInt(ConvertUnits(value, from, to)), EVxLengthStyle::FeetAndInches, false, to)
                          .ToQString());
}

} // namespace

CVxNewProjectDlg::CVxNewProjectDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<Ui::CVxNewProjectDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetWindowIconFromCommand(this, EVxCommand::NewProject);
    LocalizeForm("NewProjectWizard", {{this, 1, "New Project Wizard"},
                                      {m_ui->LbMainCaption, 2},
                                      {m_ui->Rd1OneRoom, 3},
                                      {m_ui->Rd1Apartment, 4},
                                      {m_ui->Lb2ProjectSize, 6},
                                      {m_ui->Chk2OpenWallEdit, 7}});
    LocalizeForm("RoomPropertiesDlg", {{m_ui->Lb2Width, 2}, {m_ui->Lb2Height, 3}, {m_ui->Lb1UnitText, 10}});
    SetUpButtonBox(this, m_ui->buttonBox);

    connect(m_ui->Rd1OneRoom, &QRadioButton::clicked, this, &CVxNewProjectDlg::RdProjectTypeClick);
    connect(m_ui->Rd1Apartment, &QRadioButton::clicked, this, &CVxNewProjectDlg::RdProjectTypeClick);
    connect(m_ui->Cb1UnitText, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CVxNewProjectDlg::Cb1UnitTextChanged);
    (new CVxCalculatorDlg(this))->AttachToEdits({m_ui->Ed2Width, m_ui->Ed2Height});

    FillUnitCombo();
    Cb1UnitTextChanged();
    // One room alone needs less width than the apartment's size fields. The dialog keeps the wider of the two, so
    // that it does not jump when the type changes and the window manager has room for the whole title.
    const QMargins margins = layout()->contentsMargins();
    const int apartmentWidth = std::max(width(), sizeHint().width());
    m_ui->LbMainCaption->setMinimumWidth(apartmentWidth - margins.left() - margins.right());
    RdProjectTypeClick();
}

CVxNewProjectDlg::~CVxNewProjectDlg() = default;

void CVxNewProjectDlg::FillUnitCombo()
{
    int current = 1;
    for (int code = 0; code < kUnitCount; ++code) {
        const auto unit = static_cast<EVxUnit>(code);
        if (!IsOffered(unit))
            continue;
        if (GetUnitKey(unit) == CVxOptions::GetInstance()->DefaultUnit)
            current = m_ui->Cb1UnitText->count();
        m_ui->Cb1UnitText->addItem(GetUnitLongName(unit).ToQString());
    }
    m_ui->Cb1UnitText->setCurrentIndex(current);
}

EVxUnit CVxNewProjectDlg::GetSelectedUnit() const
{
    const QString text = m_ui->Cb1UnitText->currentText();
    for (int code = 0; code < kUnitCount; ++code) {
        if (text == GetUnitLongName(static_cast<EVxUnit>(code)).ToQString())
            return static_cast<EVxUnit>(code);
    }
    return EVxUnit::Centimetre;
}

void CVxNewProjectDlg::Cb1UnitTextChanged()
{
    const EVxUnit unit = GetSelectedUnit();
    SetUnitLabels({m_ui->Lb2Unit1, m_ui->Lb2Unit2}, unit);
    ConvertSizeField(m_ui->Ed2Width, m_unit, unit);
    ConvertSizeField(m_ui->Ed2Height, m_unit, unit);
    m_unit = unit;
    for (QLineEdit* edit : {m_ui->Ed2Width, m_ui->Ed2Height})
        MarkLengthField(edit, unit);
}

void CVxNewProjectDlg::RdProjectTypeClick()
{
    const bool apartment = m_ui->Rd1Apartment->isChecked();
    if (apartment) {
        const double zoom = GetDefaultBaseZoom(m_unit);
        for (const auto& [edit, size] : {std::pair(m_ui->Ed2Width, kDefaultWidth), {m_ui->Ed2Height, kDefaultHeight}}) {
            if (edit->text().isEmpty())
                edit->setText(FormatLength(size / zoom, EVxLengthStyle::FeetAndInches, false, m_unit).ToQString());
        }
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui->Lb2ProjectSize, m_ui->Lb2Width, m_ui->Ed2Width,
                                                           m_ui->Lb2Unit1, m_ui->Lb2Height, m_ui->Ed2Height,
                                                           m_ui->Lb2Unit2, m_ui->line, m_ui->Chk2OpenWallEdit})
        widget->setVisible(apartment);
    if (!apartment)
        resize(width(), minimumSizeHint().height());
    adjustSize();
}

void CVxNewProjectDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    if (m_ui->Rd1Apartment->isChecked()) {
        const EVxUnit unit = GetSelectedUnit();
        CVxAppDoc::GetInstance().StartNewProject(ReadSize(m_ui->Ed2Width, unit), ReadSize(m_ui->Ed2Height, unit), unit,
                                                 m_ui->Chk2OpenWallEdit->isChecked());
    } else {
        m_oneRoom = true;
    }
    QDialog::accept();
}
