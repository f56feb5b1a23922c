#pragma once

struct CVxPoint;

/// In a project of feet and inches, sizes snap to fractions of an inch while positions keep their decimals.
enum class EVxRoundKind { Size = 2, Position = 4 };

/// Rounds a moved plan point to the precision of the open project, whichever project the point belongs to.
void RoundPosition(CVxPoint& point);

/// The direction of a marker after a turn: whole degrees, negative when the sum is.
double TurnWholeDegrees(double angle, int degrees);
