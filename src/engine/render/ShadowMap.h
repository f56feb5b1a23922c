#pragma once

#include "engine/world/World.h"

#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>

#include <functional>

/// The depth of the world as the sun sees it. Nothing in a world moves, so it is drawn anew only when the sun does.
class CVxShadowMap : private QOpenGLFunctions {
public:
    /// `world` must have a sun.
    explicit CVxShadowMap(const CVxWorld& world);
    ~CVxShadowMap();
    Q_DISABLE_COPY_MOVE(CVxShadowMap)

    /// Calls `drawCasters` with the matrix from the world to clip space if the map is out of date.
    /// The bound framebuffer is kept, the viewport is not.
    void Update(const std::function<void(const QMatrix4x4&)>& drawCasters);

    /// Binds the map and sets the uniforms by which a surface program looks into it.
    void Apply(QOpenGLShaderProgram& program);

private:
    void FitProjection();

    const CVxWorld& m_world;
    const int m_size;
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
    QVector3D m_direction;
    QMatrix4x4 m_toClip;
    float m_texelWidth = 0; ///< In the world's units.
};
