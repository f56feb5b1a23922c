#pragma once

#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <limits>

/// Inline, unlike Qt's own, because these run for every vertex and every collision test.
inline float Dot(const QVector3D& a, const QVector3D& b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

inline QVector3D Cross(const QVector3D& a, const QVector3D& b)
{
    return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}

constexpr QVector3D kWorldUp(0, 1, 0);
constexpr float kFarAway = std::numeric_limits<float>::max();

/// An axis-aligned box, empty at first.
struct CVxBox {
    QVector3D Min{kFarAway, kFarAway, kFarAway};
    QVector3D Max{-kFarAway, -kFarAway, -kFarAway};

    bool IsEmpty() const { return Min.x() > Max.x(); }
    QVector3D Centre() const { return IsEmpty() ? QVector3D() : (Min + Max) / 2; }
    QVector3D Size() const { return IsEmpty() ? QVector3D() : Max - Min; }

    /// The three bits of `index` choose the upper x, y and z.
    QVector3D Corner(int index) const
    {
        return {(index & 1 ? Max : Min).x(), (index & 2 ? Max : Min).y(), (index & 4 ? Max : Min).z()};
    }

    void Add(const QVector3D& point) { Add(CVxBox{point, point}); }
    void Add(const CVxBox& box)
    {
        Min = {std::min(Min.x(), box.Min.x()), std::min(Min.y(), box.Min.y()), std::min(Min.z(), box.Min.z())};
        Max = {std::max(Max.x(), box.Max.x()), std::max(Max.y(), box.Max.y()), std::max(Max.z(), box.Max.z())};
    }

    bool Touches(const CVxBox& box) const
    {
        return Min.x() <= box.Max.x() && Max.x() >= box.Min.x() && Min.z() <= box.Max.z() && Max.z() >= box.Min.z() &&
               Min.y() <= box.Max.y() && Max.y() >= box.Min.y();
    }
};
