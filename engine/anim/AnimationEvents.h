#pragma once
// AnimationEvents: the handlers animation events call by name. A component type registers its
// operations once ("DOMoveComplete" → DUParachute::DOMoveComplete); when a clip event fires on
// an object, every component of that object whose type has a handler of that name is called,
// in component order. An event nobody handles logs a warning, as a typo in a clip would.
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class AnimationEvents {
 public:
  /// Calls the handler if component is of the handler's type; returns whether it was.
  using Handler = std::function<bool(Component&, const AnimationEvent&)>;

  /// Adds a handler for functionName. A non-empty key replaces the earlier handler of that key.
  static void Register(const std::string& functionName, Handler handler, const std::string& key = {});

  /// Registers T::method (no arguments) under functionName; registering T again replaces it.
  template <class T>
  static void Register(const std::string& functionName, void (T::*method)()) {
    Register(
        functionName,
        [method](Component& c, const AnimationEvent&) {
          auto* t = dynamic_cast<T*>(&c);
          if (t) (t->*method)();
          return t != nullptr;
        },
        typeid(T).name());
  }
  /// Registers T::method taking the event (for its parameters) under functionName.
  template <class T>
  static void Register(const std::string& functionName, void (T::*method)(const AnimationEvent&)) {
    Register(
        functionName,
        [method](Component& c, const AnimationEvent& e) {
          auto* t = dynamic_cast<T*>(&c);
          if (t) (t->*method)(e);
          return t != nullptr;
        },
        typeid(T).name());
  }

  /// Calls the event's handlers on target's components; false (warning logged) when none took it.
  static bool Send(SceneObject& target, const AnimationEvent& event);
  /// Forgets every handler (for tests).
  static void Reset();
};

}  // namespace Engine
