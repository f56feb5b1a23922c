#pragma once

#include <QtGlobal>

/// Starts the count of GetPeakMemory afresh.
void ResetPeakMemory();
/// The most memory that this process has held since ResetPeakMemory, in MiB, as the kernel counts it.
qint64 GetPeakMemory();
