/*
 * Turns curves into property writes on a tree of objects. Each binding pairs a path and a property
 * with a curve, and SampleAnimation evaluates the curve and hands the value to a setter, either
 * the binding's own or one looked up by name in a shared registry. The clip holds no playing time:
 * players pass it in, and WrapTime maps a running time into the clip's length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Reads the whole vector, changes one component and writes it back, so separate curves for x and y
// leave each other's values alone.
FloatSetter Axis(Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), int axis) {
  return [get, set, axis](SceneObject& o, float v) {
    Transform* t = o.GetTransform();
    Vector3 p = (t->*get)();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
    (t->*set)(p);
  };
}

FloatSetter ColorChannel(int channel) {
  return [channel](SceneObject& o, float v) {
    auto* r = o.GetComponent<SpriteRenderer>();
    // Objects without a sprite renderer are passed over, so a colour curve has no effect on them.
    if (!r) return;
    Color c = r->GetColor();
    (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = v;
    r->SetColor(c);
  };
}

std::map<std::string, FloatSetter>& Registry() {
  // Built on first use, so Register also works when called during static initialisation of another
  // source file.
  static std::map<std::string, FloatSetter> registry = [] {
    std::map<std::string, FloatSetter> m;
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
      m[std::string("localPosition.") + axes[i]] = Axis(&Transform::LocalPosition, &Transform::SetLocalPosition, i);
      m[std::string("localScale.") + axes[i]] = Axis(&Transform::LocalScale, &Transform::SetLocalScale, i);
    }
    m["localEulerAngles.z"] = [](SceneObject& o, float v) {
      Transform* t = o.GetTransform();
      Vector3 e = t->LocalEulerAngles();
      t->SetLocalEulerAngles({e.x, e.y, v});
    };
    m["active"] = [](SceneObject& o, float v) {
      const bool active = v > 0.5f;
      // Sampling runs every frame, so SetActive is called only on a real change.
      if (o.ActiveSelf() != active) o.SetActive(active);
    };
    const char* channels[] = {"color.r", "color.g", "color.b", "color.a"};
    for (int i = 0; i < 4; ++i) m[channels[i]] = ColorChannel(i);
    return m;
  }();
  return registry;
}

}  // namespace

void AnimatedProperties::Register(const std::string& property, FloatSetter setter) {
  Registry()[property] = std::move(setter);
}

FloatSetter AnimatedProperties::Find(const std::string& property) {
  auto it = Registry().find(property);
  return it != Registry().end() ? it->second : FloatSetter{};
}

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::Length() const {
  // A negative length means unset, while an explicit 0 counts. Unset, a last key at 1.5 and an
  // event at 2 give a length of 2.
  if (length_ >= 0.0f) return length_;
  float end = 0.0f;
  for (const auto& b : bindings_) end = std::max(end, b.curve.EndTime());
  for (const auto& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& property, AnimationCurve curve) {
  SetCurve(path, property, std::move(curve), FloatSetter{});
}

void AnimationClip::SetCurve(const std::string& path, const std::string& name, AnimationCurve curve,
                             FloatSetter setter) {
  for (auto& b : bindings_) {
    if (b.path == path && b.property == name) {
      b.curve = std::move(curve);
      // The setter is replaced along with the curve; an empty one returns the binding to lookup by
      // property name.
      b.setter = std::move(setter);
      return;
    }
  }
  bindings_.push_back({path, name, std::move(curve), std::move(setter)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // Searching for the upper bound puts an event after those of equal time, so they keep the order
  // in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(SceneObject& root, float time) const {
  time = Mathf::Clamp(time, 0.0f, Length());
  for (const auto& b : bindings_) {
    Transform* t = b.path.empty() ? root.GetTransform() : root.GetTransform()->Find(b.path);
    if (!t) continue;
    // Looked up at each sample, so a property registered after the clip was built still works. The
    // reference keeps the temporary copy alive through the call.
    const FloatSetter& setter = b.setter ? b.setter : AnimatedProperties::Find(b.property);
    if (setter) setter(*t->GetSceneObject(), b.curve.Evaluate(time));
  }
}

// With length 2 and t 2.5, Loop gives 0.5, PingPong 1.5 and the other modes 2. An empty clip gives
// 0, which also keeps a zero length away from Repeat and PingPong.
float WrapTime(WrapMode mode, float t, float length) {
  if (length <= 0.0f) return 0.0f;
  switch (mode) {
    case WrapMode::Loop:
      return Mathf::Repeat(t, length);
    case WrapMode::PingPong:
      return Mathf::PingPong(t, length);
    default:
      return Mathf::Clamp(t, 0.0f, length);
  }
}

}  // namespace Engine
