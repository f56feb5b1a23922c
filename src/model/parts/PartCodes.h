#pragma once

#include <QFlags>

#include <cstdint>

/// The bits of `CVxPart::Locked`.
enum class EVxPartLock {
    Position = 1, ///< The part can neither be moved nor resized.
    Size = 2,
    Ungroup = 4, ///< A complex object cannot be taken apart; `UnlockPassword` may guard this.
};
Q_DECLARE_FLAGS(EVxPartLocks, EVxPartLock)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxPartLocks)

/// The bits of `CVxPart::SpecificDisability`.
enum class EVxPartDisability { HiddenIn3D = 1 };
Q_DECLARE_FLAGS(EVxPartDisabilities, EVxPartDisability)
Q_DECLARE_OPERATORS_FOR_FLAGS(EVxPartDisabilities)

/// The bits of `CVxPart::AppTag`. Editing modes also keep plain numbers there, so it is no set of flags.
namespace PartTag {
inline constexpr int kWallDimension = 1;
inline constexpr int kDistanceLine = 2; ///< Shown only while an object is dragged along a wall.
inline constexpr int kTableCell = 8;
inline constexpr int kCalibrationLine = 0x10;
} // namespace PartTag

/// Values of `CVxPart::LibraryPageMask`, whose bit n stands for the library pages of type n.
namespace LibraryPageBit {
inline constexpr uint32_t kUserDefined = 1;
inline constexpr uint32_t kNamedPage = 0x40000000; ///< The page is the one named by `CVxPart::Library`.
} // namespace LibraryPageBit

/// A label keeps its text alignment in `CVxPart::LineColor`.
enum class EVxLabelAlignment { Left = 0, Center = 1, Right = 2 };

/// The marks at the ends of a measurement line, besides its two ticks.
enum class EVxLineEnds { Ticks = 0, Slashes = 1, OutwardArrows = 2, Dots = 3, InwardArrows = 4 };

/// Where an elevation is seen from. The front of an unturned part faces the bottom edge of the plan.
enum class EVxViewSide { None = -1, Top = 0, Left = 1, Bottom = 2, Right = 3 };

/// The arm of an angle part that is being dragged.
enum class EVxAngleArm { None, First, Second };

/// Members of a complex object and the points of a polygon are placed in thousandths of their owner's size.
inline constexpr double kPartFrameSize = 1000;
