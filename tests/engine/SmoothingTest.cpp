#include "EngineFixture.h"

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>

namespace {

/// Pictures from a context with four samples a pixel, as the 3D window has with anti-aliasing on.
class EngineSmoothing : public CVxEngineTest {
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setSamples(4);
        m_surface.setFormat(format);
        m_context.setFormat(format);
        CVxEngineTest::SetUp();
    }

    /// What the engine draws into a bound framebuffer with this many samples.
    static QImage Frame(int samples)
    {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        QOpenGLFramebufferObject target(QSize(kSide, kSide), format);
        EXPECT_TRUE(target.bind());
        CGE_Render();
        GLint bound = 0;
        QOpenGLContext::currentContext()->functions()->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        EXPECT_EQ(GLuint(bound), target.handle()) << "The engine leaves its own framebuffer bound";
        return target.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    /// Whether the pixel and the eight around it are alike in the picture.
    static bool IsInside(const QImage& picture, int x, int y)
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (picture.pixel(x + dx, y + dy) != picture.pixel(x, y))
                    return false;
            }
        }
        return true;
    }
};

TEST_F(EngineSmoothing, EdgesAreSmoothedInPlaceAndEverythingElseStaysAsItWas)
{
    Load("Background {skyColor 0 0 0}\nTransform {rotation 0 0 1 .3 children [" +
         Block({-1, -1, 0}, {1, 1, 0.2f}, Glowing("1 1 1")) + "]}");
    Look({0, 0, 4}, {0, 0, -1});

    for (const bool isTransparent : {false, true}) {
        CGE_SetVariableInt(kEngineVariableTransparentBackground, isTransparent);
        const QImage plain = Frame(0);
        const QImage smooth = Frame(4);
        int edgePixels = 0;
        for (int y = 1; y < kSide - 1; ++y) {
            for (int x = 1; x < kSide - 1; ++x) {
                const QRgb pixel = smooth.pixel(x, y);
                if (IsInside(plain, x, y)) {
                    const QRgb expected = plain.pixel(x, y);
                    ASSERT_THAT(pixel, IsColor(qRed(expected), qGreen(expected), qBlue(expected))) << x << ", " << y;
                    ASSERT_NEAR(qAlpha(pixel), qAlpha(expected), 4) << x << ", " << y;
                }
                const int level = isTransparent ? qAlpha(pixel) : qRed(pixel);
                edgePixels += level > 30 && level < 225;
                ASSERT_EQ(qRed(pixel), qBlue(pixel)) << "The average of white and black is grey";
                ASSERT_TRUE(isTransparent || qAlpha(pixel) == 255);
            }
        }
        EXPECT_GT(edgePixels, 150) << "The square's edges are slanted and some 240 pixels long";
        EXPECT_TRUE(Picture().convertToFormat(QImage::Format_ARGB32) == smooth) << "Screenshots are smoothed alike";
    }
}

} // namespace
