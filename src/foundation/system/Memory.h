#pragma once

/// Gives the memory that the program has freed back to the system, which the allocator would otherwise keep for
/// later. Worth it after a burst of short-lived buffers, such as the start.
void ReturnFreedMemory();

/// Lets each large buffer (a picture, a texture, a widened tile) go back to the system as soon as it is freed. Left to
/// itself, glibc's allocator raises the size from which it does so to the largest buffer freed so far, and from then
/// on carves such buffers out of the heap of the thread that asked, where they stay resident once freed: each thread
/// that paints a band of the plan would keep the pictures it decoded, widened or converted at its first paint. Called
/// first thing in main().
void ReturnLargeBuffersAtOnce();
