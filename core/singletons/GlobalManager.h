#pragma once
// GlobalManager<T>: an application-wide component created on demand from the object template
// "Managers/<simple name of T>". The first use instantiates the template (once) and keeps the
// copy across scene changes; a second copy created any other way removes itself.
//
//   class AudioManager : public GlobalManager<AudioManager> { ... };
//   AudioManager* audio = AudioManager::instance();   // null when no template is registered
#include <string>

#include "core/singletons/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneModel.h"
#include "engine/scene/Templates.h"

template <class T>
class GlobalManager : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplateFolder = "Managers/";

  /// The live manager, instantiating its template when there is none; null without a template.
  static T* instance() {
    if (!_instance) {
      const std::string name = Nimbra::Utils::SimpleTypeName<T>();
      const std::string path = kTemplateFolder + name;
      if (Engine::Templates::Has(path)) {
        if (Engine::SceneObject* copy = Engine::Templates::Instantiate(path)) {
          copy->SetName(name);  // the template's own name, without the copy suffix
          _instance = copy->GetComponent<T>();
        }
      }
    }
    return _instance.Get();
  }

 protected:
  /// Subclasses that override Awake call it first, and return if the object was discarded.
  void Awake() override {
    T* self = GetComponent<T>();
    if (_instance && _instance.Get() != self) {
      Engine::Destroy(GetSceneObject());
      return;
    }
    _instance = self;
    Engine::DontDestroyOnLoad(GetSceneObject());
  }

 private:
  static inline Engine::Ref<T> _instance;
};
