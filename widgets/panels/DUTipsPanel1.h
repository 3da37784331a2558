#pragma once
// DUTipsPanel1: a notice whose icon is made of two pictures, the icon itself and its first
// child (for instance a character and a badge over it).
#include <string>

#include "widgets/panels/DUBasePanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

class DUTipsPanel1 : public DUBasePanel {
 public:
  Engine::Ref<Engine::Text> tips;
  Engine::Ref<Engine::UiImage> icon;

  /// Shows the text of key in the current language.
  void UpdateStrings(const std::string& key);
  /// Puts picture on the icon (at its native size) and secondPicture on the icon's first child.
  void UpdateImage(const Engine::SpritePtr& picture, const Engine::SpritePtr& secondPicture);
};
