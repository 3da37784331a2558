#pragma once
// AudioSystem: the mixer behind every audio source. The device opens lazily, the first time a
// source plays. When it cannot open (no sound card, a headless machine without the dummy
// driver) the engine stays silent but sources keep their full state and timing, so game code
// never needs to know whether sound is audible.
#include <string>

namespace Engine {

class AudioSystem {
 public:
  /// Opens the device once; later calls return the first outcome. True when audible.
  static bool EnsureOpen();
  /// True when the device is open and sounds are mixed.
  static bool IsDeviceOpen();
  /// True once an open was attempted (successful or not).
  static bool OpenAttempted();
  /// Why the last open failed, or "".
  static const std::string& OpenError();
  /// Stops every sound and closes the device; the next play tries to open it again.
  static void Close();

  /// Volume of everything, 0..1 (default 1).
  static float MasterVolume();
  static void SetMasterVolume(float volume);
};

}  // namespace Engine
