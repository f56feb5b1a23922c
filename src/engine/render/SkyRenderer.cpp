#include "engine/render/SkyRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

constexpr int kGradientSteps = 2048;
constexpr int kUnitGradient = kUnitPicture + 1;

/// The box's faces as seen from inside, in the order of `CVxSky::EFace`.
constexpr struct {
    QVector3D Centre;
    QVector3D Right;
    QVector3D Up;
} kFaces[CVxSky::FaceCount] = {
    {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},  {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
};

QImage PaintGradient(const CVxSky& sky)
{
    const auto limited = [](float value) { return qBound(0.0f, value, 1.0f); };
    QImage gradient(kGradientSteps, 1, QImage::Format_RGB32);
    for (int step = 0; step < kGradientSteps; ++step) {
        const QVector3D color = sky.ColorAt(std::acos((2.0f * step + 1) / kGradientSteps - 1));
        gradient.setPixelColor(step, 0, QColor::fromRgbF(limited(color.x()), limited(color.y()), limited(color.z())));
    }
    return gradient;
}

} // namespace

CVxSkyRenderer::CVxSkyRenderer(const CVxSky& sky, CVxWarnings& warnings)
{
    std::vector<CVxTextureSource> sources;
    for (const QString& path : sky.Pictures)
        sources.push_back({path, {}, false, false});
    sources.push_back({{}, PaintGradient(sky), false, false});
    m_textures = LoadTextures(sources, EVxMipmaps::Without, warnings);
}

void CVxSkyRenderer::Draw(const CVxCamera& camera, const QMatrix4x4& projection, CVxPrograms& programs) const
{
    constexpr GLfloat kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    CVxCamera centred = camera;
    centred.Position = {};

    const QMatrix4x4 toClip = projection * centred.ViewMatrix();
    QOpenGLFunctions& gl = *QOpenGLContext::currentContext()->functions();
    gl.glDepthFunc(GL_LEQUAL);
    m_textures.back().Image->bind(kUnitGradient);

    for (int face = 0; face < CVxSky::FaceCount; ++face) {
        QOpenGLTexture* picture = m_textures[face].Image.get();
        if (picture)
            picture->bind(kUnitPicture);
        QOpenGLShaderProgram& program =
            programs.Bind(EVxProgramKind::Sky, EVxProgramOptions().setFlag(EVxProgramOption::Texture, picture));
        program.setUniformValue("gradient", kUnitGradient);
        program.setUniformValue("toClip", toClip);
        program.setUniformValue("centre", kFaces[face].Centre);
        program.setUniformValue("right", kFaces[face].Right);
        program.setUniformValue("up", kFaces[face].Up);
        program.enableAttributeArray(kAttributePosition);
        program.setAttributeArray(kAttributePosition, kCorners, 2);
        gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        program.disableAttributeArray(kAttributePosition);
    }
    gl.glDepthFunc(GL_LESS);
}
