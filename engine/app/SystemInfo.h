#pragma once
// SystemInfo: facts about the machine the game runs on, for diagnostics (the settings screen's
// device report). Cheap enough to ask for whenever needed.
#include <string>

namespace Engine {

struct SystemInfo {
  std::string platform;       ///< e.g. "Linux", "Android"
  int processorCount = 0;     ///< logical processors
  int systemMemoryMb = 0;     ///< physical memory in MiB
  std::string processorType;  ///< "x86-64 (AVX)" where the processor has AVX, else "unknown"

  /// The facts of this machine.
  static SystemInfo Get();
};

}  // namespace Engine
