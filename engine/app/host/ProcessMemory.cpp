#include "engine/app/host/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
  // glibc's own starting value, kept instead of raised: blocks from 128 KB up (a 256-pixel
  // icon's pixels and anything larger) are mapped alone.
  constexpr int kLargeBlockBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace Engine
