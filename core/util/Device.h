#pragma once
// Device: the device facts, written to the debug log by the settings screen's hidden switch.
#include <string>

namespace Nimbra::Utils {

class Device {
 public:
  static inline int _memorySize = -1;
  static inline int _graphicsMemorySize = -1;
  static inline std::string countryCode;

  /// One debug line per property, in a fixed order.
  static void PrintInfo();
};

}  // namespace Nimbra::Utils
