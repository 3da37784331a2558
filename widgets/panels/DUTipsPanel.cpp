/*
 * Fills a notice, leaving the text lookup to PanelText and skipping an unset icon.
 */
#include "widgets/panels/DUTipsPanel.h"

#include "widgets/panels/PanelText.h"

void DUTipsPanel::UpdateStrings(const std::string& key) { PanelText::ShowKey(tips.Get(), key); }

void DUTipsPanel::UpdateImage(const Engine::SpritePtr& picture) {
  Engine::UiImage* image = icon.Get();
  if (!image) return;
  image->SetSprite(picture);
  // Must follow SetSprite, since the native size comes from the current sprite.
  image->SetNativeSize();
}
