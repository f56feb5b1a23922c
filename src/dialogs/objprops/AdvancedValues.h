#pragma once

class CVxPart;

// The values of the advanced dialog travel in a part of their own, which holds the markers of MergeFields.h where the
// selected objects differ. Its two flags have no marker, and are left to the caller.

void MergeAdvancedValues(CVxPart& values, const CVxPart& other);
/// Passes over the markers, and over material levels that are out of range.
void ApplyAdvancedValues(const CVxPart& values, CVxPart& target, bool multiple);
