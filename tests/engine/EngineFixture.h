#pragma once

#include "engine/EngineApi.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QVector3D>

#include <gmock/gmock.h>

/// An open engine with an OpenGL context, a folder for its files and a record of what it reports.
class CVxEngineTest : public testing::Test {
protected:
    static constexpr int kSide = 128;
    static constexpr int kMiddle = kSide / 2;

    struct CEvent {
        int Code = 0;
        int First = 0;
        QString Text;
    };

    void SetUp() override;
    void TearDown() override;

    QString Write(const QString& name, const QByteArray& content) const;
    bool Load(const QByteArray& statements) const;
    QImage Picture() const;

    /// A box between two corners, and an appearance that shows a colour whatever the light.
    static QByteArray Block(const QVector3D& low, const QVector3D& high, const QByteArray& appearance = "NULL");
    static QByteArray Glowing(const QByteArray& color, const QByteArray& moreMaterial = {});

    static void Look(const QVector3D& eye, const QVector3D& direction);
    static QVector3D Eye();
    static QVector3D Direction();
    static std::vector<float> Bounds();

    static std::vector<CEvent> TakeEvents(EVxEngineEvent code);
    static std::string TakeWarnings();

    QTemporaryDir m_folder;
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;

private:
    static inline std::vector<CEvent> m_events;
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "which is " << arg.x() << ", " << arg.y() << ", " << arg.z();
    return (arg - expected).length() <= tolerance;
}

MATCHER_P3(IsColor, red, green, blue, "")
{
    *result_listener << "which is " << qRed(arg) << ", " << qGreen(arg) << ", " << qBlue(arg);
    return std::abs(qRed(arg) - red) + std::abs(qGreen(arg) - green) + std::abs(qBlue(arg) - blue) <= 12;
}
