#pragma once

#include <QVector3D>

#include <array>
#include <vector>

/// Whether the outline comes back to one of its corners, as one does whose holes are tied to it by bridges.
bool TouchesItself(const std::vector<QVector3D>& outline);

/// Cuts a flat outline, which may touch but not cross itself, into triangles that turn the same way.
std::vector<std::array<size_t, 3>> ClipEars(const std::vector<QVector3D>& outline);
