#pragma once
// Animator: named states (a clip and a speed each) on layers; each layer plays one state at a
// time. Play(stateName, layer, normalizedTime) switches a layer at once, without blending. A
// state whose clip does not loop holds its last frame when it ends; higher layers are applied
// over lower ones. Clip events call handlers on this object's components.
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace Engine {

struct AnimatorStateInfo {
  std::string name;             ///< "" when the layer plays nothing
  float normalizedTime = 0.0f;  ///< unwrapped: 1.5 = halfway through the second pass
  float length = 0.0f;          ///< seconds of the clip
  float speed = 1.0f;
  bool loop = false;
  bool IsName(const std::string& n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
 public:
  Animator();
  ~Animator() override;

  /// Adds a state to a layer (layers are created as needed). The first state of a layer is
  /// its default, entered when the animator is enabled.
  void AddState(const std::string& name, AnimationClipPtr clip, int layer = 0, float speed = 1.0f);
  bool HasState(int layer, const std::string& name) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }

  /// Plays a state. layer -1 = the first layer that has it. normalizedTime -infinity = from
  /// the start unless it already plays; otherwise the point to start at (0 = beginning).
  /// An unknown state logs a warning and changes nothing.
  void Play(const std::string& stateName, int layer = -1,
            float normalizedTime = -std::numeric_limits<float>::infinity());
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  /// Multiplies the speed of every state (default 1).
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  /// Advances every enabled Animator (the frame system calls this).
  static void UpdateAll(float seconds);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    AnimationClipPtr clip;
    float speed = 1.0f;
  };
  struct Layer {
    std::vector<State> states;
    int current = -1;
    ClipPlayback playback;
  };

  void Step(float seconds);
  void Enter(Layer& layer, int state, float normalizedTime);

  std::vector<Layer> layers_;
  float speed_ = 1.0f;
};

}  // namespace Engine
