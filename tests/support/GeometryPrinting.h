#pragma once

#include "foundation/geometry/Rect.h"

#include <ostream>

// Lets failed expectations show coordinates in place of bytes.

inline void PrintTo(const CVxIntPoint& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CVxPoint& point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(const CVxRect& rect, std::ostream* stream)
{
    *stream << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}
