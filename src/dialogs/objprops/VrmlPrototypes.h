#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

/// The name of the prototype that WrapIntoPrototype declares.
inline constexpr char kWrappedPrototypeName[] = "Object";

struct CVxVrmlPrototype {
    QString Name;
    bool HasAppearanceField = false;
};

/// The PROTO declarations in file order. A plain search in linear time, to which comments and strings are text too.
[[nodiscard]] std::vector<CVxVrmlPrototype> FindVrmlPrototypes(const QString& text);

/// A VRML file whose one prototype holds the scene, without its viewpoints.
[[nodiscard]] QByteArray WrapIntoPrototype(QByteArray scene);
