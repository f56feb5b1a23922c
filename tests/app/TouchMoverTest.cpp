#include "app/touch/TouchMoverDlg.h"
#include "support/DialogDriver.h"
#include "support/DocumentTest.h"

#include <QPushButton>
#include <QTest>

namespace {

class TouchMoverTest : public CVxDocumentTest {
protected:
    TouchMoverTest()
    {
        Select({box});
        timer.stop();
        pad.show();
    }

    void Tick(int count)
    {
        while (count-- > 0)
            QMetaObject::invokeMethod(&timer, "timeout");
    }
    void Touch(const char* button, QEvent::Type type)
    {
        QTouchEvent event(type, device);
        QCoreApplication::sendEvent(&Child<QPushButton>(pad, button), &event);
    }

    const int box = AddBox({100, 100, 160, 140});
    QTouchDevice* const device = QTest::createTouchDevice();
    CVxTouchMoverDlg pad{nullptr};
    QTimer& timer = *pad.findChild<QTimer*>();
};

TEST_F(TouchMoverTest, AClickMakesExactlyOneStepOrTurn)
{
    SaveScreenshot(pad, "TouchMover");
    ClickButton(pad, "BtnLeft");
    EXPECT_EQ(PartAt(box).PosX, 99);

    auto* down = &Child<QPushButton>(pad, "BtnDown");
    QTest::mousePress(down, Qt::LeftButton);
    Tick(2);
    QTest::mouseRelease(down, Qt::LeftButton);
    Tick(10);
    EXPECT_EQ(PartAt(box).PosY, 101);

    ClickButton(pad, "BtnRotL");
    EXPECT_EQ(PartAt(box).Rotation, 270);
}

TEST_F(TouchMoverTest, AHeldArrowRepeatsUntilTheTouchEndsOrIsCancelled)
{
    for (const QEvent::Type end : {QEvent::TouchEnd, QEvent::TouchCancel}) {
        const double before = PartAt(box).PosX;
        Touch("BtnRight", QEvent::TouchBegin);
        Tick(10);
        Touch("BtnRight", end);
        Tick(10);
        EXPECT_EQ(PartAt(box).PosX, before + 6);
    }
}

} // namespace
