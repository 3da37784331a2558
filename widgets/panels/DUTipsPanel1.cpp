/*
 * Fills a notice with a text and a layered icon, where the lower picture is applied even if the
 * upper one has nowhere to go.
 */
#include "widgets/panels/DUTipsPanel1.h"

#include "core/app/Log.h"
#include "widgets/panels/PanelText.h"

void DUTipsPanel1::UpdateStrings(const std::string& key) { PanelText::ShowKey(tips.Get(), key); }

void DUTipsPanel1::UpdateImage(const Engine::SpritePtr& picture, const Engine::SpritePtr& secondPicture) {
  Engine::UiImage* image = icon.Get();
  if (!image) return;
  image->SetSprite(picture);
  image->SetNativeSize();
  Engine::Transform* icons = image->GetTransform();
  // Stays null both when the icon has no children and when its first child carries no UiImage.
  Engine::UiImage* second =
      icons->ChildCount() > 0 ? icons->GetChild(0)->GetSceneObject()->GetComponent<Engine::UiImage>() : nullptr;
  if (!second) {
    Nimbra::Log::Warning("DUTipsPanel1: the icon has no second picture");
    return;
  }
  // No native sizing here: the child keeps the size it already has.
  second->SetSprite(secondPicture);
}
