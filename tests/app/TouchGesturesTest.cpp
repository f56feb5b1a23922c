#include "app/touch/PanPinchGesture.h"
#include "app/touch/SingleGestures.h"

#include <gtest/gtest.h>

namespace {

using Recognizer = QGestureRecognizer;
using Paths = std::vector<QLineF>;

constexpr QPointF kWindowPosition(300, 200);

/// Shows the recognizer fingers that have gone these ways in one step.
Recognizer::Result Move(Recognizer& recognizer, QGesture& gesture, const Paths& paths)
{
    CVxTouchPoints points;
    for (const QLineF& path : paths) {
        QTouchEvent::TouchPoint point(points.size());
        point.setStartPos(path.p1());
        point.setLastPos(path.p1());
        point.setPos(path.p2());
        point.setStartScreenPos(path.p1() + kWindowPosition);
        point.setScreenPos(path.p2() + kWindowPosition);
        points.append(point);
    }
    QTouchEvent event(QEvent::TouchUpdate, nullptr, Qt::NoModifier, Qt::TouchPointMoved, points);
    return recognizer.recognize(&gesture, nullptr, &event);
}

TEST(TouchGesturesTest, TellsPansFromPinches)
{
    using Kind = EVxPanPinchKind;
    const std::tuple<const char*, Paths, Kind> cases[] = {
        {"no finger", {}, Kind::None},
        {"too short", {{0, 0, 15, 0}}, Kind::None},
        {"just long enough", {{0, 0, 16, 0}}, Kind::Pan},
        {"either side of east", {{0, 0, 30, 5}, {0, 100, 30, 95}}, Kind::Pan},
        {"one finger lags", {{0, 0, 30, 0}, {0, 100, 20, 100}}, Kind::None},
        {"spread by just 40", {{0, 0, -20, 0}, {100, 0, 120, 0}}, Kind::None},
        {"spread further", {{0, 0, -20, 0}, {100, 0, 121, 0}}, Kind::Pinch},
        {"closed", {{0, 0, 25, 0}, {100, 0, 75, 0}}, Kind::Pinch},
        {"three never pinch", {{0, 0, -50, 0}, {100, 0, 150, 0}, {50, 0, 50, 50}}, Kind::None},
    };
    for (const auto& [name, paths, kind] : cases) {
        CVxPanPinchGestureRecognizer recognizer;
        CVxPanPinchGesture gesture;
        EXPECT_EQ(Move(recognizer, gesture, paths),
                  kind == Kind::None ? Recognizer::MayBeGesture : Recognizer::TriggerGesture)
            << name;
        EXPECT_EQ(gesture.Kind, kind) << name;
    }
}

TEST(TouchGesturesTest, APinchReportsFiniteStepsAndAPanStaysAPan)
{
    CVxPanPinchGestureRecognizer recognizer;
    CVxPanPinchGesture gesture;
    Move(recognizer, gesture, {{50, 0, 0, 0}, {50, 0, 100, 0}});
    EXPECT_EQ(gesture.ScaleFactor, 1) << "The fingers began on one spot";
    Move(recognizer, gesture, {{0, 0, 0, 0}, {100, 0, 150, 0}});
    EXPECT_EQ(gesture.ScaleFactor, 1.5);

    recognizer.reset(&gesture);
    Move(recognizer, gesture, {{10, 10, 40, 10}});
    EXPECT_EQ(gesture.hotSpot(), QPointF(10, 10) + kWindowPosition);
    Move(recognizer, gesture, {{0, 0, -50, 0}, {100, 0, 150, 0}});
    EXPECT_EQ(gesture.Kind, EVxPanPinchKind::Pan);
    EXPECT_EQ(gesture.TouchPointCount, 2);
}

TEST(TouchGesturesTest, TheSingleRecognizersHaveThresholdsOfTheirOwn)
{
    CVxPanGestureRecognizer panRecognizer;
    CVxPanGesture pan;
    EXPECT_EQ(Move(panRecognizer, pan, {{0, 0, 6, 8}}), Recognizer::MayBeGesture);
    EXPECT_EQ(Move(panRecognizer, pan, {{0, 0, 7, 8}}), Recognizer::TriggerGesture);
    EXPECT_EQ(pan.delta(), QPointF(7, 8));

    CVxPinchGestureRecognizer pinchRecognizer;
    QPinchGesture pinch;
    EXPECT_EQ(Move(pinchRecognizer, pinch, {{0, 0, 0, 0}, {100, 0, 129, 0}}), Recognizer::MayBeGesture);
    EXPECT_EQ(Move(pinchRecognizer, pinch, {{0, 0, 0, 0}, {100, 0, 130, 0}}), Recognizer::TriggerGesture);
    EXPECT_DOUBLE_EQ(pinch.scaleFactor(), 1.3);
    EXPECT_EQ(pinch.startCenterPoint(), QPointF(65, 0) + kWindowPosition);
}

} // namespace
