#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "widgets/CalculatorDlg.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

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

TEST_F(Calculator, TheTextOfAnEditKeepsClearOfItsButtonInBothDirections)
{
    constexpr int kFieldWidth = 90; // As narrow as the length fields of the dialogs.
    const struct {
        Qt::LayoutDirection Direction;
        Qt::Alignment Alignment;
        const char* Text;
    } cases[] = {
        {Qt::LeftToRight, Qt::AlignLeft, "500"},
        {Qt::LeftToRight, Qt::AlignRight, "500"},
        {Qt::LeftToRight, Qt::AlignLeft, "55' 6 1/2 + 12' 3 1/4"},
        {Qt::RightToLeft, Qt::AlignLeft, "500"},
        {Qt::RightToLeft, Qt::AlignRight, "500"},
        {Qt::RightToLeft, Qt::AlignLeft, "55' 6 1/2 + 12' 3 1/4"},
        {Qt::RightToLeft, Qt::AlignLeft, "\u05E9\u05D5\u05E0\u05D4"},
    };
    for (const auto& [direction, alignment, text] : cases) {
        SCOPED_TRACE(testing::Message() << text << (direction == Qt::RightToLeft ? " right to left" : " left to right")
                                        << (alignment == Qt::AlignRight ? ", aligned right" : ""));
        QWidget dialog;
        dialog.setLayoutDirection(direction);
        auto* field = new QLineEdit(QString::fromUtf8(text), &dialog);
        field->setAlignment(alignment);
        field->setFixedWidth(kFieldWidth);
        field->setTextMargins(2, 0, 3, 0);
        (new CVxCalculatorDlg(&dialog))->AttachToEdit(field);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(field, &focusIn);
        auto* button = field->findChild<QToolButton*>({}, Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(button && button->isVisible());
        // Both ends of the text, each where the field scrolls to show it.
        for (const int position : {0, int(field->text().size())}) {
            field->setCursorPosition(position);
            field->repaint(); // Which scrolls the text to the cursor.
            const int caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            EXPECT_TRUE(caret < button->x() || caret > button->geometry().right())
                << "The cursor at " << position << " stands at " << caret << ", the button from " << button->x()
                << " to " << button->geometry().right();
        }
        SaveScreenshot(dialog, "calculator-field");
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(field, &focusOut);
        EXPECT_EQ(field->textMargins(), QMargins(2, 0, 3, 0)) << "The field has its own margins back";
    }
}
