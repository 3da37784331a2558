#pragma once
// DUTipsPanel: a notice — one localised text and one picture. The text follows the player's
// language through the localisation binding on the tips object.
#include <string>

#include "widgets/panels/DUBasePanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class DUTipsPanel : public DUBasePanel {
 public:
  /// The text element; its object carries (or is given) the localisation binding.
  Engine::Ref<Engine::Text> tips;
  Engine::Ref<Engine::UiImage> icon;

  /// Shows the text of key in the current language.
  void UpdateStrings(const std::string& key);
  /// Puts picture on the icon and sizes the icon to the picture's native size.
  void UpdateImage(const Engine::SpritePtr& picture);
};
