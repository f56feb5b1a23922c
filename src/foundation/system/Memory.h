#pragma once

/// Gives the memory that the program has freed back to the system, which the allocator would otherwise keep for
/// later. Worth it after a burst of short-lived buffers, such as the start.
void ReturnFreedMemory();
