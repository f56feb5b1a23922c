#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "widgets/CalculatorDlg.h"

#include <QTest>

namespace {

class Calculator : public CVxDocumentTest {
protected:
    Calculator() { (new CVxCalculatorDlg(&edit))->AttachToEdit(&edit); }

    /// What the edit holds after the keys; "=" stands for Return, "~" for the sign and "<" for Backspace.
    QString Calculate(const QString& keys)
    {
        edit.setText("old");
        const CVxDialogAnswers answers({[&](QDialog& dialog) {
            const QHash<QChar, int> special = {{'=', Qt::Key_Return}, {'~', Qt::Key_F9}, {'<', Qt::Key_Backspace}};
            for (const QChar key : keys)
                QTest::keyClick(&dialog, Qt::Key(special.value(key, key.toUpper().unicode())));
            SaveScreenshot(dialog, "calculator");
        }});
        QTest::keyClick(&edit, 'c');
        return edit.text();
    }

    QLineEdit edit;
};

} // namespace

TEST_F(Calculator, KeysGiveLengthsInTheProjectUnit)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2y1'6\"==", "228.6"}, {"2y3==", "274.32"},  {"5f3~==", "-160.02"}, {"3+4*2==", "14"},  {"3+*2==", "6"},
        {"2+2=7==", "7"},       {"2+2=-1==", "3"},    {"1i5<0==", "10"},     {"1fy==", "30.48"}, {".5.5==", "0.55"},
        {"1/0===", "old"},      {"1/0=+5===", "old"}, {"1/0=8==", "8"},      {"12f", "old"},
    };
    for (const auto& [keys, result] : cases)
        EXPECT_EQ(Calculate(keys).toStdString(), result) << keys;
}

TEST_F(Calculator, FocusedEditOffersAButton)
{
    edit.show();
    QApplication::setActiveWindow(&edit);
    const CVxDialogAnswers answers({[](QDialog& dialog) {
        ClickButton(dialog, "Btn7");
        ClickButton(dialog, "BtnCopy");
    }});
    auto* button = edit.findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(button && button->isVisible());
    button->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit.text() == "7"; }));
}
