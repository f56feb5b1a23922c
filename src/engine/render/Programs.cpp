#include "engine/render/Programs.h"

namespace {

constexpr const char* kSurfaceVertexShader = R"(
attribute vec3 position, normal;
attribute vec2 texturePoint;
attribute vec4 diffuse, emissive, specular;
uniform mat4 toClip, facing, toShadowMap;
uniform vec3 eye, ambientLight, towardsSun, sunColor;
uniform float shadowOffset;
varying vec4 color;
varying vec2 picturePoint;
varying vec3 sunlight, shadowPoint;
#if LIGHTS > 0
uniform vec4 lightPlace[LIGHTS], lightFalloff[LIGHTS];
uniform vec3 lightColor[LIGHTS];
#endif

vec3 Reflected(vec3 n, vec3 mirroredView, vec3 towardsLight)
{
    float incidence = max(dot(n, towardsLight), 0.0);
    float alignment = clamp(dot(mirroredView, towardsLight), 0.0, 1.0);
    float exponent = 1.0 + specular.a * 32.0;
    float highlight = alignment / (exponent - exponent * alignment + alignment);
    return diffuse.rgb * incidence + specular.rgb * (highlight * min(incidence * 8.0, 1.0));
}

void main()
{
    vec4 place = facing * vec4(position, 1.0);
    vec3 n = normalize(mat3(facing) * normal);
    vec3 mirroredView = reflect(normalize(place.xyz - eye), n);
    vec3 lit = emissive.rgb + diffuse.rgb * ambientLight * emissive.a;
#if LIGHTS > 0
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 towardsLight = lightPlace[i].xyz - place.xyz * lightPlace[i].w;
        float d = max(length(towardsLight), 0.0001);
        float strength = step(d, lightFalloff[i].w) / max(dot(lightFalloff[i].xyz, vec3(1.0, d, d * d)), 1.0);
        lit += lightColor[i] * strength * Reflected(n, mirroredView, towardsLight / d);
    }
#endif
    lit = min(lit, 1.0);
    color = vec4(lit, 1.0) * diffuse.a;
#ifdef SUN
    sunlight = min(sunColor * Reflected(n, mirroredView, towardsSun), 1.0 - lit) * diffuse.a;
    shadowPoint = (toShadowMap * vec4(place.xyz + n * shadowOffset, 1.0)).xyz;
#endif
    picturePoint = texturePoint;
    gl_Position = toClip * place;
})";

constexpr const char* kSurfaceFragmentShader = R"(
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;
uniform float shadowTexel;
varying vec4 color;
varying vec2 picturePoint;
varying vec3 sunlight, shadowPoint;

float Exposure(float s, float t)
{
    return shadow2D(shadowMap, vec3(shadowPoint.xy + vec2(s, t) * shadowTexel, min(shadowPoint.z, 0.9999))).r;
}

void main()
{
    vec4 result = color;
#if defined(SUN) && defined(SOFT_SHADOWS)
    result.rgb += sunlight * 0.25 * (Exposure(-1.2, -0.4) + Exposure(0.4, -1.2) + Exposure(1.2, 0.4) + Exposure(-0.4, 1.2));
#elif defined(SUN)
    result.rgb += sunlight * Exposure(0.0, 0.0);
#endif
#ifdef TEXTURE
    result *= texture2D(picture, picturePoint);
#endif
#ifdef HOLES
    if (result.a < 0.04)
        discard;
#endif
    gl_FragColor = result;
})";

constexpr const char* kShadowDepthVertexShader = R"(
attribute vec3 position;
attribute vec2 texturePoint;
uniform mat4 toClip, facing;
varying vec2 picturePoint;

void main()
{
    picturePoint = texturePoint;
    gl_Position = toClip * (facing * vec4(position, 1.0));
})";

constexpr const char* kShadowDepthFragmentShader = R"(
uniform sampler2D picture;
varying vec2 picturePoint;

void main()
{
#ifdef HOLES
    if (texture2D(picture, picturePoint).a < 0.5)
        discard;
#endif
    gl_FragColor = vec4(1.0);
})";

constexpr const char* kSkyVertexShader = R"(
attribute vec2 position;
uniform mat4 toClip;
uniform vec3 centre, right, up;
varying vec3 direction;
varying vec2 picturePoint;

void main()
{
    direction = centre + right * position.x + up * position.y;
    picturePoint = position * 0.5 + 0.5;
    gl_Position = (toClip * vec4(direction, 1.0)).xyww;
})";

constexpr const char* kSkyFragmentShader = R"(
uniform sampler2D picture, gradient;
varying vec3 direction;
varying vec2 picturePoint;

void main()
{
    vec4 result = texture2D(gradient, vec2(normalize(direction).y * 0.5 + 0.5, 0.5));
#ifdef TEXTURE
    vec4 cover = texture2D(picture, picturePoint);
    result = cover + result * (1.0 - cover.a);
#endif
    gl_FragColor = result;
})";

constexpr const char* kAverageVertexShader = R"(
attribute vec2 position;
varying vec2 picturePoint;

void main()
{
    picturePoint = position * 0.5 + 0.5;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* kAverageFragmentShader = R"(
uniform sampler2D picture;
varying vec2 picturePoint;

void main()
{
    gl_FragColor = texture2D(picture, picturePoint);
})";

std::pair<const char*, const char*> SourcesOf(EVxProgramKind kind)
{
    switch (kind) {
    case EVxProgramKind::ShadowDepth:
        return {kShadowDepthVertexShader, kShadowDepthFragmentShader};
    case EVxProgramKind::Sky:
        return {kSkyVertexShader, kSkyFragmentShader};
    case EVxProgramKind::Average:
        return {kAverageVertexShader, kAverageFragmentShader};
    case EVxProgramKind::Surface:
        break;
    }
    return {kSurfaceVertexShader, kSurfaceFragmentShader};
}

QByteArray Preamble(EVxProgramOptions options, int lightCount)
{
    constexpr std::pair<EVxProgramOption, const char*> kMacros[] = {
        {EVxProgramOption::Texture, "TEXTURE"},
        {EVxProgramOption::Holes, "HOLES"},
        {EVxProgramOption::Sun, "SUN"},
        {EVxProgramOption::SoftShadows, "SOFT_SHADOWS"},
    };
    QByteArray text = "#version 120\n#define LIGHTS " + QByteArray::number(lightCount) + '\n';
    for (const auto& [option, macro] : kMacros) {
        if (options.testFlag(option))
            text += QByteArray("#define ") + macro + '\n';
    }
    return text;
}

} // namespace

QOpenGLShaderProgram& CVxPrograms::Bind(EVxProgramKind kind, EVxProgramOptions options, int lightCount)
{
    constexpr const char* kAttributeNames[kAttributeCount] = {"position", "texturePoint", "normal",
                                                              "diffuse",  "emissive",     "specular"};
    auto& program = m_programs[{kind, int(options), lightCount}];
    if (!program) {
        const auto [vertexShader, fragmentShader] = SourcesOf(kind);
        const QByteArray preamble = Preamble(options, lightCount);
        program = std::make_unique<QOpenGLShaderProgram>();
        program->addShaderFromSourceCode(QOpenGLShader::Vertex, preamble + vertexShader);
        program->addShaderFromSourceCode(QOpenGLShader::Fragment, preamble + fragmentShader);
        for (int attribute = 0; attribute < kAttributeCount; ++attribute)
            program->bindAttributeLocation(kAttributeNames[attribute], attribute);
        if (!program->link())
            m_warnings.Add(QStringLiteral("OpenGL refuses a shader: %1").arg(program->log()));
    }
    program->bind();
    program->setUniformValue("picture", int(kUnitPicture));
    return *program;
}
