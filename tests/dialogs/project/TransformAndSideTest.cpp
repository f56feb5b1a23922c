#include "dialogs/project/SideSelectDlg.h"
#include "dialogs/project/TransformDlg.h"

#include "support/DialogDriver.h"
#include "support/DocumentTest.h"
#include "support/FakeShell.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace {

class TransformDialog : public CVxDocumentTest {
protected:
    TransformDialog() { box = AddBox({100, 50, 140, 80}); }

    /// Presses the button after the setup, and answers whether the dialog closed.
    bool Press(const char* button, const std::function<void(CVxTransformDlg&)>& setup = {})
    {
        CVxTransformDlg dialog;
        if (setup)
            setup(dialog);
        ClickButton(dialog, button);
        return dialog.result() == QDialog::Accepted;
    }
    const CVxPart& Box() { return PartAt(box); }

    int box = -1;
};

class SideDialog : public CVxDocumentTest {
protected:
    SideDialog() { Select({AddBox({100, 50, 140, 80})}); }

    CVxFakeShell shell;
};

} // namespace

TEST_F(TransformDialog, OpensWithNeutralValuesAndTheProjectUnit)
{
    doc.Project.Unit = EVxUnit::Inch;
    CVxTransformDlg dialog;
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdSx").text(), "0");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdSy").text(), "0");
    EXPECT_EQ(Child<QLineEdit>(dialog, "EdScale").text(), "1");
    EXPECT_EQ(Child<QComboBox>(dialog, "CbRotation").currentText(), QString("0") + QChar(0x00B0));
    EXPECT_EQ(Child<QComboBox>(dialog, "CbRotation").count(), 4);
    EXPECT_EQ(Child<QComboBox>(dialog, "CbUnitFrom").currentIndex(), int(EVxUnit::Inch));
    EXPECT_EQ(Child<QComboBox>(dialog, "CbUnitTo").currentIndex(), int(EVxUnit::Centimetre));
    EXPECT_EQ(Child<QComboBox>(dialog, "CbUnitTo").count(), kUnitCount);
}

TEST_F(TransformDialog, EachButtonIsOneUndoStepAndClosesTheDialog)
{
    const struct {
        const char* Button;
        std::function<void(CVxTransformDlg&)> Setup;
        CVxRect Place;
        EVxUnit Unit;
    } cases[] = {
        {"BtnShift",
         [](auto& d) {
             TypeInto(d, "EdSx", "-500");
             TypeInto(d, "EdSy", "50");
         },
         {100, 100, 140, 130},
         EVxUnit::Centimetre},
        {"BtnShift",
         [](auto& d) {
             TypeInto(d, "EdSx", "");
             TypeInto(d, "EdSy", "20,0");
         },
         {100, 70, 140, 100},
         EVxUnit::Centimetre},
        {"BtnScale", [](auto& d) { TypeInto(d, "EdScale", "0.5"); }, {50, 25, 70, 40}, EVxUnit::Centimetre},
        {"BtnMirror", {}, {360, 50, 400, 80}, EVxUnit::Centimetre},
        {"BtnFlip", {}, {100, 220, 140, 250}, EVxUnit::Centimetre},
        {"BtnConvert",
         [](auto& d) { Child<QComboBox>(d, "CbUnitTo").setCurrentIndex(int(EVxUnit::Metre)); },
         {1, 0.5, 1.4, 0.8},
         EVxUnit::Metre},
        {"BtnConvert",
         [](auto& d) { Child<QComboBox>(d, "CbUnitFrom").setCurrentIndex(int(EVxUnit::Inch)); },
         {254, 127, 355.6, 203.2},
         EVxUnit::Centimetre},
    };
    for (const auto& [button, setup, place, unit] : cases) {
        UseProject(CVxProject());
        box = AddBox({100, 50, 140, 80});
        EXPECT_TRUE(Press(button, setup)) << button;
        const CVxRect bounds = Box().GetBoundingRect(1);
        for (const auto& [actual, expected] :
             {std::pair(bounds.left, place.left), std::pair(bounds.top, place.top),
              std::pair(bounds.right, place.right), std::pair(bounds.bottom, place.bottom)})
            EXPECT_NEAR(actual, expected, 1e-6) << button;
        EXPECT_EQ(doc.Project.Unit, unit) << button;
        EXPECT_EQ(UndoAll(), 1) << button;
    }
}

TEST_F(TransformDialog, AShiftOrScaleThatIsNoNumberIsRefusedByName)
{
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"BtnShift", "EdSx", "nan", "Shift x: \"nan\" is not a number."},
        {"BtnShift", "EdSy", "1,2.5", "Shift y: \"1,2.5\" is not a number."},
        {"BtnScale", "EdScale", "2x", "Scale: \"2x\" is not a number."},
    };
    const QByteArray before = GetProjectText(doc.Project);
    for (const auto& [button, field, typed, message] : cases) {
        helper.Messages.clear();
        EXPECT_FALSE(Press(button, [&, field = field, typed = typed](auto& d) { TypeInto(d, field, typed); }));
        ASSERT_EQ(helper.Messages.size(), 1u) << field;
        EXPECT_EQ(helper.Messages.front().Text, message);
        EXPECT_EQ(GetProjectText(doc.Project), before) << field;
    }
    EXPECT_EQ(UndoAll(), 0);
}

TEST_F(TransformDialog, RotationTakesTheChosenQuarterTurns)
{
    EXPECT_TRUE(Press("BtnRotate", [](auto& d) { Child<QComboBox>(d, "CbRotation").setCurrentIndex(3); }));
    EXPECT_DOUBLE_EQ(Box().Rotation, 270);
    EXPECT_DOUBLE_EQ(doc.Project.Width, 300);
    EXPECT_TRUE(Press("BtnRotate"));
    EXPECT_DOUBLE_EQ(Box().Rotation, 270);
    EXPECT_EQ(UndoAll(), 2);
}

TEST_F(TransformDialog, TinyOrNegativeScalesKeepTheDialogOpen)
{
    for (const char* factor : {"0", "-2", "0.00000001"}) {
        EXPECT_FALSE(Press("BtnScale", [factor](auto& d) { TypeInto(d, "EdScale", factor); })) << factor;
        EXPECT_EQ(Box().Width, 40) << factor;
    }
    EXPECT_FALSE(doc.Project.IsModified());
}

TEST_F(TransformDialog, RightToLeftMirrorsTheShiftCaptions)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CVxTransformDlg dialog;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(Child<QLabel>(dialog, "LbSx").text(), ":x");
    EXPECT_EQ(Child<QLabel>(dialog, "LbSy").text(), ":y");
}

TEST_F(SideDialog, StartsTheSideEditorAfterSavingTheView)
{
    CVxSideSelectDlg dialog;
    for (const char* arrow : {"BtnTop", "BtnLeft", "BtnBottom", "BtnRight"})
        EXPECT_TRUE(Child<QToolButton>(dialog, arrow).isEnabled()) << arrow;
    ClickButton(dialog, "BtnTop");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shell.CountCalls("SaveViewState"), 1);
    EXPECT_TRUE(doc.IsModeActive(EVxEditingMode::Side));
    EXPECT_EQ(doc.GetViewSide(), EVxViewSide::Top);
}

TEST_F(SideDialog, DisablesTheSideInUseAndSwitchesToAnother)
{
    ASSERT_TRUE(doc.SetSideEditing(true, false, EVxViewSide::Left));
    CVxSideSelectDlg dialog;
    EXPECT_FALSE(Child<QToolButton>(dialog, "BtnLeft").isEnabled());
    EXPECT_TRUE(Child<QToolButton>(dialog, "BtnRight").isEnabled());
    ClickButton(dialog, "BtnRight");
    EXPECT_TRUE(doc.IsModeActive(EVxEditingMode::Side));
    EXPECT_EQ(doc.GetViewSide(), EVxViewSide::Right);
    EXPECT_EQ(shell.CountCalls("SaveViewState"), 0);
}

TEST_F(SideDialog, IsWideEnoughForItsTitleBesideTheTitleBarButtons)
{
    CVxSideSelectDlg dialog;
    dialog.show();
    QFont bold = dialog.font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance("Edit Selection from Side");
    const int buttons = 3 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    EXPECT_GE(dialog.width(), title + buttons);
}

TEST_F(SideDialog, KeepsLeftAndRightInARightToLeftLanguage)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    CVxSideSelectDlg dialog;
    QApplication::setLayoutDirection(Qt::LeftToRight);
    dialog.adjustSize();
    EXPECT_EQ(dialog.layoutDirection(), Qt::LeftToRight);
    EXPECT_LT(Child<QToolButton>(dialog, "BtnLeft").x(), Child<QToolButton>(dialog, "BtnRight").x());
}
