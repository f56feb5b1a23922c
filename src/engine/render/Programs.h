#pragma once

#include "engine/Warnings.h"

#include <QOpenGLShaderProgram>

#include <map>
#include <memory>

/// The places of a vertex's members in every program.
enum EVxAttribute {
    kAttributePosition,
    kAttributeTexturePoint,
    kAttributeNormal,
    kAttributeDiffuse,
    kAttributeEmissive,
    kAttributeSpecular,
    kAttributeCount
};

enum EVxTextureUnit { kUnitPicture, kUnitShadowMap };

enum class EVxProgramKind { Surface, ShadowDepth, Sky, Average };

enum class EVxProgramOption { Texture = 1, Holes = 2, Sun = 4, SoftShadows = 8 };
Q_DECLARE_FLAGS(EVxProgramOptions, EVxProgramOption)

/// The shader programs, each built when it is first needed. Software OpenGL pays for every instruction in every
/// pixel, whether a branch skips it or not, so each combination of options is a program of its own.
class CVxPrograms {
public:
    explicit CVxPrograms(CVxWarnings& warnings) : m_warnings(warnings) {}

    QOpenGLShaderProgram& Bind(EVxProgramKind kind, EVxProgramOptions options = {}, int lightCount = 0);

private:
    CVxWarnings& m_warnings;
    std::map<std::tuple<EVxProgramKind, int, int>, std::unique_ptr<QOpenGLShaderProgram>> m_programs;
};
