#pragma once

#include "foundation/text/String.h"

/// A question with Yes and No under the caption "Warning". Only No refuses; a closed box counts as consent.
bool AskToProceed(const CVxString& question);

void ReportSaveFailure();
void ReportOpenFailure(const CVxString& path);
