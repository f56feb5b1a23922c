#include "model/floor/Annotation.h"
#include "foundation/graphics/DC.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(Annotation, WidthGrowsWithTheZoomOnlyWhenAsked)
{
    const CVxPolygon dot({{10, 10}});
    const CVxPolygon line({{0, 10}, {20, 10}});
    for (const CVxPolygon& points : {dot, line}) {
        for (const bool scaleWithZoom : {false, true}) {
            CVxAnnotation annotation;
            annotation.Strokes.push_back({points, MakeColor(0, 0, 255), kOpaque, 4, scaleWithZoom});
            QImage image(100, 100, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                annotation.Draw(*CreatePainterDC(&painter), 4, 5, 5);
            }
            EXPECT_EQ(image.pixelColor(45, 45), Qt::blue);
            EXPECT_EQ(image.pixelColor(45, 50), scaleWithZoom ? Qt::blue : Qt::white);
            EXPECT_EQ(image.pixelColor(45, 56), Qt::white);
        }
    }
}
