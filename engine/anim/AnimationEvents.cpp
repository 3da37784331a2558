/*
 * Keeps a process-wide table from function name to handlers and offers each event to every
 * component of the target. Handlers decide by their return value whether a component was theirs,
 * and Send reports whether at least one accepted.
 */
#include "engine/anim/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct Entry {
  std::string key;
  AnimationEvents::Handler handler;
};

std::map<std::string, std::vector<Entry>>& Handlers() {
  static std::map<std::string, std::vector<Entry>> handlers;
  return handlers;
}

}  // namespace

void AnimationEvents::Register(const std::string& functionName, Handler handler, const std::string& key) {
  auto& list = Handlers()[functionName];
  // Entries without a key are always appended, so registering one twice calls it twice.
  if (!key.empty()) {
    for (auto& e : list) {
      if (e.key == key) {
        e.handler = std::move(handler);
        return;
      }
    }
  }
  list.push_back({key, std::move(handler)});
}

bool AnimationEvents::Send(SceneObject& target, const AnimationEvent& event) {
  auto it = Handlers().find(event.functionName);
  bool handled = false;
  if (it != Handlers().end()) {
    // Handlers may add or destroy components: walk handles taken before the first call.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.Components()) components.emplace_back(c.get());
    // Copied because a handler may call Register or Reset, which would change the list being
    // walked.
    const auto handlers = it->second;
    for (const auto& ref : components) {
      for (const auto& entry : handlers) {
        // Fetched again for each entry, as the previous handler may have destroyed the component.
        Component* c = ref.Get();
        if (c && !c->IsDestroyPending() && entry.handler(*c, event)) handled = true;
      }
    }
  }
  if (!handled)
    Debug::LogWarning("Animation event '" + event.functionName + "' on " + target.Name() + " has no receiver");
  return handled;
}

void AnimationEvents::Reset() { Handlers().clear(); }

}  // namespace Engine
