#pragma once
// AnimationClip: keyframed properties of an object and the objects below it, plus events at
// given times. A binding names its object by a path relative to the animated root ("" = the
// root itself, "Arm/Hand" = a grandchild) and a property:
//
//   "localPosition.x|y|z"   "localEulerAngles.z"   "localScale.x|y|z"
//   "active"                (value > 0.5 = active)
//   "color.r|g|b|a"         the sprite renderer's colour
//   any other name          a setter registered with AnimatedProperties (e.g. a UI group's
//                           "alpha"), or a setter given to the binding itself
//
// Clips are shared, read-only data: Animation, Animator and SkeletonView play them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace Engine {

class SceneObject;

/// How time past the end of a clip is read.
enum class WrapMode {
  Default,       ///< whatever the player or the clip says (the clip's default is Once)
  Once,          ///< plays to the end and stops
  Loop,          ///< starts again from the beginning
  PingPong,      ///< runs back and forth
  ClampForever,  ///< holds the last frame and keeps playing
};

/// An event at a time of a clip: calls the handler named functionName on the animated object's
/// components (see AnimationEvents).
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

/// Writes one float to an object.
using FloatSetter = std::function<void(SceneObject&, float)>;

struct CurveBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;
  FloatSetter setter;  ///< set for custom bindings; otherwise resolved from property
};

/// Named float properties that clips can animate beyond the built-in ones.
class AnimatedProperties {
 public:
  /// Makes property animatable on any object; the setter does nothing when the object lacks
  /// what it animates. Replaces an earlier setter of the same name.
  static void Register(const std::string& property, FloatSetter setter);
  /// The setter for property: built-in or registered; empty when unknown.
  static FloatSetter Find(const std::string& property);
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name = {});

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Seconds; the last key or event unless set explicitly.
  float Length() const;
  void SetLength(float seconds) { length_ = seconds; }
  /// Wrap mode players use when theirs is Default (Default here means Once).
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool IsLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }

  /// Animates property of the object at path with curve (replacing an earlier curve of the pair).
  void SetCurve(const std::string& path, const std::string& property, AnimationCurve curve);
  /// Animates a custom float of the object at path through setter.
  void SetCurve(const std::string& path, const std::string& name, AnimationCurve curve, FloatSetter setter);
  const std::vector<CurveBinding>& Bindings() const { return bindings_; }
  void ClearCurves() { bindings_.clear(); }

  /// Adds an event; events stay sorted by time.
  void AddEvent(AnimationEvent event);
  void AddEvent(float time, std::string functionName) { AddEvent(AnimationEvent{time, std::move(functionName)}); }
  const std::vector<AnimationEvent>& Events() const { return events_; }

  /// Applies every curve at time (seconds into the clip, clamped to it) to root and the objects
  /// below it. Bindings whose path is not found are skipped.
  void SampleAnimation(SceneObject& root, float time) const;

 private:
  std::string name_;
  float length_ = -1.0f;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<CurveBinding> bindings_;
  std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

/// The wrapped time of a clip of length at unwrapped time t.
float WrapTime(WrapMode mode, float t, float length);

}  // namespace Engine
