#pragma once

#include <QtGlobal>

// The largest file of each kind that the program reads by itself, checked before it is read. Each lies far above the
// largest real file of its kind (docs/FORMATS.md gives both); a larger one is refused with a message, so that a file
// that grew by accident or by malice can neither fill the memory nor keep the program from starting.

/// An object library, plain or a container.
inline constexpr qint64 kObjectLibraryCeiling = qint64(1) << 30;
/// The text of an object library, plain or unpacked from a container, which is read before the window shows.
inline constexpr qint64 kObjectLibraryTextCeiling = qint64(16) << 20;
/// A texture library: a [Page] or [Item] section of some lines for each picture.
inline constexpr qint64 kTextureLibraryCeiling = qint64(4) << 20;
/// A note of a few lines that the program leaves for its next start.
inline constexpr qint64 kNoteCeiling = qint64(64) << 10;
