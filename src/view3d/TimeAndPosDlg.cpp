#include "view3d/TimeAndPosDlg.h"

#include "core/AppDoc.h"
#include "foundation/system/Options.h"
#include "ui_TimeAndPosDlg.h"
#include "widgets/DialogSetup.h"
#include "widgets/Fields.h"
#include "widgets/FormLangCountryReader.h"

#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

/// Stands for every year; it has no leap day.
constexpr int kYear = 2001;
constexpr int kMillisecondsPerMinute = 60'000;

constexpr double kLatitudeLimit = 90;
constexpr double kLongitudeLimit = 180;
constexpr double kTimeZoneLimit = 14;
constexpr double kSamePlaceDegrees = 0.005;

[[nodiscard]] QDate ToDate(int day)
{
    return QDate(kYear, 1, 1).addDays(day);
}

[[nodiscard]] int ToMinutes(const QTime& time)
{
    return time.msecsSinceStartOfDay() / kMillisecondsPerMinute;
}

void ReadWithin(const QLineEdit* edit, double& value, double limit)
{
    value = std::clamp(ReadNumber(edit, value), -limit, limit);
}

/// A date or time field takes no digit into a full section at the cursor, so typing after a click into it would do
/// nothing. The click selects the section under the cursor instead, which the digits then replace, as a Tab into the
/// field does.
class CVxSectionSelector final : public QObject {
public:
    explicit CVxSectionSelector(QDateTimeEdit* edit) : QObject(edit), m_edit(*edit)
    {
        if (QLineEdit* text = edit->findChild<QLineEdit*>())
            text->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !static_cast<QLineEdit*>(watched)->hasSelectedText())
            m_edit.setSelectedSection(m_edit.currentSection());
        return false;
    }

private:
    QDateTimeEdit& m_edit;
};

} // namespace

CVxTimeAndPosDlg::CVxTimeAndPosDlg(const CVxGlobalShadow& shadow, bool viewerMode, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CVxTimeAndPosDlg>())
{
    m_ui->setupUi(this);
    MakeFixedSizeDialog(this);
    SetUpButtonBox(this, m_ui->buttonBox);
    m_ui->BoxLocation->setHidden(viewerMode);
    m_ui->buttonBox->setHidden(viewerMode);
    m_ui->EdDate->setDateRange(ToDate(0), ToDate(m_ui->SlDate->maximum()));
    // A right-to-left layout puts the minutes before the hours and the month before the day, also in the format
    // that the form gave while the dialog was right to left.
    for (QDateTimeEdit* edit : {static_cast<QDateTimeEdit*>(m_ui->EdDate), static_cast<QDateTimeEdit*>(m_ui->EdTime)}) {
        const QString format = edit->displayFormat();
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setDisplayFormat(format);
        new CVxSectionSelector(edit);
    }
    if (!viewerMode)
        SetUpPlaces();
    ApplyLanguage();
    SetShadow(shadow);

    connect(m_ui->SlDate, &QSlider::valueChanged, this, [this](int day) { OnMomentChanged(day, m_shadow.Time); });
    connect(m_ui->SlTime, &QSlider::valueChanged, this, [this](int time) { OnMomentChanged(m_shadow.Day, time); });
    connect(m_ui->EdDate, &QDateEdit::dateChanged, this,
            [this](const QDate& date) { OnMomentChanged(date.dayOfYear() - 1, m_shadow.Time); });
    connect(m_ui->EdTime, &QTimeEdit::timeChanged, this,
            [this](const QTime& time) { OnMomentChanged(m_shadow.Day, ToMinutes(time)); });
    connect(m_ui->ChkDaylightSaving, &QCheckBox::clicked, this, [this](bool on) {
        m_shadow.DaylightSaving = on;
        emit timeOrPosChanged(&m_shadow);
    });
}

CVxTimeAndPosDlg::~CVxTimeAndPosDlg() = default;

void CVxTimeAndPosDlg::SetUpPlaces()
{
    const CVxString folder = CVxAppDoc::GetInstance().AppFolder + "Language/";
    m_cities = ReadCities(folder + "cities.ini");
    CVxFormLangCountryReader(m_countryCodes, m_ui->CbCountry).ReadFile(folder + "countries.ini");
    m_ui->CbCountry->setCurrentIndex(m_countryCodes.Find(CVxOptions::GetInstance()->Country));

    connect(m_ui->CbCountry, qOverload<int>(&QComboBox::activated), this, [this] {
        FillCities();
        OnCityChosen(m_ui->CbCity->currentIndex());
    });
    connect(m_ui->CbCity, qOverload<int>(&QComboBox::activated), this, &CVxTimeAndPosDlg::OnCityChosen);
    for (QLineEdit* edit : {m_ui->EdLatitude, m_ui->EdLongitude, m_ui->EdTimeZone})
        connect(edit, &QLineEdit::textEdited, this, &CVxTimeAndPosDlg::OnPlaceEdited);
}

void CVxTimeAndPosDlg::ApplyLanguage()
{
    LocalizeForm("Explore3DDlg", {{this, 29, "Location and Time"}});
    LocalizeForm("TimeAndPosDlg", {{m_ui->BoxLocation, 1, "Location"},
                                   {m_ui->LbCountry, 2, "Country:"},
                                   {m_ui->LbCity, 3, "City:"},
                                   {m_ui->LbLatitude, 4, "Latitude:"},
                                   {m_ui->LbLongitude, 5, "Longitude:"},
                                   {m_ui->LbTimeZone, 6, "Time zone:"},
                                   {m_ui->LbNorth, 7, "° north"},
                                   {m_ui->LbEast, 8, "° east"},
                                   {m_ui->LbHours, 9, "hours ahead of UTC"},
                                   {m_ui->BoxTime, 10, "Date and Time"},
                                   {m_ui->LbDate, 11, "Date:"},
                                   {m_ui->LbTime, 12, "Time:"},
                                   {m_ui->ChkDaylightSaving, 13, "Daylight saving time"}});
    CVxLocalize::GetInstance().LocalizeButtonBox(m_ui->buttonBox);
}

void CVxTimeAndPosDlg::SetShadow(const CVxGlobalShadow& shadow)
{
    m_shadow = shadow;
    if (shadow.Day == 0 && shadow.Time == 0) {
        const QDateTime now = QDateTime::currentDateTime();
        m_shadow.Day = std::min(now.date().dayOfYear() - 1, m_ui->SlDate->maximum());
        m_shadow.Time = ToMinutes(now.time());
    }
    m_ui->ChkDaylightSaving->setChecked(shadow.DaylightSaving);
    ShowPlace();
    ShowCity();
    ShowMoment();
}

void CVxTimeAndPosDlg::FillCities()
{
    m_ui->CbCity->clear();
    for (int index = 0; index < int(m_cities.size()); ++index) {
        const int country = m_ui->CbCountry->currentIndex();
        if (country >= 0 && m_cities[index].Country == m_countryCodes[country])
            m_ui->CbCity->addItem(m_cities[index].Name.ToQString(), index);
    }
}

void CVxTimeAndPosDlg::ShowCity()
{
    const auto city = std::find_if(m_cities.begin(), m_cities.end(), [this](const CVxCity& candidate) {
        return std::hypot(candidate.Latitude - m_shadow.Latitude, candidate.Longitude - m_shadow.Longitude) <
               kSamePlaceDegrees;
    });
    if (city != m_cities.end())
        m_ui->CbCountry->setCurrentIndex(m_countryCodes.Find(city->Country));
    FillCities();
    m_ui->CbCity->setCurrentIndex(m_ui->CbCity->findData(int(city - m_cities.begin())));
}

void CVxTimeAndPosDlg::ShowPlace()
{
    ShowNumber(m_ui->EdLatitude, m_shadow.Latitude);
    ShowNumber(m_ui->EdLongitude, m_shadow.Longitude);
    ShowNumber(m_ui->EdTimeZone, m_shadow.TimeZone);
}

void CVxTimeAndPosDlg::ShowMoment()
{
    const QScopedValueRollback showing(m_showingMoment, true);
    m_ui->SlDate->setValue(m_shadow.Day);
    m_ui->SlTime->setValue(m_shadow.Time);
    // Setting the value that a field already has would disturb the typing in it.
    if (const QDate date = ToDate(m_ui->SlDate->value()); date != m_ui->EdDate->date())
        m_ui->EdDate->setDate(date);
    if (const int minutes = m_ui->SlTime->value(); minutes != ToMinutes(m_ui->EdTime->time()))
        m_ui->EdTime->setTime(QTime::fromMSecsSinceStartOfDay(minutes * kMillisecondsPerMinute));
}

void CVxTimeAndPosDlg::OnCityChosen(int row)
{
    if (row < 0)
        return;
    const CVxCity& city = m_cities[m_ui->CbCity->itemData(row).toInt()];
    m_shadow.Latitude = city.Latitude;
    m_shadow.Longitude = city.Longitude;
    m_shadow.TimeZone = city.TimeZone;
    ShowPlace();
    emit timeOrPosChanged(&m_shadow);
}

void CVxTimeAndPosDlg::OnPlaceEdited()
{
    ReadWithin(m_ui->EdLatitude, m_shadow.Latitude, kLatitudeLimit);
    ReadWithin(m_ui->EdLongitude, m_shadow.Longitude, kLongitudeLimit);
    ReadWithin(m_ui->EdTimeZone, m_shadow.TimeZone, kTimeZoneLimit);
    ShowCity();
    emit timeOrPosChanged(&m_shadow);
}

void CVxTimeAndPosDlg::OnMomentChanged(int day, int minutes)
{
    if (m_showingMoment)
        return;
    m_shadow.Day = day;
    // The year's first minute would read as "never chosen".
    m_shadow.Time = day == 0 ? std::max(minutes, 1) : minutes;
    ShowMoment();
    emit timeOrPosChanged(&m_shadow);
}

void CVxTimeAndPosDlg::accept()
{
    if (!AcceptsTypedNumbers(this))
        return;
    CVxOptions& options = *CVxOptions::GetInstance();
    options.ShadowLatitude = m_shadow.Latitude;
    options.ShadowLongitude = m_shadow.Longitude;
    options.ShadowTimeZone = m_shadow.TimeZone;
    options.ShadowDaylightSaving = m_shadow.DaylightSaving;
    QDialog::accept();
}
