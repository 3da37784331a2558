#pragma once
// The frame system of the animation module: each frame's Animation phase advances every
// Animation, Animator, SkeletonView and ParticleSystem by the frame's scaled time, in that
// order. Components join while enabled; the system installs itself on first use.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

class AnimationSystem {
 public:
  /// Adds the Animation-phase system once.
  static void Install();
};

/// Keeps a list of enabled components of one kind that a frame pass walks safely: entries may
/// leave (or be destroyed) while the pass runs.
template <class T>
class LiveSet {
 public:
  void Add(T* item) {
    for (auto* i : items_)
      if (i == item) return;
    items_.push_back(item);
  }
  void Remove(T* item) { std::erase(items_, item); }
  /// Calls f on each member present at the start that is still a member when its turn comes.
  void ForEach(const std::function<void(T&)>& f) {
    const std::vector<T*> snapshot = items_;
    for (T* item : snapshot)
      if (std::find(items_.begin(), items_.end(), item) != items_.end()) f(*item);
  }

 private:
  std::vector<T*> items_;
};

}  // namespace Engine
