#pragma once
// How the process's allocator gives memory back. Pictures are large blocks (a full-screen one
// is 8 MB) that come and go with every screen. glibc's malloc serves a freed large block's size
// from its heaps from then on (its mmap threshold climbs to the largest block freed), so a
// screen's pictures, once freed, stay resident as holes between small objects and the next
// screen's pictures come on top. With a fixed threshold every large block is mapped on its own
// and goes back to the system the moment it is freed. Phone allocators behave so by themselves.
namespace Engine {

/// Fixes the allocator's threshold for blocks mapped on their own (once, before the game boots).
void ReturnLargeBlocksWhenFreed();

}  // namespace Engine
