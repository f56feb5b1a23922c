#pragma once

#include "engine/render/Programs.h"

#include <QOpenGLFramebufferObject>

#include <functional>

/// Whether the current context draws in software, on the processor.
bool IsSoftwareOpenGL();

/// Smooths edges for software OpenGL. Its rasteriser works out the coverage of every sample for every triangle, so
/// that a multisampled frame of many small triangles costs it three times as much as a plain one. Drawing at twice
/// the width and height into a plain framebuffer and averaging each square of four pixels costs about two thirds of
/// that, and shows the same.
class CVxSupersampler : private QOpenGLFunctions {
public:
    /// Pixels along each side of a pixel of the frame.
    static constexpr int kScale = 2;

    explicit CVxSupersampler(CVxPrograms& programs);

    /// Whether the framebuffer that is bound now gets its smoothing from here: true when it is multisampled and the
    /// current context draws in software.
    bool IsWanted();

    /// Has `draw` fill a framebuffer of `kScale` times `size`, then averages that into the framebuffer that was
    /// bound. False, having drawn nothing, when there is no memory for it.
    bool Draw(const QSize& size, const std::function<void()>& draw);

    /// Draws a texture over the bound framebuffer of `size`, or only over `area` of it, each pixel the average of a
    /// square of `scale` times `scale` texels.
    void Shrink(GLuint texture, const QSize& size, int scale, const QRect& area = {});

private:
    CVxPrograms& m_programs;
    std::unique_ptr<QOpenGLFramebufferObject> m_target;
    std::optional<bool> m_isSoftware;
};
