#pragma once
// FirstPictureStart: the first arrival on the main screen with a saved character and an empty
// picture. The screen opens on "My characters" (FirstArrival tells its builder) and this
// places the newest character as soon as its roster entry has its picture, so the first
// picture starts at once. It runs once per player (the preference "FirstPictureStarted").
#include "engine/scene/Component.h"

namespace Tinselle::Extras {

class FirstPictureStart : public Engine::Behaviour {
 public:
  static constexpr const char* kDoneKey = "FirstPictureStarted";
  /// Frames to wait for the roster before giving up.
  static constexpr int kPatienceFrames = 120;

  /// True when this visit is the first with a saved character and nothing placed yet.
  static bool FirstArrival();

 protected:
  void Update() override;

 private:
  int frames_ = 0;
};

}  // namespace Tinselle::Extras
