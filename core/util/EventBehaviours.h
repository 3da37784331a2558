/*
 * Supplies components that turn a TriggerEvent call into an Invoke on a public event member. One
 * class takes no argument, a class template takes one, and a macro derives a named component from
 * the template for each argument type.
 */
#pragma once
// Event relays for wiring in scenes: a component whose TriggerEvent raises its event, with no
// argument or with one argument of a fixed type.
#include <string>

#include "core/config/ConfigAsset.h"
#include "core/config/Dictionaries.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Nimbra::Events {

class EventBehaviour : public Engine::Behaviour {
 public:
  Engine::Event<> event;
  /// Raises event.
  void TriggerEvent() { event.Invoke(); }
};

// T is used unchanged for both the event and the parameter, so const std::string& travels as a
// reference and pointers are passed on without a null check.
template <class T>
class EventWithArgBehaviour : public Engine::Behaviour {
 public:
  Engine::Event<T> event;
  /// Raises event with arg.
  void TriggerEvent(T arg) { event.Invoke(arg); }
};

// Each use pastes two names together: (Int, int) gives the alias EventWithIntArg and the class
// EventWithIntArgBehaviour. Deriving a class keeps components distinct even where the type
// repeats, as with Object and EngineObject. Name must be unique in the list, and a Type containing
// a bare comma, such as a two-parameter template, needs an alias first.
#define NIMBRA_EVENT_WITH_ARG(Name, Type)           \
  using EventWith##Name##Arg = Engine::Event<Type>; \
  class EventWith##Name##ArgBehaviour : public EventWithArgBehaviour<Type> {};
NIMBRA_EVENT_WITH_ARG(AudioClip, Engine::AudioClipPtr)
NIMBRA_EVENT_WITH_ARG(Bool, bool)
NIMBRA_EVENT_WITH_ARG(Bounds, Engine::Bounds)
NIMBRA_EVENT_WITH_ARG(Color, Engine::Color)
NIMBRA_EVENT_WITH_ARG(Double, double)
NIMBRA_EVENT_WITH_ARG(Float, float)
NIMBRA_EVENT_WITH_ARG(SceneObject, Engine::SceneObject*)
NIMBRA_EVENT_WITH_ARG(Int, int)
NIMBRA_EVENT_WITH_ARG(Long, long)
NIMBRA_EVENT_WITH_ARG(Material, Scriptables::MaterialPtr)
NIMBRA_EVENT_WITH_ARG(Mesh, Scriptables::MeshPtr)
NIMBRA_EVENT_WITH_ARG(Object, Engine::Object*)
NIMBRA_EVENT_WITH_ARG(Rect, Engine::Rect)
NIMBRA_EVENT_WITH_ARG(ConfigAsset, Scriptables::ConfigAssetPtr)
NIMBRA_EVENT_WITH_ARG(Sprite, Engine::SpritePtr)
NIMBRA_EVENT_WITH_ARG(String, const std::string&)
NIMBRA_EVENT_WITH_ARG(TextAsset, Containers::TextAssetPtr)
NIMBRA_EVENT_WITH_ARG(Texture, Engine::TexturePtr)
NIMBRA_EVENT_WITH_ARG(Transform, Engine::Transform*)
NIMBRA_EVENT_WITH_ARG(EngineObject, Engine::Object*)
NIMBRA_EVENT_WITH_ARG(Vector2, Engine::Vector2)
NIMBRA_EVENT_WITH_ARG(Vector3, Engine::Vector3)
#undef NIMBRA_EVENT_WITH_ARG

}  // namespace Nimbra::Events
