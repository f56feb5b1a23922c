#pragma once

#include "foundation/text/Units.h"

#include <QHash>

#include <vector>

class CVxPart;
class QIODevice;

/// What every writer of a 3D scene is handed: where the text goes, and how plan lengths become scene lengths.
/// The plan point (x, y) at height z is the scene point (x, z, y) times `Scale`.
class CVxVrmlContext {
public:
    /// Line ends are written as they stand. A failure is noted in `Failed`.
    void Write(const CVxStringA& text);
    template <typename... Arguments>
    void WriteFormatted(const char* format, const Arguments&... arguments)
    {
        Write(CVxStringA::Formatted(format, arguments...));
    }

    QIODevice* File = nullptr;  ///< Open for writing; not owned.
    CVxStringA PrototypePrefix; ///< The address of the prototype library followed by "#".
    CVxString TextureFolder;    ///< When set, the files that the scene refers to are copied there.
    CVxString ConversionFolder; ///< For pictures converted to a format that viewers read; may be empty.
    double Scale = 0.01;        ///< Scene metres per project unit.
    EVxUnit Unit = EVxUnit::Centimetre;
    bool ShadedFloors = false;  ///< The viewer casts the sun's shadows, so floors and ground are lit, not glowing.
    bool PluginVariant = false; ///< For a viewer control or a web page rather than for the engine.
    bool Failed = false;        ///< Some text was not written, or a file was not copied: the scene is incomplete.

    /// The parts that may cut the walls of the floor being written, by the `RoomNumber` of their wall.
    QHash<quint64, std::vector<const CVxPart*>> WallParts;
};
