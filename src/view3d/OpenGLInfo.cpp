#include "view3d/OpenGLInfo.h"

#include "view3d/ViewerMessages.h"
#include "view3d/ViewerWindows.h"

#include <QGLWidget>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

constexpr QSize kInfoSize(500, 500);

/// Empty without a current context.
[[nodiscard]] QString GetOpenGLString(GLenum name)
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? QString::fromUtf8(reinterpret_cast<const char*>(context->functions()->glGetString(name))) : "";
}

[[nodiscard]] QString YesOrNo(bool value)
{
    return value ? "yes" : "no";
}

[[nodiscard]] QString DescribeOpenGL()
{
    QGLWidget widget{QGLFormat(QGL::SampleBuffers)};
    widget.makeCurrent();
    const QGLFormat format = widget.format();
    GLint maxTextureSize = 0;
    if (const QOpenGLContext* context = QOpenGLContext::currentContext())
        context->functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);

    return "OpenGL Information as detected by Qt\n\n" + QString("Vendor: %1\n").arg(GetOpenGLString(GL_VENDOR)) +
           QString("Renderer: %1\n").arg(GetOpenGLString(GL_RENDERER)) +
           QString("Version: %1\n").arg(GetOpenGLString(GL_VERSION)) +
           QString("Shading language version: %1\n").arg(GetOpenGLString(GL_SHADING_LANGUAGE_VERSION)) +
           QString("OpenGL version: %1.%2\n\n").arg(format.majorVersion()).arg(format.minorVersion()) +
           QString("Direct rendering: %1\nDouble buffer: %2\nMultisampling: %3\n\n")
               .arg(YesOrNo(format.directRendering()), YesOrNo(format.doubleBuffer()),
                    YesOrNo(format.sampleBuffers())) +
           QString("Buffer size ARGB: %1%2%3%4\nDepth buffer size: %5\nSamples: %6\n")
               .arg(QString::number(format.alphaBufferSize()), QString::number(format.redBufferSize()),
                    QString::number(format.greenBufferSize()), QString::number(format.blueBufferSize()),
                    QString::number(format.depthBufferSize()), QString::number(format.samples())) +
           QString("Max texture size: %1\n\n").arg(maxTextureSize);
}

} // namespace

bool IsOpenGLAvailable()
{
    return QOpenGLContext().create();
}

bool IsAcceleratedOpenGL()
{
    return GetOpenGLString(GL_RENDERER) != "GDI Generic";
}

void ShowOpenGLInfoDialog(const QString& text, QWidget* parent)
{
    CVxTextWindow window("OpenGL Information", kInfoSize, parent);
    window.SetText(text);
    window.exec();
}

void ShowQtOpenGLInformation(QWidget* parent)
{
    if (IsOpenGLAvailable())
        ShowOpenGLInfoDialog(DescribeOpenGL(), parent);
    else
        ReportMissingOpenGL(parent);
}
