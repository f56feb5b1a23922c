#include "foundation/text/LengthText.h"
#include "foundation/system/DocumentFacts.h"
#include "foundation/system/Options.h"
#include "foundation/text/NumberText.h"

#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>

#include <gtest/gtest.h>

namespace {

/// An open inch project that counts in eighths.
class LengthText : public testing::Test, private IVxDocumentFacts {
protected:
    LengthText() { SetDocumentFacts(this); }
    ~LengthText() override
    {
        SetDocumentFacts(nullptr);
        QLocale::setDefault(m_locale);
    }

private:
    EVxUnit GetProjectUnit() const override { return EVxUnit::Inch; }
    int GetInchesPrecision() const override { return 3; }

    QLocale m_locale;
};

} // namespace

TEST_F(LengthText, WritesFeetAndInches)
{
    using Style = EVxLengthStyle;
    const std::tuple<double, Style, const char*> cases[] = {
        {66.5, Style::FeetAndInches, "5' 6 1/2"},
        {-66.5, Style::FeetAndInches, "-5' 6 1/2"},
        {66.5, Style::FeetAndInchesCompact, "5' 6½"},
        {66.5, Style::Inches, "66 1/2"},
        {6.0625, Style::InchesCompact, "6 1/16"},
        {66.5, Style::Decimal, "66.5"},
        {0.25, Style::Inches, "1/4"},
        {24, Style::FeetAndInches, "2' 0"},
        {11.99, Style::Inches, "12"},
        {23.999, Style::FeetAndInches, "2' 0"},
        {0.99, Style::FeetAndInches, "1"},
        {-0.01, Style::FeetAndInches, "0"},
    };
    for (const auto& [value, style, text] : cases)
        EXPECT_EQ(FormatLength(value, style), text) << value;

    EXPECT_EQ(FormatLength(6.5, Style::Inches, true), "6 1/2\"");
    EXPECT_EQ(FormatLength(6.5, Style::Inches, true, EVxUnit::Centimetre), "6.5");
    const QScopedValueRollback option(CVxOptions::GetInstance()->ConvertFeetInEdit, false);
    EXPECT_EQ(FormatLength(66.5), "66.5");
}

TEST_F(LengthText, ReadsWhatTheUserTypes)
{
    constexpr double fallback = 99;
    const std::tuple<const char*, double, bool> cases[] = {
        {"5' 6 1/2\"", 66.5, true}, {"5'", 60, true},         {"1/2", 0.5, true},
        {"2' 1/2", 24.5, true},     {"5' 6 1/0", 66, true},   {"-5' 6", -66, true},
        {"-6 1/2", -6.5, true},     {"-1/2", -0.5, true},     {"-0' 6", -6, true},
        {"1.236", 1.24, true},      {"12\"", 12, true},       {"/2", fallback, false},
        {"a' 1", fallback, false},  {"nan", fallback, false}, {"inf", fallback, false},
        {"6.5\"", 6.5, true},       {"5'6", 66, true},        {"5 1/2'", fallback, false},
    };
    for (const auto& [text, value, isValid] : cases) {
        bool ok = !isValid;
        const QLineEdit edit(text);
        EXPECT_DOUBLE_EQ(LineEditToLength(&edit, fallback, &ok), value) << text;
        EXPECT_EQ(ok, isValid) << text;
    }
}

TEST_F(LengthText, UserTextsFollowTheLocaleAndStoredOnesDoNot)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TextToNumber("1,5", 0), 1.5);
    EXPECT_THROW(std::ignore = CVxString("1.5").ToDouble(), const char*);
    EXPECT_EQ(FormatLength(1234.5, EVxLengthStyle::Decimal), "1234,5");
    CVxString price;
    price.SetDouble(1234.5, 2);
    EXPECT_EQ(price, "1.234,50");
    EXPECT_EQ(DoubleToStr(1.5), "1.5");
    EXPECT_EQ(ScanDouble("1.5"), 1.5);
}

TEST_F(LengthText, ANumberIsReadWholeOrNotAtAll)
{
    // German, English and the C locale; none for a text that no field may take.
    const std::optional<double> none;
    const std::tuple<const char*, std::optional<double>, std::optional<double>, std::optional<double>> cases[] = {
        {"1200,5", 1200.5, 1200.5, 1200.5}, {"1200.5", 1200.5, 1200.5, 1200.5},
        {"12,5", 12.5, 12.5, 12.5},         {" -12.5 ", -12.5, -12.5, -12.5},
        {"149,90", 149.9, 149.9, 149.9},    {"1.299,50", 1299.5, none, none},
        {"1,299.50", none, 1299.5, 1299.5}, {"1.234", 1234, 1.234, 1.234},
        {"1,234", 1.234, 1234, 1234},       {"1.2345", 1.2345, 1.2345, 1.2345},
        {"1,5e3", 1500, 1500, 1500},        {"12,5,0", none, none, none},
        {"1.2.3", none, none, none},        {"12x", none, none, none},
        {"x12", none, none, none},          {"1 200", none, none, none},
        {"1200.5 cm", none, none, none},    {"inf", none, none, none},
        {"1e400", none, none, none},        {"", none, none, none},
    };
    const QLocale locales[] = {QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()};
    for (const auto& [text, german, english, c] : cases) {
        const std::optional<double> expected[] = {german, english, c};
        for (int i = 0; i < 3; ++i) {
            QLocale::setDefault(locales[i]);
            const std::string name = locales[i].name().toStdString() + " " + text;
            EXPECT_EQ(ParseTypedNumber(text), expected[i]) << name;
            bool ok = false;
            EXPECT_EQ(TextToNumber(text, 7), expected[i].value_or(7)) << name;
            EXPECT_EQ(TextToLength(text, 7, &ok), RoundToHundredths(expected[i].value_or(7))) << name;
            EXPECT_EQ(ok, expected[i].has_value()) << name;
        }
    }

    // Feet and inches take either sign as well, and nothing of a text that they cannot read.
    for (const QLocale& locale : locales) {
        QLocale::setDefault(locale);
        const std::pair<const char*, std::optional<double>> inches[] = {
            {"5' 6,5", 66.5}, {"5' 6.5\"", 66.5}, {"6 1/2", 6.5}, {"5' 6x", none}, {"5,5' 1,2.3", none}};
        for (const auto& [text, value] : inches) {
            bool ok = false;
            EXPECT_EQ(TextToLength(text, 7, &ok), value.value_or(7)) << text;
            EXPECT_EQ(ok, value.has_value()) << text;
        }
    }
}

TEST_F(LengthText, AreasGetTheDecimalsTheirSizeNeeds)
{
    LocalizeUnitNames();
    EXPECT_EQ(FormatArea(0.0512, EVxUnit::Metre), "0.051 m²");
    EXPECT_EQ(FormatArea(25.26, EVxUnit::Metre), "25.3 m²");
    EXPECT_EQ(FormatArea(25.26, EVxUnit::Project), "25 \"²");
    const QScopedValueRollback option(CVxOptions::GetInstance()->AreaLabelsDecimalPrec, 2);
    EXPECT_EQ(FormatArea(25e6, EVxUnit::Millimetre), "2.5e+07 mm²");
}

TEST(Units, ConvertAndRound)
{
    EXPECT_EQ(UnitFromKey("\""), EVxUnit::Inch);
    EXPECT_EQ(UnitFromKey("MM"), EVxUnit::Centimetre);
    EXPECT_DOUBLE_EQ(ConvertUnits(1, EVxUnit::Yard, EVxUnit::Inch), 36);
    EXPECT_DOUBLE_EQ(ConvertUnits(1, EVxUnit::Kilometre, EVxUnit::Millimetre), 1e6);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToHundredths(25000000.126), 25000000.13);
    EXPECT_EQ(DoubleToStr(RoundToHundredths(-0.001)), "0");
}
