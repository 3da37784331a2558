#pragma once
// PathNotice: a small notice card over a dimmed screen saying where something was saved ("Saved
// in {0}" with the folder) or that it could not be. The text is a localisation key formatted
// with the argument, and follows the language. OK or a tap outside closes it. Built hidden.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace Corvane {
class LocalizationEvent;
}

namespace Nimbra::UI {

class PathNotice : public Engine::Behaviour {
 public:
  /// Builds the notice on its own canvas drawn at sortOrder, with the picture art ("ui/...").
  static PathNotice* Build(const std::string& art, int sortOrder = 910);

  /// Shows key's text with {0} replaced by argument.
  void Show(const std::string& key, const std::string& argument = {});
  void Hide();
  bool IsShown() const;
  /// The text shown now.
  std::string Shown() const;
  Engine::SceneObject* Overlay() const { return root_.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> root_;
  Engine::Ref<Engine::Text> text_;
  Engine::Ref<Corvane::LocalizationEvent> event_;
  std::string argument_;
  std::string key_;
};

}  // namespace Nimbra::UI
