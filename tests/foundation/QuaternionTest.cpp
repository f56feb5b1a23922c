#include "foundation/graphics/Quaternion.h"
#include "foundation/geometry/Numeric.h"

#include <QQuaternion>

#include <gtest/gtest.h>

TEST(QuaternionTest, CombinesRotationsInTheirOrder)
{
    const CVxAxisAngle combined = CombineAxisRotations('x', DegToRad(-30), 'y', DegToRad(100));
    const QQuaternion expected =
        QQuaternion::fromAxisAndAngle(0, 1, 0, 100) * QQuaternion::fromAxisAndAngle(1, 0, 0, -30);
    const QQuaternion actual = QQuaternion::fromAxisAndAngle(combined.Axis, RadToDeg(combined.Angle));

    EXPECT_NEAR(combined.Axis.length(), 1, 1e-5);
    EXPECT_NEAR((actual - expected).length(), 0, 1e-5);
}

TEST(QuaternionTest, NoRotationStillHasAnAxis)
{
    for (const float w : {1.0f, 1.000001f, -1.0f}) {
        const CVxAxisAngle rotation = QuatToAxisAngle({0, 0, 0, w});
        EXPECT_EQ(rotation.Axis, QVector3D(0, 1, 0));
        EXPECT_EQ(rotation.Angle, 0);
    }
}
