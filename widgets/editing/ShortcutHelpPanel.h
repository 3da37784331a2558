#pragma once
// ShortcutHelpPanel: the overlay that lists an editing screen's keyboard shortcuts, in the game's
// candy style — a dimmed backdrop, a panel card with a title, one row per shortcut (a key-cap pill
// and what it does) and a close button. Every text is a localisation key and follows the
// language. Tapping the backdrop or the close button hides it; the screen toggles it with F1
// or "?". Built hidden.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Nimbra::UI {

class ShortcutHelpPanel : public Engine::Behaviour {
 public:
  /// One row: the localisation keys of the key cap ("Ctrl + Z") and of what it does ("Undo").
  struct Row {
    std::string keysKey;
    std::string actionKey;
  };
  /// The rows of the main composition screen and of the creator.
  static std::vector<Row> MainScreenRows();
  static std::vector<Row> CreatorRows();

  /// Builds the overlay on its own canvas drawn above the screen (sortOrder), hidden.
  static ShortcutHelpPanel* Build(const std::vector<Row>& rows, int sortOrder = 900);

  void Show();
  void Hide();
  void Toggle() { IsShown() ? Hide() : Show(); }
  bool IsShown() const;
  /// The overlay (active exactly while shown), for a back action of the screen.
  Engine::SceneObject* Overlay() const { return root_.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> root_;
};

}  // namespace Nimbra::UI
